// What stage 1's content gives the toilet-paper round: every cell toilet with
// its seat, sign, effects and three mess spots in the warden's reach; the
// toilet-paper maker on its own object where the camera shows it, with its
// pile and roll template; and the rewarded cleaner with a body that the mess
// notices when the cleaner stops beside it, and an animator whose start-up
// state plays again on "IsInit".

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "engine/world/BoxCollider.h"
#include "framework/pool/EPool.h"
#include "game/characters/JailerBase.h"
#include "game/characters/states/JailerSearchPoops.h"
#include "game/facilities/PoopItem.h"
#include "game/facilities/Room.h"
#include "game/facilities/Toilet.h"
#include "game/facilities/ToiletPaper.h"
#include "game/facilities/ToiletPaperMaker.h"
#include "game/progression/ToiletPaperOnboard.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "game/world/common/ELocation.h"
#include "game/world/platform/BuildingPlatform.h"
#include "game/world/stack/StackPlace.h"
#include "settings/LayerNames.h"
#include "support/game/GameTest.h"

namespace {

using Zuzeze::Toilet::Toilet;

// Inspects the stage that is live after start-up, reached through WorldManager, and not a freshly
// loaded template; only the mess is loaded by its path. SetUp calls rt() first because every test
// body begins with Stage(), which needs the running world. Several checks describe the state
// before any play: the sign, the maker and the cleaner are inactive and no mess has been made. For
// that reason the bodies only read and never advance the game.
class ToiletContentTest : public testsupport::GameTest {
protected:
    void SetUp() override { rt(); }

    // Uses EXPECT because the ASSERT macros return without a value and so cannot stand in a
    // function that returns a reference.
    [[nodiscard]] static Zuzeze::World& Stage()
    {
        const auto world = Zuzeze::WorldManager::Instance().GetWorld();
        EXPECT_TRUE(world);
        return *world;
    }
};

TEST_F(ToiletContentTest, EveryCellToiletHasItsSeatSignEffectsAndThreeMessSpots)
{
    // Without this an empty room list would let the loop below pass with nothing checked.
    ASSERT_FALSE(Stage()._arrRooms.empty());
    for (const auto& platform : Stage()._arrRooms) {
        // _arrRooms holds platforms, and the cell is the building on each one. The cast gives null
        // when that building is another kind, which the next line reports with the platform's
        // name.
        const auto* cell = dynamic_cast<const Zuzeze::Room::Room*>(platform->Building().get());
        ASSERT_NE(cell, nullptr) << platform->name();
        const engine::Handle<Toilet> toilet = cell->GetToilet();
        ASSERT_TRUE(toilet) << platform->name();
        EXPECT_TRUE(toilet->_layerMask.has_layer(content::kPlayableLayer)) << platform->name() << ": the warden refills it";
        const auto* trigger = toilet->game_object().get<engine::BoxCollider>();
        ASSERT_NE(trigger, nullptr) << platform->name();
        EXPECT_TRUE(trigger->is_trigger());
        EXPECT_TRUE(toilet->_toiletTr) << platform->name() << ": where the roll lands";
        ASSERT_TRUE(toilet->_canvas) << platform->name();
        EXPECT_FALSE(toilet->_canvas->active_self()) << platform->name() << ": the sign hides until the paper is out";
        EXPECT_TRUE(toilet->_vfx && toilet->_vfxBroken && toilet->_vfxClean) << platform->name() << ": effects";
        ASSERT_EQ(toilet->_poopSpawnPos.size(), 3u) << platform->name();
        // Collects the ground positions as x and z pairs; height is left out, so two spots
        // directly above each other count as one.
        std::set<std::tuple<float, float>> spots;
        for (const Toilet::PoopSpwanPos& spot : toilet->_poopSpawnPos) {
            ASSERT_TRUE(spot.Pos) << platform->name();
            EXPECT_FALSE(spot.PoopItem) << platform->name() << ": no mess in a new cell";
            const engine::Vector3 at = spot.Pos->transform().position();
            spots.insert({at.x, at.z});
        }
        // A set drops exact duplicates: spots at (1, 0), (1, 0) and (2, 0) leave two entries and
        // fail. Spots that are merely close still count as different.
        EXPECT_EQ(spots.size(), 3u) << platform->name() << ": the spots lie apart";
    }
}

TEST_F(ToiletContentTest, TheMakerStandsWhereTheCameraShowsItWithItsPileAndRollTemplate)
{
    const engine::Handle<Zuzeze::Toilet::ToiletPaperMaker> maker = Stage()._toiletPaperMaker;
    ASSERT_TRUE(maker);
    EXPECT_FALSE(maker->game_object().active_self()) << "hidden until it starts";
    EXPECT_FALSE(maker->IsInited());
    // The location is looked up by its enum value in the running world, so it must be registered
    // there as well as lie near the maker.
    const auto shown = Zuzeze::WorldManager::Instance().GetWorldLocation(Zuzeze::Common::ELocation::ToiletPaperSpawnPos);
    ASSERT_TRUE(shown);
    const engine::Vector3 gap = shown->transform().position() - maker->transform().position();
    // Only the distance along the ground counts, as y is set to zero. A gap of 0.6 in both x and z
    // measures about 0.85 and passes at any height, while 0.8 in both measures about 1.13 and
    // fails.
    EXPECT_LT(engine::Vector3(gap.x, 0.0f, gap.z).magnitude(), 1.0f) << "the tours show the maker";
    // Not part of a purchase platform, which the unlock sequence shows and hides.
    for (const engine::GameObject* up = maker->game_object().parent(); up != nullptr; up = up->parent()) {
        // The climb starts at the parent and goes on to the root, so a purchase platform several
        // levels up is caught too.
        EXPECT_EQ(up->get<Zuzeze::Building::BuildingPlatform>(), nullptr) << up->name();
    }

    const engine::Handle<Zuzeze::Common::StackPlace> pile = maker->_stackPlace;
    ASSERT_TRUE(pile);
    EXPECT_GT(pile->MaxCount(), 0);
    EXPECT_TRUE(pile->_spawnTr);
    EXPECT_TRUE(pile->_layerMask.has_layer(content::kPlayableLayer)) << "the warden picks up here";
    // The collider is looked for on the pile's own object, so a pad placed on a child would not be
    // found.
    const auto* pad = pile->game_object().get<engine::BoxCollider>();
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->is_trigger());

