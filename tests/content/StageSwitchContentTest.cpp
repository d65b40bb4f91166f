// The content validator of the stage switch and the first prison's
// opening: the transition canvas with both clips and no tap-taking cover,
// the story dialog with its blocker, box, animator and buttons, the
// floor-list popup with a floor and a button per stage and its state
// sprites, every stage's gate with the stage it opens, its warden zone and
// gauge, and stage 1's opening with its two saluting guards, six pieces,
// background and the game scene's director.

#include <gtest/gtest.h>

#include <string>

#include "data/DataBase.h"
#include "data/sheets/MapData.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Sprite.h"
#include "engine/world/ClipPlayer.h"
#include "engine/world/TimelineDirector.h"
#include "game/progression/WorldMapPopup.h"
#include "game/ui/DialogManager.h"
#include "game/ui/DialogView.h"
#include "game/world/GameInitializer.h"
#include "game/world/World.h"
#include "game/world/building/NextStage.h"
#include "game/world/opening/OpeningFlowController.h"
#include "game/world/platform/PlatformKinds.h"
#include "game/world/transition/TransitionScreen.h"
#include "settings/LayerNames.h"
#include "support/game/GameTest.h"
#include "engine/ui/UiRect.h"
#include "world/StageLayout.h"
#include "world/StageTemplates.h"

