// One popup per kind, made on first use under the HUD root.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/UiRect.h"
#include "framework/util/CallJournal.h"
#include "game/progression/IWorldMap.h"
#include "game/progression/WorldMapPopup.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/UIManager.h"
#include "support/game/GameTest.h"

using namespace engine;
using Kavendro::Util::CallJournal;
using Zuzeze::UI::SettingPanel;
using Zuzeze::UI::UIManager;
using Zuzeze::UI::Popup::EPopupType;
using Zuzeze::UI::Popup::PopupManager;

namespace {

// Checks how the popup manager creates, finds, shows and hides popups, using two fixtures that
// differ in how far the game has started. The first calls rt() in SetUp, so its tests find the
// settings and world-map popups already made. The second sets start_up in its constructor and
// calls rt() from the test body, before a popup has been asked for. Pop shows a popup and Push
// hides it, while the call journal separates a second showing from a second creation.
class PopupManagerTest : public testsupport::GameTest {
protected:
    void SetUp() override { rt(); }
};

TEST_F(PopupManagerTest, TheGameStartMadeTheSettingsAndWorldMapPopupsUnderTheHudRoot)
{
    auto* setting = PopupManager::Find(EPopupType::Setting);
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->game_object().name(), "Setting");
    EXPECT_EQ(setting->game_object().parent(), &UIManager::Instance()->Rect()->game_object());
    EXPECT_FALSE(setting->game_object().active_self()) << "the panel hides itself when it is set up";
    auto* worldMap = PopupManager::Find(EPopupType::WorldMap);
    ASSERT_NE(worldMap, nullptr);
    EXPECT_EQ(worldMap->game_object().name(), "WorldMap");
    EXPECT_EQ(CallJournal::Count("WorldMapPopup.Initialize"), 1);
}

TEST_F(PopupManagerTest, PopTwiceMakesThePopupOnceAndShowsItTwice)
{
    PopupManager::Pop(EPopupType::Setting);
    PopupManager::Pop(EPopupType::Setting);
    auto* panel = PopupManager::GetPopup<SettingPanel>(EPopupType::Setting);
    ASSERT_NE(panel, nullptr);
    // The game start made this popup without popping it, so the count holds just the two calls
    // above.
    EXPECT_EQ(panel->PopCount(), 2);
    EXPECT_EQ(CallJournal::Count("SettingPanel.Initialize"), 1);
    EXPECT_TRUE(panel->game_object().active_self());
    PopupManager::Push(EPopupType::Setting);
    EXPECT_FALSE(panel->game_object().active_self());

    // Showing one popup hides no other.
    PopupManager::Pop(EPopupType::Setting);
    PopupManager::Pop(EPopupType::WorldMap);
    EXPECT_TRUE(panel->game_object().active_self());
    PopupManager::AllPushPopup();
    EXPECT_FALSE(panel->game_object().active_self());
    EXPECT_FALSE(PopupManager::Find(EPopupType::WorldMap)->game_object().active_self());
}

TEST_F(PopupManagerTest, KindsThatWereNeverMadeOrHaveNoTemplateAnswerWithTheirErrorLines)
{
    // Push is tried before Pop because it must only report the missing popup; Find then returns
    // null, which proves that Push did not try to create one.
    PopupManager::Push(EPopupType::NoAds);
    EXPECT_TRUE(logged("NoAds의 팝업이 없습니다"));
    EXPECT_EQ(PopupManager::Find(EPopupType::NoAds), nullptr) << "a push makes nothing";

    // Pop does try to create the popup, so its error carries the template path. The failed attempt
    // leaves nothing behind for GetPopup to return.
    PopupManager::Pop(EPopupType::NoAds);
    EXPECT_TRUE(logged_fragment("해당 경로에 프리펩이 존재하지 않습니다 Popup/NoAds"));
    EXPECT_EQ(PopupManager::GetPopup(EPopupType::NoAds), nullptr);

    // The settings popup exists but does not implement IWorldMap, so the typed lookup returns null
    // and logs NO_COMPONENT, unlike the missing-template case above.
    EXPECT_EQ(PopupManager::GetPopup<Zuzeze::WorldMap::IWorldMap>(EPopupType::Setting), nullptr);
    EXPECT_TRUE(logged(PopupManager::NO_COMPONENT));
}

TEST_F(PopupManagerTest, InitializeMakesTheSettingsPopupAgainAndKeepsTheEarlierObject)
{
    auto* first = PopupManager::Find(EPopupType::Setting);
    // Initialize replaces the registered popup, so a pointer taken before the call is no longer
    // the one that Find returns.
    PopupManager::Initialize();
    auto* second = PopupManager::Find(EPopupType::Setting);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first, nullptr) << "the earlier object is not destroyed";
}

class PopupManagerFirstAccessTest : public testsupport::GameTest {
protected:
    PopupManagerFirstAccessTest() { start_up = testsupport::StartUp::Booted; }
};

// Before the game scene, the world map's interface as the very first access:
// the popup is made, set up and its interface returned.
TEST_F(PopupManagerFirstAccessTest, TheGenericFormReturnsTheNewPopupsInterfaceOnFirstAccess)
{
    rt();
    ASSERT_EQ(PopupManager::Find(EPopupType::WorldMap), nullptr);
    auto* map = PopupManager::GetPopup<Zuzeze::WorldMap::IWorldMap>(EPopupType::WorldMap);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(CallJournal::Count("WorldMapPopup.Initialize"), 1);
    // One pointer is an interface and the other comes from Find, so both are cast to the concrete
    // class before they are compared.
    EXPECT_EQ(dynamic_cast<Zuzeze::WorldMap::WorldMapPopup*>(map),
              dynamic_cast<Zuzeze::WorldMap::WorldMapPopup*>(PopupManager::Find(EPopupType::WorldMap)));
}

}  // namespace
