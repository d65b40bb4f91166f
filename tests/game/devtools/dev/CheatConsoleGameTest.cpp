// Developer builds: the cheat console on the shipped game, from the shipped
// content's templates, over the game's HUD: a tester opens it, reads the
// app's facts and closes it again, and it stays across a stage reload.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/devtools/dev/CheatTestSupport.h"
#include "game/devtools/dev/cheat/CheatGroupButton.h"
#include "game/devtools/dev/cheat/CheatItemLabel.h"
#include "game/devtools/dev/cheat/CheatView.h"
#include "support/game/GameTest.h"

namespace {

using namespace cheattest;
using namespace Kavendro::Util::Cheat;

class CheatConsoleGameTest : public testsupport::GameTest {};

TEST_F(CheatConsoleGameTest, OpensOverTheGameShowsTheAppsFactsAndCloses)
{
    run_to_game();
    Console& console = Console::Instance();
    ASSERT_TRUE(console.View()) << "the shipped content holds the console's templates";
    console.Show();
    step();
    tap(console.View()->GroupButtons().at(0)->_groupBtn);
    step();
    EXPECT_EQ(console.View()->_textHeader->text, "AppInfo");
    engine::GameObject& list = *console.View()->CheatItemViewParent();
    ASSERT_EQ(list.child_count(), 4);
    const CheatItemLabel* product = list.child(0).get<CheatItemLabel>();
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->_label->text, engine::platform().app().product_name);
    const CheatItemLabel* alpha = list.child(3).get<CheatItemLabel>();
    ASSERT_NE(alpha, nullptr);
    run_for(0.25);
    EXPECT_EQ(alpha->_label->text, "Alpha: 1.00 (범위: 0.3~1)");

    tap(console.View()->_btnBack);
    tap(console.View()->_btnClose);
    EXPECT_FALSE(console.IsCheatViewVisible());
    engine::load_scene(1);
    run_to_game();
    ASSERT_TRUE(console.View()) << "the console's object is kept across scene loads";
    console.Show();
    EXPECT_TRUE(console.IsCheatViewVisible());
}

}  // namespace
