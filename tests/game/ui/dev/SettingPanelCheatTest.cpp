// The settings panel's cheat button of developer builds.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "framework/util/CallJournal.h"
#include "game/devtools/dev/CheatBinder.h"
#include "game/ui/EPopupType.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/UIManager.h"
#include "support/BuildFlavour.h"
#include "support/game/GameTest.h"

using Zuzeze::Cheat::CheatBinder;
using Zuzeze::UI::SettingPanel;
using Zuzeze::UI::UIManager;
using Zuzeze::UI::Popup::EPopupType;
using Zuzeze::UI::Popup::PopupManager;

namespace {

// Taps through the real interface: the setting button opens the panel, the panel's set-up binds
// the cheat console, and the panel's cheat button shows it. The checks read the binder's own state
// and the call journal, which counts set-ups that really ran.
class SettingPanelCheatTest : public testsupport::GameTest {};

TEST_F(SettingPanelCheatTest, TheCheatButtonOpensTheConsoleAndClosesThePanel)
{
    ASSERTS_DEVELOPER_ANSWER();
    rt();
    tap(UIManager::Instance()->GetPopupUI(EPopupType::Setting)->BTN_UI);
    run_for(0.3);
    SettingPanel* panel = PopupManager::GetPopup<SettingPanel>(EPopupType::Setting);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(CheatBinder::IsInitialized()) << "the panel's set-up binds the console";
    ASSERT_TRUE(panel->_cheatBtn->game_object().active_self());
    // This tap needs the active button asserted above. One show and one Init in the journal mean
    // the tap reuses the console that the panel bound.
    tap(panel->_cheatBtn);
    EXPECT_EQ(CheatBinder::ShowCount(), 1);
    EXPECT_FALSE(panel->game_object().active_self()) << "the panel closes behind the console";
    EXPECT_EQ(Kavendro::Util::CallJournal::Count("CheatBinder.Init"), 1);
}

TEST_F(SettingPanelCheatTest, ASecondInitOnlySaysSo)
{
    ASSERTS_DEVELOPER_ANSWER();
    rt();
    // Init is called directly, without the panel. The second call logs its notice and adds no
    // journal entry, so the count stays at 1.
    CheatBinder::Init();
    CheatBinder::Init();
    EXPECT_TRUE(logged(CheatBinder::ALREADY_INITIALIZED));
    EXPECT_EQ(Kavendro::Util::CallJournal::Count("CheatBinder.Init"), 1);
}

}  // namespace