    ASSERT_TRUE(maker->_item);
    EXPECT_NE(maker->_item->game_object().get<Zuzeze::Toilet::ToiletPaper>(), nullptr);
    EXPECT_EQ(maker->_item->Type(), Zuzeze::Common::EType::ToiletPaper);
    EXPECT_GT(maker->_item->Axis_Y(), 0.0f) << "rolls stack in a column";
    EXPECT_FALSE(maker->_item->game_object().active_self()) << "the template never shows";
    ASSERT_TRUE(maker->_toiletPaperOnboard);
    // Compares with the maker's own pile, so an onboarding step wired to some other stack fails
    // even though its reference is set.
    EXPECT_EQ(maker->_toiletPaperOnboard->_stackZone, pile);
}

TEST_F(ToiletContentTest, TheCleanerHasAStartUpStateOnIsInitAndABodyTheMessNoticesBesideIt)
{
    const engine::Handle<Zuzeze::Jailer::CleanerJailer> cleaner = Stage()._cleanerJailer;
    ASSERT_TRUE(cleaner);
    EXPECT_FALSE(cleaner->game_object().active_self()) << "out only while its boost lasts";
    EXPECT_TRUE(cleaner->_agent);
    EXPECT_EQ(cleaner->game_object().layer(), content::kStaffLayer);

    ASSERT_TRUE(cleaner->_animator);
    const engine::AnimatorController* controller = cleaner->_animator->controller();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->find_parameter("IsInit"), nullptr);
    // The type matters as well as the name: a bool called "IsInit" would pass the lookup above and
    // fail here.
    EXPECT_EQ(controller->find_parameter("IsInit")->type, engine::AnimatorParamType::Trigger);
    ASSERT_FALSE(controller->layers.empty());
    const engine::AnimatorLayerDef& base = controller->layers.front();
    // The checks inside the loops run only for a matching condition. This flag records that one
    // was found, so a controller with no "IsInit" transition cannot pass unnoticed.
    bool startUp = false;
    for (const engine::AnimatorTransition& t : base.transitions) {
        for (const engine::AnimatorCondition& c : t.conditions) {
            if (c.parameter != "IsInit") continue;
            // A transition names its target as text, which must resolve to a state in the same
            // layer.
            const engine::AnimatorStateDef* state = base.find_state(t.to);
            ASSERT_NE(state, nullptr) << t.to;
            EXPECT_FALSE(state->loop) << "a start-up that ends";
            // An empty from means the transition can leave any state. The self-transition flag
            // covers the case where the start-up state is already playing, which would otherwise
            // not begin again.
            EXPECT_TRUE(t.from.empty() && t.can_transition_to_self) << "it plays again from any state";
            startUp = true;
        }
    }
    EXPECT_TRUE(startUp) << "\"IsInit\" starts a state";
    for (const char* p : {"is_move", "move_value", "Attack"}) EXPECT_NE(controller->find_parameter(p), nullptr) << p;

    // The cleaner stops about 1.02 from the mess spot (a walk's minimum of
    // 1 against a squared distance): its body and the mess's trigger must
    // still overlap there.
    const auto* body = dynamic_cast<const engine::BoxCollider*>(cleaner->_collider.get());
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->is_trigger());
    // The path is built from the enum entry's name, so renaming the entry also changes where the
    // mess template must lie.
    const std::string path = "ObjectPool/" + std::string(Zuzeze::Pool::EPoolName(Zuzeze::Pool::EPool::PrisonerPoop));
    auto* mess = rt().resources().load_component<Zuzeze::Toilet::PoopItem>(path);
    ASSERT_NE(mess, nullptr);
    const auto* trigger = mess->game_object().get<engine::BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    // Two boxes side by side overlap while their centres are closer than half the sum of their
    // widths. Widths of 1.2 and 1.0 reach 1.1 and pass; 1.0 and 1.0 reach only 1.0 and fail. The
    // limit of 1.03 sits just above the stopping distance, so shrinking either box can break the
    // cleaning.
    const float reach = (body->size().x + trigger->size().x) / 2.0f;
    EXPECT_GT(reach, 1.03f) << "the cleaner would stop short of the mess it came for";
}

}  // namespace
