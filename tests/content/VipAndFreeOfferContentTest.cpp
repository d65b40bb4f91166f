// The VIP spot's and the free offers' shipped content: the pad and popup
// templates the handlers load, every stage with a VIP spot giving the car
// its three points, and the free-offer switches and trigger groups of the
// shipped remote configuration naming real upgrade groups of stage 1.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "data/sheets/MapData.h"
#include "data/sheets/UnlockSeqData.h"
#include "data/sheets/UpgradeData.h"
#include "engine/Engine.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/ClipPlayer.h"
#include "game/boosts/FreeGiftPopups.h"
#include "game/boosts/FreeOfferHandlers.h"
#include "game/boosts/VipPrisonerHandler.h"
#include "game/boosts/VipPrisonerPlatform.h"
#include "game/boosts/VipPrisonerPopup.h"
#include "game/characters/kinds/SimpleMover.h"
#include "game/world/common/ELocation.h"
#include "game/world/common/WorldLocationInfo.h"
#include "support/game/GameTest.h"
#include "world/StageLayout.h"

namespace {

using engine::GameObject;
using Kavendro::Statics::DataBase;
using Kavendro::Statics::RemoteConfig;
using Zuzeze::Common::ELocation;

// Ties together three sources that must agree: popup and pad templates, stage layouts, and the
// remote configuration with the data sheets. The template tests load by the handlers' own path
// constants and share one helper for the popup clips. The stage test first reads the layout to
// learn whether a VIP spot exists and only then loads the stage. The last test builds the set of
// stage 1's upgrade groups and looks up each configured group in it.
class VipAndFreeOfferContentTest : public testsupport::GameTest {
protected:
    void SetUp() override { rt(); }

    // Its ASSERT lines leave only this helper, so the calling test carries on after a failure. The
    // clip player must be on the popup's root object, not on a child.
    static void ExpectPopupClips(const GameObject& root)
    {
        const engine::ClipPlayer* clips = root.get<engine::ClipPlayer>();
        ASSERT_NE(clips, nullptr);
        // Clips are found by name, so each popup has to use these three exact names.
        for (const char* name : {"Popup_Show", "Popup_Hide", "Popup_Receive"}) {
            const engine::AnimationClip* clip = clips->get_clip(name);
            ASSERT_NE(clip, nullptr) << name;
            EXPECT_GT(clip->length, 0.0f) << name;
        }
        EXPECT_FALSE(root.active_self()) << "a popup starts hidden";
    }
};

TEST_F(VipAndFreeOfferContentTest, TheVipPadHasItsSceneAndThePopupItsButtonsAndStagePictures)
{
    const engine::Handle<GameObject> padRoot =
        engine::resources().load_template(Zuzeze::RV::VipPrisonerHandler::PLATFORM_PREFAB_PATH);
    ASSERT_TRUE(padRoot);
    const auto* pad = padRoot->get<Zuzeze::RV::VipPrisonerPlatform>();
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->_collider);
    EXPECT_TRUE(pad->_collider->is_trigger());
    EXPECT_TRUE(pad->_animation && pad->_imgProgress);
    // One loop can cover these five because the braced list holds handles of a single type; the
    // two figures below are checked apart from it.
    for (const auto& part : {pad->_car, pad->_spawnPos, pad->_trVipEnd, pad->_trJailerEnd, pad->_fillCanvas}) {
        EXPECT_TRUE(part);
    }
    ASSERT_TRUE(pad->_vipModel && pad->_JailerModel) << "the two walking figures";
    EXPECT_TRUE(pad->_vipModel->Agent());
    EXPECT_FALSE(pad->_vipModel->game_object().active_self()) << "out of sight until the car has parked";
    // The curve must start at exactly 0 and end at exactly 1, with no tolerance. What it does in
    // between is left free.
    EXPECT_EQ(pad->_changeCurve.evaluate(0.0f), 0.0f);
    EXPECT_EQ(pad->_changeCurve.evaluate(1.0f), 1.0f);

    const engine::Handle<GameObject> popupRoot =
        engine::resources().load_template(Zuzeze::RV::VipPrisonerHandler::POPUP_PREFAB_PATH);
    ASSERT_TRUE(popupRoot);
    const auto* popup = popupRoot->get<Zuzeze::RV::VipPrisonerPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->BTN_Reward && popup->BTN_Close && popup->BTN_Sorry);
    // The four sprite lists must each hold exactly five pictures, so adding a picture to one means
    // adding to the others and changing these counts. _iconMoneys is a separate list of three.
    EXPECT_EQ(popup->_iconSprites.size(), 5u);
    EXPECT_EQ(popup->_iconMoneyBoxSprites.size(), 5u);
    EXPECT_EQ(popup->_iconMoneysSprites.size(), 5u);
    EXPECT_EQ(popup->_textMoneyIconSprites.size(), 5u);
    EXPECT_EQ(popup->_iconMoneys.size(), 3u);
    ExpectPopupClips(*popupRoot);
}

