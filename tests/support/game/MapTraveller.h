#pragma once
// The world map as a player uses it: the HUD's world-map button, the story
// dialog of the first opening closed by its close button, a stage's pin,
// then the agree button of the stage's info panel.
//
//     testsupport::ChooseStageOnMap(rt(), finger, 2);  // the transition starts
//     rt().run_until([] { return UserData::Stage() == 2; }, 60 * 5);

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "game/progression/MapInfoPopupView.h"
#include "game/progression/WorldMapManager.h"
#include "game/progression/WorldMapPopupView.h"
#include "game/ui/DialogManager.h"
#include "game/ui/DialogView.h"
#include "game/ui/UIManager.h"
#include "support/Finger.h"

namespace testsupport {

/// The HUD's world-map button; when the first opening's dialog shows, its
/// close button once it is there (at most 3 s).
inline void OpenWorldMapFromHud(engine::Runtime& rt, Finger& finger)
{
    const auto* element = Zuzeze::UI::UIManager::Instance()->GetMainUI(Zuzeze::UI::UIManager::EMainUIType::WorldMap);
    ASSERT_NE(element, nullptr);
    finger.tap(element->BTN_UI);
    if (Zuzeze::UI::DialogManager::IsDone()) return;
    const auto dialog = Zuzeze::UI::DialogManager::View();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(rt.run_until([&] { return dialog->BTN_Close && dialog->BTN_Close->active_in_hierarchy(); }, 60 * 3))
        << "the story dialog's close button";
    finger.tap(dialog->BTN_Close);
}

/// On the map already open (from the HUD or the gate), taps the pin of
/// `stage` and the info panel's agree button.
inline void ChooseStageOnOpenMap(Finger& finger, int stage)
{
    const auto map = Zuzeze::WorldMap::WorldMapManager::WorldView();
    ASSERT_TRUE(map && map->IsOpen()) << "the pin map";
    const auto* pin = map->Pin(stage);
    ASSERT_NE(pin, nullptr);
    finger.tap(pin->pinButton);
    const auto info = Zuzeze::WorldMap::WorldMapManager::InfoView();
    ASSERT_TRUE(info && info->IsOpen()) << "the stage's info panel";
    finger.tap(info->BTN_Agree);
}

/// Opens the map from the HUD, taps the pin of `stage` and the info panel's agree button.
inline void ChooseStageOnMap(engine::Runtime& rt, Finger& finger, int stage)
{
    OpenWorldMapFromHud(rt, finger);
    if (::testing::Test::HasFatalFailure()) return;
    ChooseStageOnOpenMap(finger, stage);
}

}  // namespace testsupport
