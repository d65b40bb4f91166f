#pragma once
// Helpers of the boost popup tests on the shipped game: a popup made from
// its shipped template under the pager's root, the sound effects played so
// far, frame stepping until a condition with the time it took.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/world/AudioSource.h"
#include "framework/util/ObjectUtil.h"
#include "game/ui/RVPlatformPopupView.h"
#include "game/ui/UIManager.h"
#include "game/world/sound/SoundManager.h"

namespace boosttest {

/// The popup of the template at `path` under the shipped pager's root.
template <class Popup>
engine::Handle<Popup> MakePopup(const std::string& path)
{
    const auto pager = Zuzeze::UI::UIManager::Instance()->GetRVPlatformPopupView();
    EXPECT_TRUE(pager);
    return Kavendro::Util::ObjectUtil::LoadAndInstantiate<Popup>(path, pager->Root()->game_object_handle());
}

/// How many times the effect has played on any source so far.
inline int SoundCount(Zuzeze::Sound::ESFX sfx)
{
    const auto manager = Zuzeze::Sound::SoundManager::Instance();
    if (!manager || !manager->SFX()) {
        return 0;
    }
    const std::string clip = "SFX_" + std::string(Zuzeze::Sound::ESFXName(sfx));
    int count = 0;
    for (const auto& source : manager->SFX()->Sources()) {
        for (const std::string& call : source->calls()) {
            if (call.find(clip) != std::string::npos) {
                ++count;
            }
        }
    }
    return count;
}

/// Steps frames until `done` (at most `limitSeconds`); the game time it
/// took, or -1 when it never came.
inline double StepUntil(const std::function<bool()>& done, double limitSeconds = 5.0)
{
    const double start = engine::time::time_as_double();
    const int limit = engine::time::frame_count() + static_cast<int>(limitSeconds * 60.0);
    while (!done()) {
        if (engine::time::frame_count() >= limit) {
            return -1.0;
        }
        engine::runtime().step();
    }
    return engine::time::time_as_double() - start;
}

}  // namespace boosttest
