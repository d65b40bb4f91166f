/*
 * Indexes the guide rows by the place they open, as small read-only values that the lookup hands
 * out by pointer. Each run of the hook rebuilds the whole index from the database table.
 */
#include "data/sheets/ObjectGuideData.h"

#include "data/DataBase.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "engine/compat/OrderedMap.h"

namespace Kavendro::Statics {

namespace {

struct State {
    engine::compat::OrderedMap<std::int32_t, GuideDataInfo> pairDic;
};

engine::PerRuntime<State> g_state;

}  // namespace

GuideDataInfo::GuideDataInfo(const ObjectGuideData& row)
    : _openObject(row.open_object),
      _isUnlockTracking(row.unlcok_tracking),
      _isArrowOnboard(row.enabled_arrow_onboard),
      _nextTargetId(row.next_object_camera),
      _onboardingText(row.text_with_arrow)
{
}

void ObjectGuideData::ParseJson()
{
    State& s = g_state.get();
    s.pairDic = {};
    for (const ObjectGuideData* row : DataBase::GetValues<ObjectGuideData>(DataBase::TYPE_BY::ID)) {
        // Because every hook run walks all rows again, one duplicate can log this error several
        // times during a load.
        if (s.pairDic.contains(row->open_object)) {
            engine::log(engine::LogType::Error, engine::compat::format("중복되는 키 값이 등록됩니다. {0}", row->open_object));
            continue;
        }
        s.pairDic.insert_or_assign(row->open_object, GuideDataInfo(*row));
    }
}

const GuideDataInfo* ObjectGuideData::GetData(std::int32_t openObject)
{
    // The pointer leads into the index and is valid only until the next hook run replaces it.
    return g_state.get().pairDic.get(openObject);
}

}  // namespace Kavendro::Statics