namespace {

using Kavendro::Statics::DataBase;
using Zuzeze::TransitionScreen::TransitionScreenCanvas;
using Zuzeze::WorldMap::WorldMapPopup;

// Loads the stage-switch templates by path and reads the fields, clips, parameters and sprites set
// on them, without playing a transition, a dialog or an opening. SetUp calls rt() ahead of each
// body, which matters because two tests query DataBase before their own first use of the runtime.
// Paths, clip names and trigger names mostly come from the components' own constants, so a
// constant and the content it names have to change together. ASSERT guards what later lines
// dereference or index, while EXPECT lets the remaining checks still report.
class StageSwitchContentTest : public testsupport::GameTest {
protected:
    void SetUp() override { rt(); }
};

TEST_F(StageSwitchContentTest, TheTransitionCanvasHoldsBothClipsAndNeverTakesATap)
{
    auto* canvas = rt().resources().load_component<TransitionScreenCanvas>(
        Zuzeze::TransitionScreen::TransitionScreen::CANVAS_PATH);
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(canvas->ANI_Animation);
    // Both clips must be one-shot: a length above zero and no loop mean each one reaches an end.
    for (const char* clip : {TransitionScreenCanvas::ANI_SHOW, TransitionScreenCanvas::ANI_HIDE}) {
        const engine::AnimationClip* c = canvas->ANI_Animation->get_clip(clip);
        ASSERT_NE(c, nullptr) << clip;
        EXPECT_GT(c->length, 0.0f) << clip;
        EXPECT_FALSE(c->loop) << clip;
    }
    // One graphic with raycast_target on, however deep under the canvas, is enough to fail, and
    // the message names its object.
    for (const engine::Graphic* graphic : canvas->game_object().get_all_in_children<engine::Graphic>(true)) {
        EXPECT_FALSE(graphic->raycast_target) << graphic->game_object().name() << " would take taps for good";
    }
}

TEST_F(StageSwitchContentTest, TheDialogHasItsBlockerBoxAnimatorAndButtons)
{
    auto* view = rt().resources().load_component<Zuzeze::UI::DialogView>(Zuzeze::UI::DialogManager::VIEW_PATH);
    ASSERT_NE(view, nullptr);
    // The three references are joined in one check, so a failure here says that one is missing but
    // not which.
    EXPECT_TRUE(view->_rayCastBlocker && view->_rtTextBox && view->_textFiled);
    ASSERT_TRUE(view->_dialogAnimator);
    ASSERT_NE(view->_dialogAnimator->controller(), nullptr);
    // The view's trigger constants are plain strings, so the controller must declare parameters
    // with exactly these names.
    for (const char* trigger : {Zuzeze::UI::DialogView::ANIM_SHOW_TRIGGER, Zuzeze::UI::DialogView::ANIM_HIDE_TRIGGER}) {
        EXPECT_NE(view->_dialogAnimator->controller()->find_parameter(trigger), nullptr) << trigger;
    }
    // Guards the layers[0] access on the next line.
    ASSERT_FALSE(view->_dialogAnimator->controller()->layers.empty());
    // The show trigger's name does double duty: it is a parameter of the controller and also the
    // name of a state in the first layer. Renaming the state alone breaks this even though the
    // parameter check still passes. The hide name is checked only as a parameter.
    EXPECT_NE(view->_dialogAnimator->controller()->layers[0].find_state(Zuzeze::UI::DialogView::ANIM_SHOW_TRIGGER), nullptr);
    // The loop walks the addresses of the view's fields, so *button is the field itself and is
    // tested for being set before its object is searched for a Button component.
    for (const auto* button : {&view->BTN_Skip, &view->BTN_Next, &view->BTN_Close}) {
        ASSERT_TRUE(*button);
        EXPECT_NE((*button)->get<engine::Button>(), nullptr) << (*button)->name();
    }
}

TEST_F(StageSwitchContentTest, ThePopupHasAFloorWithAButtonPerStageAndItsStateSprites)
{
    auto* popup = rt().resources().load_component<WorldMapPopup>("Popup/WorldMap");
    ASSERT_NE(popup, nullptr);
    // The expected number comes from the map table and not from a constant, so adding a MapData
    // row fails this test until the popup gets a floor for it.
    const int stages = static_cast<int>(DataBase::GetValuesToList<Kavendro::Statics::MapData>(DataBase::TYPE_BY::ID).size());
    // Has to stop the test on a mismatch, since the loop below indexes _floorInfos up to the row
    // count.
    ASSERT_EQ(static_cast<int>(popup->_floorInfos.size()), stages);
    for (int i = 0; i < stages; ++i) {
        const WorldMapPopup::FloorInfo& floor = popup->_floorInfos[i];
        // List positions start at 0 and stage numbers at 1, so entry 0 must carry stage 1 and
        // entry 4 stage 5. A swapped pair fails here even when the count is right.
        EXPECT_EQ(floor.StageNumber, i + 1) << "floors in stage order";
        EXPECT_TRUE(floor.Btn_Stage && floor.Img_Thumnail && floor.Tmp_Thumnail && floor.Tmp_Stage_Name && floor.TF_Here)
            << "floor " << i + 1;
    }
    EXPECT_TRUE(popup->_here_TF && popup->_parent);
    EXPECT_FALSE(popup->_close_BTNS.empty());
    using EViewState = WorldMapPopup::EViewState;
    // Sprite paths and the name colour are worked out from the state by the popup's static
    // functions. Each of the three states therefore needs a button sprite, an icon sprite and a
    // colour text that Color::from_html accepts.
    for (EViewState state : {EViewState::Select, EViewState::Unlock, EViewState::Lock}) {
        EXPECT_TRUE(rt().resources().load<engine::Sprite>(WorldMapPopup::ButtonSpritePath(state)));
        EXPECT_TRUE(rt().resources().load<engine::Sprite>(WorldMapPopup::IconSpritePath(state)));
        EXPECT_TRUE(engine::Color::from_html(WorldMapPopup::NameColor(state)));
    }
}

TEST_F(StageSwitchContentTest, EveryGateOpensTheNextStageWithItsWardenZoneAndGauge)
{
    // Stage numbers run from 1 and serve directly as MapData ids, so the table needs a row for
    // each number up to kStageCount.
    for (int stage = 1; stage <= content::kStageCount; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const auto* row = DataBase::Get<Kavendro::Statics::MapData>(stage);
        ASSERT_NE(row, nullptr);
        auto* world = rt().resources().load_component<Zuzeze::World>(row->stage_path);
        ASSERT_NE(world, nullptr);
        ASSERT_TRUE(world->NextWorldPlatform());
        // The gate is not a field of the world: it is the NextStage component on the object of the
        // building that stands on the next-world platform.
        const auto* gate = world->NextWorldPlatform()->Building()->game_object().get<Zuzeze::Common::NextStage>();
        ASSERT_NE(gate, nullptr);
        // Each gate leads one stage on, and 0 marks the end of the chain. With a kStageCount of 5,
        // stage 4 must give 5 and stage 5 must give 0.
        EXPECT_EQ(gate->NextStageLevel(), stage < content::kStageCount ? stage + 1 : 0)
            << "the last prison's gate opens nothing";
        // The last gate is left out because its 0 is a marker and not a stage id to look up.
        if (stage < content::kStageCount) {
            EXPECT_NE(DataBase::Get<Kavendro::Statics::MapData>(gate->NextStageLevel()), nullptr) << "a stage with a row";
        }
        EXPECT_TRUE(gate->_layerMask.has_layer(content::kPlayableLayer)) << "the warden stands in it";
        EXPECT_TRUE(gate->_uiInfo.IMG_Background && gate->_uiInfo.IMG_Fill);
    }
}

TEST_F(StageSwitchContentTest, StageOnesOpeningHasItsGuardsPiecesBackgroundAndTheScenesDirector)
{
    const auto* row = DataBase::Get<Kavendro::Statics::MapData>(1);
    ASSERT_NE(row, nullptr);
    // Stage 1 comes as two templates, the plain path and the same path with kDarkSuffix. Both go
    // through the same checks, so an edit to the opening in one has to be repeated in the other.
    for (const std::string path : {row->stage_path, row->stage_path + content::kDarkSuffix}) {
        SCOPED_TRACE(path);
        auto* world = rt().resources().load_component<Zuzeze::World>(path);
        ASSERT_NE(world, nullptr);
        ASSERT_TRUE(world->_openingFlowController);
        const Zuzeze::Opening::OpeningFlowController& opening = *world->_openingFlowController;
        // The exact count also makes the fixed indexes 0 and 1 below valid.
        ASSERT_EQ(opening._decoGuards.size(), 2u);
        for (const auto& guard : opening._decoGuards) {
            ASSERT_TRUE(guard);
            ASSERT_NE(guard->controller(), nullptr);
        }
        // Order in the list matters: entry 0 must know the left start parameter and entry 1 the
        // right one. Swapping the two guards fails unless their controllers declare both names.
        EXPECT_NE(opening._decoGuards[0]->controller()->find_parameter(Zuzeze::Opening::OpeningFlowController::LEFT_START),
                  nullptr);
        EXPECT_NE(opening._decoGuards[1]->controller()->find_parameter(Zuzeze::Opening::OpeningFlowController::RIGHT_START),
                  nullptr);
        // The constant is an index, so the list must be at least one longer than its value: an
        // index of 5 needs six entries. Extra pieces are allowed.
        EXPECT_GE(opening._openingObject.size(),
                  static_cast<std::size_t>(Zuzeze::Opening::OpeningFlowController::DecoGuardStartObjectIndex + 1));
        for (const auto& obj : opening._openingObject) EXPECT_TRUE(obj);
        EXPECT_TRUE(opening._backgroundOrigin);
    }
    // The director belongs to the game scene and not to a stage template, so the initializer is
    // searched for among live objects instead of being loaded by path.
    const auto* initializer = engine::find_first_of_type<Zuzeze::Common::GameInitializer>();
    ASSERT_NE(initializer, nullptr);
    const Zuzeze::Common::OpeningFlowHelper& helper = initializer->_openingFlowHelper;
    ASSERT_TRUE(helper._playableDirector);
    // A set director is not enough: its timeline must also have a running time.
    EXPECT_GT(helper._playableDirector->duration, 0.0);
    EXPECT_TRUE(helper._directorCamera && helper._backgroundDirector && helper._actors);
}

}  // namespace
