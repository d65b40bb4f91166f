// The paid boost kinds' shipped templates, by the paths the handlers and
// the stage-progress rewards load: every one exists and carries its pad or
// popup class with the parts and clips the code plays; the money pads have
// a box per stage and the ride popups name their ride.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/world/AnimatorController.h"
#include "engine/world/BoxCollider.h"
#include "game/boosts/KindPlatforms.h"
#include "game/boosts/MoneyHandler.h"
#include "game/boosts/MoneyPlatform.h"
#include "game/boosts/MoneyPopup.h"
#include "game/boosts/PlayerCapacityHandler.h"
#include "game/boosts/PlayerCapacityPopup.h"
#include "game/boosts/PlayerCapacityRewardPopup.h"
#include "game/boosts/PrisonCleanerHandler.h"
#include "game/boosts/PrisonCleanerPopup.h"
#include "game/boosts/PrisonEventGuardPopup.h"
#include "game/boosts/PrisonEventGuardRewardPopup.h"
#include "game/boosts/PrisonEvnetGuardHandler.h"
#include "game/boosts/VehicleHandler.h"
#include "game/boosts/VehiclePopup.h"
#include "game/boosts/VehicleRewardPopup.h"
#include "game/boosts/WorkerSpeedHandler.h"
#include "game/boosts/WorkerSpeedPopup.h"
#include "game/boosts/WorkerSpeedRewardPopup.h"
#include "settings/LayerNames.h"
#include "support/game/GameTest.h"

namespace {

using engine::GameObject;
using Zuzeze::RV::EPlatformType;
using Zuzeze::RV::PlatformBase;

// Walks tables of template paths and puts every row through the same checks: load the template,
// confirm its concrete class, then inspect the parts it shares with the other rows through a
// common base. Pads, offer popups and reward popups have a table each, while the money pads get a
// test of their own for their models. Load and ExpectClips serve the tables, and a trace with the
// row's path tells which template a failure belongs to.
class BoostKindContentTest : public testsupport::GameTest {
protected:
    BoostKindContentTest() { start_up = testsupport::StartUp::Booted; }

    // A missing template is reported with its path, yet the load still goes ahead, because ASSERT
    // cannot be used in a function that returns a value. Callers therefore have to check the
    // handle themselves before they follow it.
    static engine::Handle<GameObject> Load(const std::string& path)
    {
        EXPECT_TRUE(engine::resources().has_template(path)) << path;
        return engine::resources().load_template(path);
    }

    // Takes a raw pointer so that a missing player is reported here and not followed. The first
    // missing clip ends the check, so names after it go unexamined, while a wrong length or a
    // looping clip is noted and the loop carries on.
    static void ExpectClips(const engine::ClipPlayer* clips, const std::vector<std::string>& names)
    {
        ASSERT_NE(clips, nullptr);
        for (const std::string& name : names) {
            const engine::AnimationClip* clip = clips->get_clip(name);
            ASSERT_NE(clip, nullptr) << name;
            EXPECT_GT(clip->length, 0.0f) << name;
            EXPECT_FALSE(clip->loop) << name;
        }
    }
};

// Pairs a path with a test for its class, so that one table can hold pads of unrelated concrete
// types.
struct PadRow {
    const char* path;
    std::function<bool(const GameObject&)> isKind;
};

// Turns a type into a plain function that fits the isKind column. It takes a reference, so the
// loaded root must be known to exist before a row's check is called.
template <class Pad>
bool Is(const GameObject& root)
{
    return root.get<Pad>() != nullptr;
}

TEST_F(BoostKindContentTest, EveryPadTheHandlersLoadIsAWardenTriggerWithItsKindsPad)
{
    rt();
    using namespace Zuzeze::RV;
    // Rows may share a class: the two money paths both expect MoneyPlatform and the three vehicle
    // paths VehiclePlatform. A new pad path in a handler needs a row here to be covered.
    const std::vector<PadRow> rows = {
        {MoneyHandler::PLATFORM_PREFAB_PATH, Is<MoneyPlatform>},
        {MoneyHandler::PLATFORM_SAFE_PREFAB_PATH, Is<MoneyPlatform>},
        {VehicleHandler::PLATFORM_PREFAB_PATH, Is<VehiclePlatform>},
        {VehicleHandler::PLATFORM_SKATE_PREFAB_PATH, Is<VehiclePlatform>},
        {VehicleHandler::PLATFORM_BIKE_PREFAB_PATH, Is<VehiclePlatform>},
        {WorkerSpeedHandler::PLATFORM_PREFAB_PATH, Is<WorkerSpeedPlatform>},
        {PlayerCapacityHandler::PLATFORM_PREFAB_PATH, Is<PlayerCapacityPlatform>},
        {PrisonEvnetGuardHandler::PLATFORM_PREFAB_PATH, Is<PrisonEventGuardPlatform>},
        {PrisonCleanerHandler::PLATFORM_PREFAB_PATH, Is<PrisonCleanerPlatform>},
    };
    for (const PadRow& row : rows) {
        SCOPED_TRACE(row.path);
        const engine::Handle<GameObject> root = Load(row.path);
        ASSERT_TRUE(root);
        // Catches a path that leads to the wrong kind of pad, which the checks below would miss
        // because they see just PlatformBase.
        EXPECT_TRUE(row.isKind(*root));
        const PlatformBase* pad = root->get<PlatformBase>();
        ASSERT_NE(pad, nullptr);
        const engine::BoxCollider* trigger = root->get<engine::BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->is_trigger());
        EXPECT_TRUE(pad->_targetMask.has_layer(content::kPlayableLayer)) << "the warden counts";
        EXPECT_TRUE(pad->_imgProgress) << "the gauge";
        EXPECT_FLOAT_EQ(pad->_interactDuration, 0.5f);
        // The names are the constants of PlatformBase, so renaming a clip in the content without
        // changing them fails here.
        ExpectClips(pad->_animation.get(),
                    {std::string(PlatformBase::ANI_SHOW), std::string(PlatformBase::ANI_HIDE)});
    }
}

