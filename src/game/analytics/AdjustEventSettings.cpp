/*
 * Answers which event token belongs to a first open or to a value milestone. Instance loads the
 * asset at the first call in a runtime, copies it and has Init turn its two lists into maps. The
 * two TryGet methods then read just those maps, so a list entry counts only if it was there when
 * Init ran.
 */
#include "game/analytics/AdjustEventSettings.h"

#include "engine/PerRuntime.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace Kavendro::Analytics::Common {

AdjustEventSettings& AdjustEventSettings::Instance()
{
    static engine::PerRuntime<std::shared_ptr<AdjustEventSettings>> current;
    std::shared_ptr<AdjustEventSettings>& held = current.get();
    // Only the first call in a runtime loads anything. When the load gives no asset, a default
    // object with empty lists is kept instead, so later calls do not try again.
    if (!held) {
        std::shared_ptr<AdjustEventSettings> loaded = engine::resources().load<AdjustEventSettings>(RESOURCE_PATH);
        // A copy, so the lookups built here never touch the shared asset.
        held = std::make_shared<AdjustEventSettings>(loaded ? *loaded : AdjustEventSettings{});
        // Must run before the object is handed out, since a lookup answers false while its map is
        // absent.
        held->Init();
    }
    return *held;
}

void AdjustEventSettings::Init()
{
    // An engaged map, even an empty one, marks this part as done.
    if (!_firstOpenEventInfoSet) {
        _firstOpenEventInfoSet.emplace();
        for (const FirstOpenEventInfo& info : _firstOpenEventInfos) {
            if (info.FirstOpenStyleEnum != EFirstOpenStyle::Unknown) {
                (*_firstOpenEventInfoSet)[info.FirstOpenStyleEnum] = info;
            }
        }
    }
    if (!_specificValueEventInfoSet) {
        _specificValueEventInfoSet.emplace();
        for (const SpecificValueEventInfo& info : _specificValueEventInfos) {
            if (info.ValueStyleEnum != ESpecificValueStyle::Unknown &&
                info.ActionStyleEnum != ESpecificActionStyle::Unknown) {
                (*_specificValueEventInfoSet)[Key{info.ValueStyleEnum, info.ActionStyleEnum, info.Value}] = info;
            }
        }
    }
}

bool AdjustEventSettings::TryGetFirstOpenEventToken(EFirstOpenStyle style, std::string& token) const
{
    token.clear();
    if (!_firstOpenEventInfoSet) {
        return false;
    }
    const auto it = _firstOpenEventInfoSet->find(style);
    if (it == _firstOpenEventInfoSet->end()) {
        return false;
    }
    token = it->second.EventToken;
    return true;
}

bool AdjustEventSettings::TryGetSpecificEventToken(ESpecificValueStyle valueStyle, ESpecificActionStyle actionStyle,
                                                   int value, std::string& token) const
{
    token.clear();
    if (!_specificValueEventInfoSet) {
        return false;
    }
    // All three parts must be equal. An entry for Level, Allways, 5 is not found by a request for
    // Level, Start, 5.
    const auto it = _specificValueEventInfoSet->find(Key{valueStyle, actionStyle, value});
    if (it == _specificValueEventInfoSet->end()) {
        return false;
    }
    token = it->second.EventToken;
    return true;
}

}  // namespace Kavendro::Analytics::Common
