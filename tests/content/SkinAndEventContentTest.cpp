// The content validator, for the skins and the prison events: every skin
// path of the shop's tables names a mesh and the skin-change effect is a
// pooled effect of its own; the two event popups carry the animator states,
// triggers and bool their views wait on, and one reward icon per stage; the
// onboarding text view has its label; every stage's guard has its body, the
// "IsInit" entrance clip and a head, and every working jailer a head.

#include <gtest/gtest.h>

#include <string>

#include "data/DataBase.h"
#include "data/sheets/MapData.h"
#include "engine/Engine.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "engine/world/Mesh.h"
#include "game/ads/TempProductDatabase.h"
#include "game/characters/JailerBase.h"
#include "game/ui/OnboardTextView.h"
#include "game/ui/PrisonEventClearPopupView.h"
#include "game/ui/PrisonEventNotifyPopupView.h"
#include "game/world/World.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/character/SkinChangeEffect.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Statics::DataBase;
using Kavendro::Statics::MapData;

// Compares skins, event popups and guards with the names and counts that the code looks them up
// by. The number of stages is taken from the map sheet, so adding a stage makes the skin and icon
// checks ask for one more of each. Two shared helpers check a controller's states and parameters,
// for the popups as well as for the guards. The last test loads the world of each stage and goes
// from its guard to the animator's transitions, then over all jailers below that world.
class SkinAndEventContentTest : public testsupport::GameTest {
protected:
    void SetUp() override { rt(); }

    // Returns an int so that it can be compared with sizes cast to int, without mixing signed and
    // unsigned values.
    [[nodiscard]] static int StageCount()
    {
        return static_cast<int>(DataBase::GetValuesToList<MapData>(DataBase::TYPE_BY::ID).size());
    }

    /// The controller's state `name` and its length, or a failure.
    static void ExpectState(const engine::AnimatorController& c, const std::string& name)
    {
        // Needed before front() below. A fatal assertion in a helper leaves only the helper, so
        // the calling test goes on and can report further missing states.
        ASSERT_FALSE(c.layers.empty()) << c.name;
        // Only the first layer is searched; a state of the same name on a higher layer does not
        // count.
        const engine::AnimatorStateDef* state = c.layers.front().find_state(name);
        ASSERT_NE(state, nullptr) << c.name << " has no state " << name;
        // A state of zero length would be over as soon as it began, so the view would have nothing
        // to wait for.
        EXPECT_GT(state->length, 0.0f) << c.name << "." << name;
        EXPECT_FALSE(state->loop) << c.name << "." << name << " must end for the view to go on";
    }

    static void ExpectParameter(const engine::AnimatorController& c, const std::string& name,
                                engine::AnimatorParamType type)
    {
        const engine::AnimatorParameter* p = c.find_parameter(name);
        ASSERT_NE(p, nullptr) << c.name << " has no parameter " << name;
        // The name alone is not enough: a bool called "hide" fails where a trigger is expected,
        // since a bool stays set while a trigger is used up by its transition.
        EXPECT_EQ(p->type, type) << c.name << "." << name;
    }
};

TEST_F(SkinAndEventContentTest, EverySkinPathNamesAMeshAndTheChangeEffectIsPooledOnItsOwn)
{
    const Zuzeze::Shop::TempProductDatabase& db = Zuzeze::Shop::TempProductDatabase::Instance();
    // The dictionary has one entry per stage key, so an equal size together with the loop below
    // means one loadable skin for each entry.
    ASSERT_EQ(static_cast<int>(db.PlayerSkinPathDict.size()), StageCount()) << "a warden skin for every stage";
    for (const auto& [stage, path] : db.PlayerSkinPathDict) {
        EXPECT_NE(rt().resources().load<engine::Mesh>(path), nullptr) << "stage " << stage << ": " << path;
    }
    for (const auto& [kind, paths] : db.jailerSkinPathListDict) {
        // The length is fixed for every kind of jailer, so a fifth officer pack means one more
        // path in each list and a new number here.
        EXPECT_EQ(paths.size(), 4u) << "a jailer skin for each officer pack";
        for (const std::string& path : paths) EXPECT_NE(rt().resources().load<engine::Mesh>(path), nullptr) << path;
    }
    EXPECT_NE(rt().resources().load<engine::Mesh>(Zuzeze::Playable::PlayableCharacter::DEFAULT_PLAYER_PATH), nullptr);
    // The effect is loaded by a path of its own, outside the effect manager's particle folder.
    EXPECT_NE(rt().resources().load_component<Zuzeze::Character::Skin::SkinChangeEffect>("ObjectPool/SkinChangeFx"),
              nullptr);
}