TEST_F(BoostKindContentTest, TheMoneyPadsHaveAModelPerStageAndTheirAmount)
{
    rt();
    for (const char* path : {Zuzeze::RV::MoneyHandler::PLATFORM_PREFAB_PATH,
                             Zuzeze::RV::MoneyHandler::PLATFORM_SAFE_PREFAB_PATH}) {
        SCOPED_TRACE(path);
        const engine::Handle<GameObject> root = Load(path);
        ASSERT_TRUE(root);
        const auto* pad = root->get<Zuzeze::RV::MoneyPlatform>();
        ASSERT_NE(pad, nullptr);
        EXPECT_TRUE(pad->_tmpAmount);
        // The count is fixed at five, so adding a stage model means changing this number too.
        ASSERT_EQ(pad->_rvMoneyBoxs.size(), 5u);
        for (std::size_t i = 0; i < pad->_rvMoneyBoxs.size(); ++i) {
            ASSERT_TRUE(pad->_rvMoneyBoxs[i]);
            // Compares each model with the ones before it, so every pair is met once: i = 0
            // compares nothing, i = 4 compares four, ten pairs in total. Two slots that point at
            // the same object fail.
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_NE(pad->_rvMoneyBoxs[i].get(), pad->_rvMoneyBoxs[j].get()) << "one model per stage";
            }
        }
    }
    const auto* capacity = Load(Zuzeze::RV::PlayerCapacityHandler::PLATFORM_PREFAB_PATH)
                               ->get<Zuzeze::RV::PlayerCapacityPlatform>();
    ASSERT_NE(capacity, nullptr);
    EXPECT_TRUE(capacity->_tmpAmount);
}

// Adds the expected ride to a path and class check. The reward popup table reuses this type with
// Unknown throughout, and its loop does not read the ride.
struct PopupRow {
    const char* path;
    std::function<bool(const GameObject&)> isKind;
    /// The ride a vehicle popup plays its video for; Unknown for the others.
    EPlatformType ride;
};

// A template because the fields are read from the concrete popup class. A failed ASSERT returns
// from this function alone, and the caller then continues with its own checks.
template <class Popup>
void ExpectButtons(const GameObject& root)
{
    const Popup* popup = root.get<Popup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->BTN_Close);
    EXPECT_TRUE(popup->BTN_Reward);
    EXPECT_TRUE(popup->TMP_Effect);
}