TEST_F(VipAndFreeOfferContentTest, EveryFreeOfferHasItsPopup)
{
    // Each popup is a different type, so a row pairs its path with a function that looks for that
    // type. The lambdas capture nothing and therefore convert to plain function pointers, which
    // lets one loop check them all.
    struct Row {
        const char* path;
        bool (*isKind)(const GameObject&);
    };
    const Row rows[] = {
        {Zuzeze::RV::FreeVehicleHandler::POPUP_PREFAB_PATH,
         [](const GameObject& o) { return o.get<Zuzeze::RV::FreeVehiclePopup>() != nullptr; }},
        {Zuzeze::RV::FreeCapacityHandler::POPUP_PREFAB_PATH,
         [](const GameObject& o) { return o.get<Zuzeze::RV::FreePlayerCapacityPopup>() != nullptr; }},
        {Zuzeze::RV::FreeWorkerSpeedHandler::POPUP_PREFAB_PATH,
         [](const GameObject& o) { return o.get<Zuzeze::RV::FreeWorkerSpeedPopup>() != nullptr; }},
        {Zuzeze::RV::FreePrisonEvnetGuardHandler::POPUP_PREFAB_PATH,
         [](const GameObject& o) { return o.get<Zuzeze::RV::FreePrisonEventGuardPopup>() != nullptr; }},
        {Zuzeze::RV::FreeCleanerHandler::POPUP_PREFAB_PATH,
         [](const GameObject& o) { return o.get<Zuzeze::RV::FreeCleanerPopup>() != nullptr; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        const engine::Handle<GameObject> root = engine::resources().load_template(row.path);
        ASSERT_TRUE(root);
        // Catches a path that loads properly but leads to another offer's popup.
        EXPECT_TRUE(row.isKind(*root));
        ExpectPopupClips(*root);
    }
}

TEST_F(VipAndFreeOfferContentTest, EveryStageWithAVipSpotSetsTheCarsThreePoints)
{
    for (int stage = 1; stage <= 5; ++stage) {
        SCOPED_TRACE(stage);
        const std::optional<content::StageLayout> layout = content::LoadStageLayout(rt().resources(), stage);
        ASSERT_TRUE(layout);
        bool hasSpot = false;
        for (const content::LayoutEntry& e : layout->objects) {
            // Kind and tag must both match, because an rvpoint with another tag is not the VIP
            // spot. Once found, the flag stays true for the rest of the loop.
            hasSpot = hasSpot || (e.kind == "rvpoint" && e.tag == Zuzeze::RV::VipPrisonerHandler::POINT_TAG);
        }
        // The three points are demanded only where the layout places a spot; a stage without one
        // passes without loading its template.
        if (!hasSpot) {
            continue;
        }
        const engine::Handle<GameObject> root = engine::resources().load_template(layout->path);
        ASSERT_TRUE(root);
        auto* locations = root->get_in_children<Zuzeze::Common::WorldLocationInfo>(true);
        ASSERT_NE(locations, nullptr);
        for (const ELocation location :
             {ELocation::VipPrisonerCarStartPos, ELocation::VipPrisonerCarStayPos, ELocation::VipPrisonerCarEndPos}) {
            // The enum value is printed as a number, so a failure tells which of the three points
            // is missing.
            EXPECT_TRUE(locations->GetTryWorldLocation(location)) << static_cast<int>(location);
        }
    }
}

TEST_F(VipAndFreeOfferContentTest, TheShippedFreeOffersAreOnAndTriggerOnRealStageOneGroups)
{
    // A set, because several upgrade rows can share one group id and only membership matters
    // later.
    std::set<int> stageOneGroups;
    // Unlock rows are matched to a stage by this group from the map row, not by the stage number
    // 1.
    const int stageOne = DataBase::Get<Kavendro::Statics::MapData>(1)->object_data_group;
    for (auto* row : DataBase::GetValuesToList<Kavendro::Statics::UpgradeData>(DataBase::TYPE_BY::ID)) {
        const auto* unlock = DataBase::Get<Kavendro::Statics::UnlockSeqData>(row->group_id);
        // An upgrade group counts when the unlock row with the same id belongs to stage 1's map
        // group. Groups without an unlock row are skipped, not reported as errors.
        if (unlock != nullptr && unlock->map_id == stageOne) {
            stageOneGroups.insert(row->group_id);
        }
    }
    // With an empty set every offer below would fail, so the test stops here and points at the
    // tables instead.
    ASSERT_FALSE(stageOneGroups.empty());
    // Each pair joins an offer's on switch with the key of the group that triggers it; a new offer
    // needs a new pair here to be covered.
    const std::pair<std::string_view, std::string_view> offers[] = {
        {RemoteConfig::IS_ON_FREE_RV_V, RemoteConfig::FREE_RV_V_TRG_GID},
        {RemoteConfig::IS_ON_FREE_RV_C, RemoteConfig::FREE_RV_C_TRG_GID},
        {RemoteConfig::IS_ON_FREE_RV_WS, RemoteConfig::FREE_RV_WS_TRG_GID},
        {RemoteConfig::USE_FRV_E, RemoteConfig::FRV_E_GID},
        {RemoteConfig::USE_FRV_CLN, RemoteConfig::FRV_CLN_GID},
    };
    for (const auto& [on, group] : offers) {
        SCOPED_TRACE(std::string(group));
        // The comparison is on exact text, so "True" or "1" would fail. A missing key falls back
        // to an empty text and fails as well.
        EXPECT_EQ(RemoteConfig::ValueOr(on, ""), "true");
        // The "0" fallback gives std::stoi a number to parse when the key is missing; an empty
        // text would make it throw. The resulting 0 is then looked up like any other id.
        const int id = std::stoi(RemoteConfig::ValueOr(group, "0"));
        EXPECT_TRUE(stageOneGroups.contains(id)) << id << " is no upgrade group of stage 1";
    }
    // A missing key reads as 0, so it fails the same way as a configured count of zero.
    EXPECT_GT(std::stoi(RemoteConfig::ValueOr(RemoteConfig::FRV_E_CT, "0")), 0) << "the guard gift gives charges";
}

}  // namespace