TEST_F(SkinAndEventContentTest, TheEventPopupsCarryTheStatesTriggersAndIconsTheirViewsWaitOn)
{
    using engine::AnimatorParamType;
    auto* notify = rt().resources().load_component<Zuzeze::UI::PrisonEventNotifyPopupView>(
        "Popup/PrisonEventNotifyPopupView");
    ASSERT_NE(notify, nullptr);
    // The animator and its controller are both asserted because the controller is dereferenced a
    // few lines below.
    ASSERT_TRUE(notify->_popupAnimator && notify->_popupAnimator->controller());
    ASSERT_TRUE(notify->_rtContents);
    ASSERT_TRUE(notify->_img_timerMark);
    const engine::AnimatorController& n = *notify->_popupAnimator->controller();
    ExpectState(n, "WobbleMark");
    ExpectState(n, "WobbleTimer");
    ExpectParameter(n, "reset", AnimatorParamType::Trigger);
    ExpectParameter(n, "hide", AnimatorParamType::Trigger);
    // This one is a bool and not a trigger, so its value holds while the popup is up instead of
    // being spent by one transition.
    ExpectParameter(n, "IsPrisonBreak", AnimatorParamType::Bool);

    auto* clear =
        rt().resources().load_component<Zuzeze::UI::PrisonEventClearPopupView>("Popup/PrisonEventClearPopupView");
    ASSERT_NE(clear, nullptr);
    ASSERT_TRUE(clear->_popupAnimator && clear->_popupAnimator->controller());
    ASSERT_TRUE(clear->_reward && clear->_originCenter && clear->_icon);
    const engine::AnimatorController& c = *clear->_popupAnimator->controller();
    // The helper also refuses a looping state, so this step has to be a clip that ends.
    ExpectState(c, "EventClear_1_step");
    ExpectParameter(c, "reset", AnimatorParamType::Trigger);
    ExpectParameter(c, "effectDone", AnimatorParamType::Trigger);
    ExpectParameter(c, "hide", AnimatorParamType::Trigger);
    // The count has to match exactly, so a new stage needs its icon and a spare icon fails too;
    // the loop then rules out empty places.
    ASSERT_EQ(static_cast<int>(clear->_iconSprites.size()), StageCount()) << "one reward icon per stage";
    for (const auto& sprite : clear->_iconSprites) EXPECT_NE(sprite, nullptr);

    auto* text = rt().resources().load_component<Zuzeze::UI::OnboardTextView>("Onboard/OnboardTextView");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->_onboard_TMP);
}

TEST_F(SkinAndEventContentTest, EveryStagesGuardHasItsBodyEntranceAndHeadAndEveryJailerAHead)
{
    // Goes over all map rows, so a new stage is covered without a change here.
    for (const MapData* row : DataBase::GetValuesToList<MapData>(DataBase::TYPE_BY::ID)) {
        Zuzeze::World* world = rt().resources().load_component<Zuzeze::World>(row->stage_path);
        ASSERT_NE(world, nullptr) << row->stage_path;
        const auto& guard = world->_guardJailer;
        // Asserted before the guard's parts are read; a stage without a guard ends the test, and
        // later stages are then not checked.
        ASSERT_TRUE(guard) << row->stage_path << " has no guard";
        EXPECT_TRUE(guard->_agent && guard->_collider) << row->stage_path;
        EXPECT_TRUE(guard->_jailerParts.TF_Head) << row->stage_path << ": the guard's head";
        ASSERT_TRUE(guard->_animator && guard->_animator->controller()) << row->stage_path;
        const engine::AnimatorController& controller = *guard->_animator->controller();
        ExpectParameter(controller, "IsInit", engine::AnimatorParamType::Trigger);
        // Set when a fitting transition is found, because a controller may have many transitions
        // and only one of them has to fit.
        bool entrance = false;
        for (const engine::AnimatorTransition& t : controller.layers.front().transitions) {
            // Only the first condition is looked at, so "IsInit" has to come first if a transition
            // has several. The empty check guards front().
            const bool onInit = !t.conditions.empty() && t.conditions.front().parameter == "IsInit";
            // An empty source stands for any state. A transition on "IsInit" that starts from a
            // named state is therefore not counted as the entrance.
            if (onInit && t.from.empty()) {
                ExpectState(controller, t.to);
                // Set even if the state check above fails, so a bad clip is reported there and the
                // final check speaks only of a missing transition.
                entrance = true;
            }
        }
        EXPECT_TRUE(entrance) << row->stage_path << ": \"IsInit\" leads to the entrance clip from any state";
        // The search covers the whole world below its root, so jailers are found wherever they are
        // placed in it.
        for (const Zuzeze::Jailer::JailerBase* jailer :
             world->game_object().get_all_in_children<Zuzeze::Jailer::JailerBase>(true)) {
            if (!jailer->_agent) continue;  // a desk's figure stands at its desk
            EXPECT_TRUE(jailer->_jailerParts.TF_Head) << row->stage_path << ": " << jailer->name();
        }
    }
}

}  // namespace