TEST_F(BoostKindContentTest, EveryOfferPopupTheHandlersLoadStartsHiddenWithItsButtonsAndClips)
{
    rt();
    using namespace Zuzeze::RV;
    // The three vehicle rows share one class and differ just in the ride, so the class check alone
    // could not tell a swapped skate and bike popup apart.
    const std::vector<PopupRow> rows = {
        {MoneyHandler::POPUP_PREFAB_PATH, Is<MoneyPopup>, EPlatformType::Unknown},
        {MoneyHandler::POPUP_SAFE_PREFAB_PATH, Is<MoneyPopup>, EPlatformType::Unknown},
        {VehicleHandler::POPUP_PREFAB_PATH, Is<VehiclePopup>, EPlatformType::Vehicle},
        {VehicleHandler::POPUP_SKATE_PREFAB_PATH, Is<VehiclePopup>, EPlatformType::roller_skate},
        {VehicleHandler::POPUP_BIKE_PREFAB_PATH, Is<VehiclePopup>, EPlatformType::motor_cycle},
        {WorkerSpeedHandler::POPUP_PREFAB_PATH, Is<WorkerSpeedPopup>, EPlatformType::Unknown},
        {PlayerCapacityHandler::POPUP_PREFAB_PATH, Is<PlayerCapacityPopup>, EPlatformType::Unknown},
        {PrisonEvnetGuardHandler::POPUP_PREFAB_PATH, Is<PrisonEventGuardPopup>, EPlatformType::Unknown},
        {PrisonCleanerHandler::POPUP_PREFAB_PATH, Is<PrisonCleanerPopup>, EPlatformType::Unknown},
    };
    for (const PopupRow& row : rows) {
        SCOPED_TRACE(row.path);
        const engine::Handle<GameObject> root = Load(row.path);
        ASSERT_TRUE(root);
        EXPECT_TRUE(row.isKind(*root));
        EXPECT_FALSE(root->active_self()) << "hidden until shown";
        // The money popup is checked by its own fields and leaves the loop body early, because the
        // checks after this block expect the offer base that the other rows share.
        if (const auto* money = root->get<MoneyPopup>()) {
            ExpectButtons<MoneyPopup>(*root);
            ExpectClips(money->_animation.get(), {"Popup_Show", "Popup_Hide", "Popup_Receive"});
            EXPECT_EQ(money->_iconSprites.size(), 5u);
            EXPECT_EQ(money->_iconMoneyBoxSprites.size(), 5u);
            EXPECT_EQ(money->_iconMoneysSprites.size(), 5u);
            // These are the icon slots, three of them, and not a sprite list with five entries
            // like the ones above.
            EXPECT_EQ(money->_iconMoneys.size(), 3u);
            EXPECT_TRUE(money->_icon);
            EXPECT_TRUE(money->_iconMoneyBox);
            continue;
        }
        // Despite the vehicle in its name, this base is expected on the worker speed, capacity,
        // guard and cleaner popups as well, which lets one set of checks serve them.
        const auto* timed = root->get<OfferPopup<VehiclePopup_Base>>();
        ASSERT_NE(timed, nullptr);
        EXPECT_TRUE(timed->BTN_Close);
        EXPECT_TRUE(timed->BTN_Reward);
        EXPECT_TRUE(timed->TMP_Number);
        ExpectClips(timed->_animation.get(), {"Popup_Show", "Popup_Hide", "Popup_Receive"});
        // Holds for the three vehicle rows. The bike row, for example, must find motor_cycle
        // stored in its popup.
        if (row.ride != EPlatformType::Unknown) {
            const auto* vehicle = root->get<VehiclePopup>();
            ASSERT_NE(vehicle, nullptr);
            EXPECT_EQ(vehicle->_ePlatformType, row.ride);
        }
    }
}

TEST_F(BoostKindContentTest, TheFourRewardPopupsHaveTheirButtonsClipsAndBuffItem)
{
    rt();
    using namespace Zuzeze::RV;
    // The paths are written out here and not taken from a handler's constant, so moving one of
    // these templates means editing this table as well.
    const std::vector<PopupRow> rows = {
        {"RVPlatform/VehicleRewardPopup", Is<VehicleRewardPopup>, EPlatformType::Unknown},
        {"RVPlatform/PlayerCapacityRewardPopup", Is<PlayerCapacityRewardPopup>, EPlatformType::Unknown},
        {"RVPlatform/WorkerSpeedRewardPopup", Is<WorkerSpeedRewardPopup>, EPlatformType::Unknown},
        {"RVPlatform/GuardRewardPopup", Is<PrisonEventGuardRewardPopup>, EPlatformType::Unknown},
    };
    for (const PopupRow& row : rows) {
        SCOPED_TRACE(row.path);
        const engine::Handle<GameObject> root = Load(row.path);
        ASSERT_TRUE(root);
        EXPECT_TRUE(row.isKind(*root));
        EXPECT_FALSE(root->active_self());
        // The concrete class was confirmed above; from here the four popups are read through their
        // common base.
        const auto* popup = root->get<RewardPopupCore>();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->BTN_Close);
        EXPECT_TRUE(popup->BTN_Reward);
        EXPECT_TRUE(popup->TMP_Number);
        EXPECT_TRUE(popup->TMP_BuffItem);
        ExpectClips(popup->_animation.get(), {"Popup_Show", "Popup_Hide", "Popup_Receive"});
        // Checked before the controller is fetched through it, and the controller in turn before
        // the parameter lookup.
        ASSERT_TRUE(popup->BuffItemAnimator);
        const engine::AnimatorController* controller = popup->BuffItemAnimator->controller();
        ASSERT_NE(controller, nullptr);
        const engine::AnimatorParameter* trigger = controller->find_parameter(RewardPopupCore::BUFF_ITEM_TRIGGER);
        ASSERT_NE(trigger, nullptr);
        // The lookup goes by name alone, so a parameter with the right name but another type, such
        // as a bool, gets this far and fails here.
        EXPECT_EQ(trigger->type, engine::AnimatorParamType::Trigger);
    }
}

}  // namespace
