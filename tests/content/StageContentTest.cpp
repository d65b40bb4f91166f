// The content validator of the five stages: each stage path (and stage 1's
// "_Dark") names a stage template whose stage root holds what the game
// needs, its platforms match the unlock sheets one to one, its layout table
// names every object and keeps the zones apart, and every resource path the
// stage world reaches resolves to its type. Every money pile pays in money
// or experience by its facility row, every platform of stage 1 has the
// place, gauge and building the purchase loop shows, and the pooled kinds of
// piles and bills have their looks. Then each stage is built through the
// world map as the game does, its car loop waiting for the counter.

#include <gtest/gtest.h>

#include "game/facilities/Room.h"
#include "game/facilities/RoomSpot.h"
#include "game/facilities/Toilet.h"
#include "game/facilities/PoopItem.h"
#include "game/facilities/Counter.h"
#include "game/facilities/JailerPost.h"
#include "game/facilities/IAutomated.h"
#include "game/world/building/NextStage.h"
#include "game/world/platform/PlatformKinds.h"
#include "engine/world/BoxCollider.h"
#include "game/facilities/InteractionFootHoleInfo.h"
#include "settings/LayerNames.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/DataBase.h"
#include "data/sheets/BuildingData.h"
#include "data/sheets/FacilityData.h"
#include "data/sheets/MapData.h"
#include "data/sheets/UnlockSeqData.h"
#include "data/sheets/UpgradeData.h"
#include "engine/Engine.h"
#include "engine/world/Layers.h"
#include "engine/world/Mesh.h"
#include "framework/pool/EPool.h"
#include "framework/pool/IPool.h"
#include "framework/util/CallJournal.h"
#include "game/world/ECurrnecyType.h"
#include "game/world/currency/AcquireableMoney.h"
#include "game/world/currency/CurrencyObject.h"
#include "game/world/currency/CurrencyPlace.h"
#include "game/world/purchase/PurchasePlaceBase.h"
#include "game/facilities/Bed.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/FacilityPlatform.h"
#include "game/facilities/FoodFacility.h"
#include "game/characters/JailerSetAniState.h"
#include "game/facilities/ReleaseAnimationEvent.h"
#include "game/facilities/ReleaseZone.h"
#include "game/facilities/ReleaseZoneStamp.h"
#include "game/characters/PrisonerHelper.h"
#include "game/facilities/PrisonerStatusTrigger.h"
#include "game/world/platform/PlatformKinds.h"
#include "game/facilities/PrisonerStatusTrigger.h"
#include "game/facilities/RestaurantSeat.h"
#include "game/facilities/WatingLine.h"
#include "game/world/stack/StackPlace.h"
#include "game/progression/IWorldMap.h"
#include "game/progression/WorldMapPopup.h"
#include "game/ui/PopupManager.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "game/world/character/CharacterBase.h"
#include "support/game/GameTest.h"
#include "world/StageLayout.h"
#include "world/StageTemplates.h"

namespace {

using Kavendro::Statics::DataBase;
using Zuzeze::World;
using Zuzeze::Common::ELocation;
namespace Statics = Kavendro::Statics;

// The tests work at two levels. Most read the stage templates straight from the resources and
// never start a stage. The ones that play stages assert game_started() first and then move time on
// with run_for(). The static helpers read the data sheets, the others go through the runtime.
class StageContentTest : public testsupport::GameTest {
protected:
    // The result of rt() is dropped because the call is made for its effect alone. Map() and
    // UnlockObjects() read DataBase without touching the runtime themselves, so it is brought up
    // here before a test body can reach them.
    void SetUp() override { rt(); }

    // The stage number is used directly as the row key and counts from 1. A caller must pass a
    // stage that has a MapData row, since the function returns a reference and has no way to
    // report an empty result.
    [[nodiscard]] static const Statics::MapData& Map(int stage)
    {
        const Statics::MapData* row = DataBase::Get<Statics::MapData>(stage);
        EXPECT_NE(row, nullptr) << "stage " << stage;
        return *row;
    }

    /// The stage root of a template, checked to be one.
    [[nodiscard]] World* StageRoot(const std::string& path)
    {
        World* world = rt().resources().load_component<World>(path);
        // An ASSERT macro cannot be used here because it returns from the function without a
        // value. The failure is only recorded, so each caller follows with its own ASSERT_NE
        // before it uses the root.
        EXPECT_NE(world, nullptr) << path << " is no stage template";
        return world;
    }

    /// The object ids of a stage's unlock rows, in sheet order.
    [[nodiscard]] static std::vector<int> UnlockObjects(int stage)
    {
        // Joins two sheets: every upgrade row leads through its group_id to an unlock row, and its
        // object id is kept when that unlock row belongs to the stage. An object sold at several
        // levels has several upgrade rows but is listed once, so rows for 1000101, 1000101 and
        // 1000102 give a list of two ids.
        std::vector<int> ids;
        for (Statics::UpgradeData* row : DataBase::GetValuesToList<Statics::UpgradeData>(DataBase::TYPE_BY::ID)) {
            const auto* unlock = DataBase::Get<Statics::UnlockSeqData>(row->group_id);
            // An upgrade row without an unlock row is skipped. The unlock row's map_id is compared
            // with the stage's object_data_group, not with the stage number itself.
            if (unlock != nullptr && unlock->map_id == Map(stage).object_data_group &&
                std::find(ids.begin(), ids.end(), row->object_id) == ids.end()) {
                ids.push_back(row->object_id);
            }
        }
        return ids;
    }

    // Dereferences the popup without a check, so call it only once the game has started and its
    // popups can be reached. The tests that switch stages assert game_started() before they get
    // here.
    [[nodiscard]] Zuzeze::WorldMap::WorldMapPopup& WorldMap() const
    {
        return *Zuzeze::UI::Popup::PopupManager::GetPopup<Zuzeze::WorldMap::WorldMapPopup>(Zuzeze::UI::Popup::EPopupType::WorldMap);
    }
};

// T is deduced from both arguments and must come out the same. A handle to a derived platform
// therefore has to be turned into a handle to BuildingPlatform before the call, as is done below
// for the counter and the gate.
template <class T>
bool Contains(const std::vector<engine::Handle<T>>& list, const engine::Handle<T>& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

TEST_F(StageContentTest, EveryStagePathNamesAStageRootWithWhatTheGameNeeds)
{
    for (int stage = 1; stage <= content::kStageCount; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const std::string path = Map(stage).stage_path;
        std::vector<std::string> paths{path};
        if (stage == 1) {
            // The dark template goes through all the checks below with the same sheet rows,
            // because those are looked up by stage number and not by path.
            paths.push_back(path + content::kDarkSuffix);
        }
        for (const std::string& p : paths) {
            SCOPED_TRACE(p);
            World* world = StageRoot(p);
            ASSERT_NE(world, nullptr);
            // Platforms: unique ids, none negative, counter, gate and cells among them.
            std::set<int> ids;
            for (const auto& platform : world->_arrPurchase) {
                // An empty slot ends the test at once, since the lines below read through the
                // handle. The other checks in this loop only record a failure, so one run reports
                // every bad platform.
                ASSERT_TRUE(platform);
                EXPECT_GE(platform->Id(), 0) << platform->name();
                // insert() reports false in its second member when the id was already in the set,
                // which is how a duplicate is caught.
                EXPECT_TRUE(ids.insert(platform->Id()).second) << "id " << platform->Id() << " twice";
                EXPECT_NE(Statics::UpgradeData::GetGroupID(platform->Id()), -1) << platform->Id() << " has no sheet rows";
                EXPECT_TRUE(platform->Building()) << platform->name() << " has no building";
            }
            for (int object : UnlockObjects(stage)) {
                EXPECT_EQ(ids.count(object), 1u) << "unlock object " << object << " has no platform";
            }
            // The loop above shows that every unlock object has a platform, and this shows the
            // reverse. Both collections are free of duplicates, so equal sizes leave no room for
            // an extra platform. With platforms {1, 2, 3} and unlock objects {1, 2} the loop
            // passes, but 3 against 2 fails here.
            EXPECT_EQ(ids.size(), UnlockObjects(stage).size());
            ASSERT_TRUE(world->_counterPlatform);
            // The root's own field must point at one of the purchasable platforms, not at a
            // separate object. The same holds for the gate and the cells below.
            EXPECT_TRUE(Contains(world->_arrPurchase, engine::Handle<Zuzeze::Building::BuildingPlatform>(world->_counterPlatform)));
            ASSERT_TRUE(world->NextWorldPlatform());
            EXPECT_TRUE(Contains(world->_arrPurchase,
                                 engine::Handle<Zuzeze::Building::BuildingPlatform>(world->NextWorldPlatform())));
            ASSERT_FALSE(world->_arrRooms.empty()) << "a stage needs a cell";
            for (const auto& room : world->_arrRooms) {
                EXPECT_TRUE(Contains(world->_arrPurchase, room)) << room->name();
                EXPECT_GE(room->Building()->game_object().get_all_in_children<Zuzeze::Room::Bed>(true).size(), 1u)
                    << room->name() << " has no bed";
                // What the cell life and the restore need of each cell.
                const auto* cell = dynamic_cast<const Zuzeze::Room::Room*>(room->Building().get());
                ASSERT_NE(cell, nullptr) << room->name();
                EXPECT_TRUE(cell->_layerMask.has_layer(content::kPlayableLayer)) << room->name() << ": the warden counts";
                EXPECT_TRUE(cell->_location && cell->_clampTR && cell->_window && cell->_roomCenter && cell->_toilet &&
                            cell->_foothole)
                    << room->name() << " lacks a spot";
                for (const auto& info : cell->RoomInfos()) {
                    EXPECT_TRUE(info.IsValid()) << room->name() << ": a bed without its points";
                    EXPECT_FALSE(info.GO_Mattress()->active_self()) << room->name() << ": a free bed shows its mattress";
                }
            }
            // Spots, anchors, routes and the rest of the root's fields.
            for (std::string_view tag : World::RV_TAGS) {
                // The lookup may fail by throwing or by giving an empty result. The outer macro
                // turns an exception into a failure for this one tag, so the loop still goes on to
                // the remaining tags.
                EXPECT_NO_THROW(EXPECT_FALSE(world->GetRvPlatformWithTag(tag).empty())) << tag;
            }
            ASSERT_TRUE(world->_worldInfo);
            // These are the locations that every stage must fill. Stage 1 adds the opening's start
            // position, and as the test is on the stage number, the dark template needs it too.
            // The full range of anchors is checked only for stage 1's plain template, in the next
            // test.
            std::vector<ELocation> required = {ELocation::PlayerStartPos, ELocation::CameraStartPos, ELocation::Counter,
                                               ELocation::Release_Zone, ELocation::Exit};
            if (stage == 1) {
                required.push_back(ELocation::OpeningStartPos);
            }
            for (ELocation location : required) {
                // Field() gives a pointer to the slot for that location, so the star reads the
                // handle in the slot. What is tested is whether that handle is set, not whether
                // the slot exists.
                EXPECT_TRUE(*world->_worldInfo->Field(location)) << "location " << static_cast<int>(location);
            }
            EXPECT_FALSE(world->_trGuardMoving.empty()) << "a stage needs a guard route";
            for (const World::GuardMoveIofo& route : world->_trGuardMoving) {
                // A route counts only when its root and both its ends are set. One half-filled
                // route fails even if the others are complete.
                EXPECT_TRUE(route.Root && route.Start && route.End);
            }
            EXPECT_TRUE(world->_surface);
            EXPECT_TRUE(world->FollowZone());
            EXPECT_TRUE(world->OBJ_SeatIcon());
            EXPECT_TRUE(world->_guardJailer);
            EXPECT_TRUE(world->_cleanerJailer);
            EXPECT_TRUE(world->_prisonerSpawner._car && world->_prisonerSpawner._spawnTR &&
                        world->_prisonerSpawner._stopTR && world->_prisonerSpawner._finishTR &&
                        world->_prisonerSpawner._spawnPrisonerTR);
        }
    }
}

TEST_F(StageContentTest, StageOneHoldsEveryAnchorFacilityAndFigure)
{
    World* world = StageRoot(Map(1).stage_path);
    ASSERT_NE(world, nullptr);
    // The loop walks the ELocation values by number, from 1 to 18 inclusive, and leaves out 0. A
    // location added after 18 is not covered until the upper bound is raised.
    for (int value = 1; value <= 18; ++value) {
        EXPECT_TRUE(*world->_worldInfo->Field(static_cast<ELocation>(value))) << "anchor " << value;
    }
    std::set<int> ids;
    for (const auto& platform : world->_arrPurchase) {
        ids.insert(platform->Id());
    }
    // Every facility of stage 1's sheets stands on a platform of its own.
    for (Statics::FacilityData* row : DataBase::GetValuesToList<Statics::FacilityData>(DataBase::TYPE_BY::ID)) {
        // Facility rows are chosen by facility_data_group, a different key from the
        // object_data_group that selects the unlock rows. A set holds an id at most once, so the
        // count below tells only present from absent. Duplicate ids are caught by the test above.
        if (row->map_id == Map(1).facility_data_group) {
            EXPECT_EQ(ids.count(row->object_id), 1u) << "facility " << row->object_id;
        }
    }
    EXPECT_TRUE(world->_openingFlowController);
    EXPECT_TRUE(world->_toiletPaperMaker);
    EXPECT_EQ(world->_trGuardMoving.size(), 2u);
    EXPECT_GE(world->_securitySkin.size(), 1u);
    EXPECT_EQ(world->_arrRooms.size(), 6u);
    // Jailer posts employ a jailer wearing its kind's default mesh; the
    // post's model is shown beside it.
    int posts = 0;
    for (const auto& platform : world->_arrPurchase) {
        if (!platform->IsJailerType()) {
            continue;
        }
        ++posts;
        const auto renderers = platform->Building()->ActiveChild();
        // The size is asserted before anything is indexed. Order matters as well: entry 0 must be
        // the jailer's renderer, because the mesh name is read from it below.
        ASSERT_EQ(renderers.size(), 2u) << platform->name();
        // Only posts for the plain Jailer type have their mesh name checked. Posts for other
        // character types are held just to the two renderers and still count towards the total.
        if (platform->Building()->GetCharacterType() == Kavendro::Statics::ECharacterType::Jailer) {
            ASSERT_TRUE(renderers[0]) << platform->name();
            EXPECT_EQ(renderers[0]->shared_mesh->name, "Jailer_Jailer");
        }
    }
    // The total covers every platform that reports itself as a jailer type, so adding or removing
    // such a post in stage 1's layout means changing this number.
    EXPECT_EQ(posts, 9);
}

TEST_F(StageContentTest, TheDarkVariantHasTheSameLayoutAndADarkGround)
{
    const std::string path = Map(1).stage_path;
    engine::GameObject* plain = rt().resources().load_template(path).get();
    engine::GameObject* dark = rt().resources().load_template(path + content::kDarkSuffix).get();
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(dark, nullptr);
    const std::optional<content::StageLayout> layout = content::LoadStageLayout(rt().resources(), 1);
    ASSERT_TRUE(layout);
    // Both templates are walked by the entries of stage 1's layout table, so the comparison covers
    // the objects named there. An object gone from either template ends the test, as its transform
    // could not be read.
    for (const content::LayoutEntry& e : layout->objects) {
        engine::GameObject* a = plain->find(e.name);
        engine::GameObject* b = dark->find(e.name);
        ASSERT_NE(a, nullptr) << e.name;
        ASSERT_NE(b, nullptr) << e.name;
        // The positions are compared exactly, without a tolerance, and relative to the parent
        // object. Height is not compared, so the two variants may differ in y.
        EXPECT_EQ(a->transform().local_position().x, b->transform().local_position().x) << e.name;
        EXPECT_EQ(a->transform().local_position().z, b->transform().local_position().z) << e.name;
    }
    // Each ground's material is told apart by name. This is the one place where the two variants
    // are required to differ.
    EXPECT_EQ(plain->find("Ground")->get<engine::Renderer>()->shared_material()->name, "Ground");
    EXPECT_EQ(dark->find("Ground")->get<engine::Renderer>()->shared_material()->name, "Ground_Dark");
}

TEST_F(StageContentTest, EachLayoutNamesEveryObjectOnceAndKeepsTheZonesApart)
{
    for (int stage = 1; stage <= content::kStageCount; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const std::optional<content::StageLayout> layout = content::LoadStageLayout(rt().resources(), stage);
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->stage, stage);
        // The table carries its own stage number and path. Checking both against the sheets
        // catches a table loaded for one stage that describes another, and the path is then used
        // to load the template below.
        EXPECT_EQ(layout->path, Map(stage).stage_path) << "the layout belongs to the sheets' stage path";
        engine::GameObject* root = rt().resources().load_template(layout->path).get();
        ASSERT_NE(root, nullptr);
        std::set<std::string> names;
        std::vector<const content::LayoutEntry*> zones;
        for (const content::LayoutEntry& e : layout->objects) {
            EXPECT_TRUE(names.insert(e.name).second) << e.name << " twice";
            EXPECT_NE(root->find(e.name), nullptr) << e.name << " is not in the template";
            // Only entries with an id of 0 or more, and pickups, take part in the overlap check.
            // Other entries must still exist and have unique names, but may stand inside one
            // another or inside a zone. The pointers stay valid because layout outlives them and
            // is not changed.
            if (e.id >= 0 || e.kind == "pickup") {
                zones.push_back(&e);
            }
        }
        for (std::size_t i = 0; i < zones.size(); ++i) {
            // Starting at i + 1 compares each pair once and never a zone with itself.
            for (std::size_t j = i + 1; j < zones.size(); ++j) {
                const content::LayoutEntry& a = *zones[i];
                const content::LayoutEntry& b = *zones[j];
                // Zones are treated as upright rectangles on the ground, with pos as the centre.
                // They are apart on an axis when the centres are at least half the summed sizes
                // away from each other. Centres at x = 0 and 4 with widths 3 and 5 give 4 >= 4, so
                // zones that just touch are allowed. Height and rotation play no part.
                const bool apartX = std::abs(a.pos.x - b.pos.x) >= (a.size.x + b.size.x) / 2.0f;
                const bool apartZ = std::abs(a.pos.z - b.pos.z) >= (a.size.z + b.size.z) / 2.0f;
                // Being apart on one axis is enough. Two zones overlap only when they cross on x
                // and on z at once.
                EXPECT_TRUE(apartX || apartZ) << a.name << " overlaps " << b.name;
            }
        }
    }
}

TEST_F(StageContentTest, EveryPathTheStageWorldReachesResolvesToItsType)
{
    // Building variants.
    for (Statics::BuildingData* row : DataBase::GetValuesToList<Statics::BuildingData>(DataBase::TYPE_BY::ID)) {
        // The root and the row's path are joined as they are, with no separator added, so the two
        // strings must fit together by themselves.
        const std::string path = std::string(World::BUILDING_ROOT) + row->prefab_path;
        EXPECT_NE(rt().resources().load_component<Zuzeze::Building::BuildingBase>(path), nullptr) << path;
    }
    // Default jailer meshes of every kind that wears a skin.
    for (int value = 0; value <= 9; ++value) {
        const auto kind = static_cast<Kavendro::Statics::ECharacterType>(value);
        if (kind == Kavendro::Statics::ECharacterType::Player || kind == Kavendro::Statics::ECharacterType::Prisoner) {
            continue;
        }
        const std::string path = std::string(World::DEFAULT_JAILER_PATH) + Zuzeze::Character::CharacterTypeName(kind);
        EXPECT_NE(rt().resources().load<engine::Mesh>(path), nullptr) << path;
    }
    // Every pooled kind has a template carrying the pool interface.
    for (int i = 0; i < Zuzeze::Pool::kEPoolCount; ++i) {
        const std::string path = "ObjectPool/" + std::string(Zuzeze::Pool::EPoolName(static_cast<Zuzeze::Pool::EPool>(i)));
        const engine::Handle<engine::GameObject> prefab = rt().resources().load_template(path);
        ASSERT_TRUE(prefab) << path;
        EXPECT_NE(prefab->get<Zuzeze::Pool::IPool>(), nullptr) << path;
    }
    EXPECT_NE(rt().resources().load_component<Zuzeze::WorldMap::IWorldMap>("Popup/WorldMap"), nullptr);
    // The start-up made the pools without a word.
    for (const engine::LogLine& line : rt().log().lines()) {
        EXPECT_EQ(line.text.find("[PoolManager.Initialize]"), std::string::npos) << line.text;
    }
}

TEST_F(StageContentTest, EveryPilePaysInMoneyOrExperienceByItsFacilityRow)
{
    for (int stage = 1; stage <= content::kStageCount; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        World* world = StageRoot(Map(stage).stage_path);
        ASSERT_NE(world, nullptr);
        // Each stage reads its own group of facility rows, so the same object id may be listed
        // under several groups with different rewards.
        const int group = Map(stage).facility_data_group;
        int piles = 0;
        for (const auto& platform : world->_arrPurchase) {
            for (auto* pile : platform->game_object().get_all_in_children<Zuzeze::Currency::CurrencyPlace>(true)) {
                ++piles;
                // A pile may earn for a building other than the platform it hangs under, and then
                // names it in _childBuildingID. Zero means it has no such building: a pile with 0
                // under platform 1000101 is looked up as 1000101.
                const int id = pile->_childBuildingID != 0 ? pile->_childBuildingID : platform->Id();
                int rewardType = -1;
                for (Statics::FacilityData* row :
                     DataBase::GetValuesToList<Statics::FacilityData>(DataBase::TYPE_BY::ID)) {
                    // Both the group and the object id must match, and the first matching row
                    // decides. When none matches, rewardType keeps its -1, which the check below
                    // reports as a missing row.
                    if (row->map_id == group && row->object_id == id) {
                        rewardType = row->reward_type;
                        break;
                    }
                }
                EXPECT_NE(rewardType, -1) << "the pile of " << id << " has no facility row in group " << group;
                // With no row found, the reward check is skipped, so that one missing row shows up
                // as one failure and not two.
                if (rewardType != -1) {
                    EXPECT_TRUE(rewardType == static_cast<int>(Zuzeze::ECurrnecyType::Money) ||
                                rewardType == static_cast<int>(Zuzeze::ECurrnecyType::EXP))
                        << "the pile of " << id << " pays in reward type " << rewardType;
                }
                EXPECT_FALSE(pile->_defaultPos.empty()) << "the pile of " << id << " has no anchor";
            }
        }
        EXPECT_GE(piles, 1) << "the counter's pile at least";
    }
}

TEST_F(StageContentTest, EveryStageOnePlatformHasThePlaceAndBuildingThePurchaseLoopShows)
{
    World* world = StageRoot(Map(1).stage_path);
    ASSERT_NE(world, nullptr);
    for (const auto& platform : world->_arrPurchase) {
        SCOPED_TRACE(std::to_string(platform->Id()));
        Zuzeze::Purchase::PurchasePlaceBase* place = platform->PurchasePlace();
        ASSERT_NE(place, nullptr);
        EXPECT_TRUE(place->_fillImg && place->_countText && place->_onboardTF) << "gauge, price and guide point";
        EXPECT_TRUE(place->_fillImgSub && place->_unlockCountText) << "the upgrade look";
        // GetGroupID() gives -1 when the sheets hold no group for that id and level. Only
        // platforms that are sold again at level 2 are asked for an upgrade position, and the
        // others may leave it empty.
        if (Statics::UpgradeData::GetGroupID(platform->Id(), 2) != -1) {
            EXPECT_TRUE(place->_upgreadPos) << "a place sold again at level 2 needs its upgrade position";
        }
        EXPECT_TRUE(platform->_purchaseTrakcing);
        EXPECT_TRUE(platform->_platformFootHole && platform->_platformCirFootHole) << "floor marks";
        const auto building = platform->Building();
        ASSERT_TRUE(building);
        EXPECT_TRUE(building->_triggerCollider);
        // An empty list would mean that the building has nothing to switch on once it is paid for.
        EXPECT_FALSE(building->_activeChild.empty()) << "parts to show when built";
    }
    ASSERT_TRUE(world->_counterPlatform);
    EXPECT_EQ(world->_counterPlatform->Id(), 1000101);
}

TEST_F(StageContentTest, EachStageOnePlatformCarriesTheKindItsLayoutNames)
{
    using namespace Zuzeze::Building;
    World* world = StageRoot(Map(1).stage_path);
    ASSERT_NE(world, nullptr);
    const std::optional<content::StageLayout> layout = content::LoadStageLayout(rt().resources(), 1);
    ASSERT_TRUE(layout);
    std::map<int, BuildingPlatform*> byId;
    // A later platform would replace an earlier one with the same id. That cannot hide anything as
    // long as the ids are unique, which the first test checks.
    for (const auto& platform : world->_arrPurchase) byId[platform->Id()] = platform.get();
    std::set<std::string> kinds;
    // The element type is spelled out on purpose. With auto, kind would be a plain character
    // pointer, and the comparisons with "counter" and the rest would compare addresses instead of
    // text.
    for (const std::string kind : {"counter", "cell", "post", "release", "gate", "upgraderoom"}) {
        for (const content::LayoutEntry* e : layout->OfKind(kind)) {
            SCOPED_TRACE(e->name);
            // The count is asked first because operator[] would add an empty entry for an unknown
            // id. A layout entry without a platform then gives null and stops at the assertion.
            BuildingPlatform* platform = byId.count(e->id) != 0 ? byId[e->id] : nullptr;
            ASSERT_NE(platform, nullptr);
            // The kind is noted only after its platform was found, so the size check after the
            // loops proves that each kind has at least one entry with a platform behind it.
            kinds.insert(kind);
            const auto building = platform->Building();
            ASSERT_TRUE(building);
            if (kind == "counter") {
                // The map holds base pointers, so the cast is what tells the classes apart. The
                // layout's kind and the platform's class are set separately, and these branches
                // keep them in step.
                EXPECT_NE(dynamic_cast<CounterPlatform*>(platform), nullptr);
                EXPECT_TRUE(building->game_object().get<Zuzeze::Common::Counter>() != nullptr) << "the desk";
            } else if (kind == "cell") {
                auto* cell = dynamic_cast<RoomPlatform*>(platform);
                ASSERT_NE(cell, nullptr);
                EXPECT_TRUE(building->game_object().get<Zuzeze::Room::Room>() != nullptr) << "the cell";
                EXPECT_TRUE(cell->_eventBlocker) << "the blocker shown during a prison event";
                // The handle is tested again so that a missing blocker fails only the check above
                // and is not read through here.
                EXPECT_FALSE(cell->_eventBlocker && cell->_eventBlocker->active_self()) << "hidden until an event";
                EXPECT_GT(cell->_expandPrisonerMaximum, 0);
            } else if (kind == "post") {
                if (!e->jailer) continue;  // facility staff posts come with their facilities
                auto* post = dynamic_cast<JailerPlatform*>(platform);
                ASSERT_NE(post, nullptr);
                EXPECT_EQ(post->_buildingType, BuildingPlatform::BuildingType::Jailer);
                EXPECT_TRUE(building->game_object().get<Zuzeze::Common::Jailer>() != nullptr) << "the post";
                // A post set to work a desk needs a desk that can work alone.
                if (post->_facility) {
                    EXPECT_TRUE(post->_facility->game_object().get<Zuzeze::Common::IAutomated>() != nullptr);
                }
            } else if (kind == "release") {
                auto* release = dynamic_cast<ReleasePlatform*>(platform);
                ASSERT_NE(release, nullptr);
                EXPECT_TRUE(release->_moneyPlace) << "the desk's pile";
            } else if (kind == "gate") {
                auto* gate = dynamic_cast<NextWorldPlatform*>(platform);
                ASSERT_NE(gate, nullptr);
                // Being the right class is not enough: this must be the very platform that the
                // root hands out as its gate.
                EXPECT_EQ(world->NextWorldPlatform().get(), gate);
                EXPECT_TRUE(gate->_signObj) << "the gate's sign";
                const auto* next = building->game_object().get<Zuzeze::Common::NextStage>();
                ASSERT_NE(next, nullptr) << "the gate's building";
                EXPECT_EQ(next->NextStageLevel(), 2) << "stage 1's gate opens stage 2";
            } else {
                EXPECT_NE(dynamic_cast<UpgradeRoomPlatform*>(platform), nullptr);
            }
        }
    }
    EXPECT_EQ(kinds.size(), 6u) << "stage 1 has every kind";
    // An unknown id makes operator[] give a null pointer. Casting null gives null again, so the
    // assertion below covers both a missing platform and one of the wrong class.
    auto* counterPost = dynamic_cast<JailerPlatform*>(byId[1000152]);
    ASSERT_NE(counterPost, nullptr);
    EXPECT_EQ(counterPost->_facility.get(), world->_counterPlatform->Building().get()) << "the counter's post works its desk";
}

TEST_F(StageContentTest, TheToiletMessIsAPooledMessWithItsTriggerAndGauge)
{
    const std::string path = "ObjectPool/" + std::string(Zuzeze::Pool::EPoolName(Zuzeze::Pool::EPool::PrisonerPoop));
    auto* mess = rt().resources().load_component<Zuzeze::Toilet::PoopItem>(path);
    ASSERT_NE(mess, nullptr) << path << " is still a stand-in";
    EXPECT_TRUE(mess->_imgFill);
    // The warden's and the staff's layers are set separately in the mask, and losing either one
    // would stop that group from being picked up by the mess.
    EXPECT_TRUE(mess->_layerMask.has_layer(content::kPlayableLayer)) << "the warden cleans it";
    EXPECT_TRUE(mess->_layerMask.has_layer(content::kStaffLayer)) << "the cleaners clean it";
    const auto* trigger = mess->game_object().get<engine::BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->is_trigger());
}

TEST_F(StageContentTest, ThePilesAndBillsHaveALookPerStageAndThreeModels)
{
    for (Zuzeze::Pool::EPool kind : {Zuzeze::Pool::EPool::Money, Zuzeze::Pool::EPool::EXP}) {
        const std::string path = "ObjectPool/" + std::string(Zuzeze::Pool::EPoolName(kind));
        auto* object = rt().resources().load_component<Zuzeze::Currency::CurrencyObject>(path);
        ASSERT_NE(object, nullptr) << path;
        // There is one look for each stage, so raising kStageCount calls for another look on both
        // the money and the experience template.
        EXPECT_EQ(object->_gbMoney.size(), static_cast<std::size_t>(content::kStageCount)) << path;
        for (const auto& look : object->_gbMoney) {
            EXPECT_TRUE(look) << path;
        }
    }
    const std::string path = "ObjectPool/" + std::string(Zuzeze::Pool::EPoolName(Zuzeze::Pool::EPool::AcquireableMoney));
    auto* bill = rt().resources().load_component<Zuzeze::Currency::AcquireableMoney>(path);
    ASSERT_NE(bill, nullptr) << path;
    EXPECT_EQ(bill->_mesh_models.size(), 3u);
    EXPECT_TRUE(bill->_colliderBox && bill->_collisionBox && bill->_rigid);
    // Bills lie in heaps: on a layer of their own that does not meet itself,
    // but meets the warden who picks them up.
    EXPECT_EQ(bill->game_object().layer(), content::kMoneyLayer);
    EXPECT_EQ(engine::Layers::layer_to_name(content::kMoneyLayer), "Money");
    EXPECT_FALSE(engine::Layers::collide(content::kMoneyLayer, content::kMoneyLayer));
    EXPECT_TRUE(engine::Layers::collide(content::kMoneyLayer, content::kPlayableLayer));
    // The layer table and the bill's own mask are two separate settings. Both must admit the
    // warden's layer, so each is checked.
    EXPECT_TRUE(bill->_layerMask.has_layer(content::kPlayableLayer));
}

TEST_F(StageContentTest, EveryStageBuildsHeadlessWithItsCarLoopWaitingForTheCounter)
{
    ASSERT_TRUE(game_started());
    for (int stage : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        // The game starts in stage 1, so only the later stages are reached by a click on the world
        // map.
        if (stage != 1) {
            WorldMap().OnClickFloor(stage);
            run_for(1.1);  // the transition's show clip, the switch, the hide clip
        }
        // Lets the stage settle before its bake, car loop and surface are looked at. It also gives
        // the spawner fifteen seconds in which it must stay silent, which the journal counts after
        // the loop rely on.
        run_for(15.0);
        World* world = Zuzeze::WorldManager::Instance().CurrentWorld();
        ASSERT_NE(world, nullptr);
        EXPECT_EQ(world->name(), Map(stage).stage_path);
        EXPECT_TRUE(Zuzeze::WorldManager::Instance().IsBaked());
        EXPECT_TRUE(world->CoSpawn().running()) << "the car loop waits for the counter";
        EXPECT_TRUE(world->_surface->is_built());
        // A platform left over from the stage before would make this map larger than the list, and
        // one that did not register would make it smaller.
        EXPECT_EQ(Zuzeze::WorldManager::Instance().PlatformHash().size(), world->_arrPurchase.size());
    }
    // A running loop alone does not prove that it is waiting. Together with zero calls to Init and
    // Spawn it does: the loop has not ended, yet no car has come. The test never resets the
    // journal, so one check here covers all five stages.
    EXPECT_EQ(Kavendro::Util::CallJournal::Count("PrisonerSpawner.Init"), 0);
    EXPECT_EQ(Kavendro::Util::CallJournal::Count("PrisonerSpawner.Spawn"), 0);
    EXPECT_EQ(rt().log().count(engine::LogType::Error), 0u);
    EXPECT_EQ(rt().log().count(engine::LogType::Exception), 0u);
}

TEST_F(StageContentTest, TheCanteenOfEveryStageOpensWithItsTablesKitchenAndNeed)
{
    using Zuzeze::Common::ForFacility::EFacility;
    using Zuzeze::Common::ForFacility::FacilityManager;
    using Zuzeze::Common::ForFacility::FacilityPlatform;
    using Zuzeze::Common::ForFacility::FoodFacility;
    using Zuzeze::Prisoner::EPrisonerCondition;
    ASSERT_TRUE(game_started());
    for (int stage : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        if (stage != 1) {
            WorldMap().OnClickFloor(stage);
            run_for(1.1);  // the transition's show clip, the switch, the hide clip
        }
        run_for(15.0);
        // The canteen has the same number, 500, in every stage, and the stage's object group
        // stands in front of it. A group of 1000 would give 1000500.
        const int id = Map(stage).object_data_group * 1000 + 500;
        auto* platform = dynamic_cast<FacilityPlatform*>(Zuzeze::WorldManager::Instance().GetPlatform(id));
        ASSERT_NE(platform, nullptr) << "the canteen's platform " << id;
        EXPECT_EQ(platform->_facilityType, EFacility::Restaurant);
        auto* canteen = dynamic_cast<FoodFacility*>(platform->Building().get());
        ASSERT_NE(canteen, nullptr);
        // The building and its trigger each store the need they serve, and the two must agree.
        EXPECT_EQ(canteen->_recoveryTypeBuilding, EPrisonerCondition::Hungry);
        ASSERT_TRUE(canteen->_statusCollider);
        EXPECT_EQ(canteen->_statusCollider->_condition, EPrisonerCondition::Hungry);
        EXPECT_TRUE(canteen->_waitingLine);
        ASSERT_TRUE(canteen->_stackPlace);
        EXPECT_GT(canteen->_stackPlace->MaxCount(), 0);
        EXPECT_TRUE(canteen->_item);
        EXPECT_TRUE(canteen->WayPoint());
        ASSERT_EQ(canteen->_tables.size(), 2u);
        ASSERT_EQ(platform->_childTables.size(), 2u);
        EXPECT_TRUE(platform->_moneyPlace);

        // Shown and built as a purchase builds it: the need registers, the
        // tables open with the sheet's service time and the kitchen starts.
        platform->game_object().set_active(true);
        platform->InitBuilding();
        run_for(1.0);
        EXPECT_EQ(FacilityManager::GetFacilityID(EFacility::Restaurant), id);
        // The manager's state is static and shared by all stages. A count of 1 in each round shows
        // that the switch dropped the canteen opened before. Otherwise the second stage would
        // already count 2.
        EXPECT_EQ(FacilityManager::OpendFacilityCount(), 1);
        for (const auto& table : canteen->_tables) {
            EXPECT_TRUE(table->IsOpendTable());
            // The expected service time is written out here, so a change of that value in the
            // sheets has to be made here too.
            EXPECT_FLOAT_EQ(table->ActionDelay(), 6.0f);
            EXPECT_EQ(table->Places().size(), 2u);
            EXPECT_EQ(table->MoneyPlace(), platform->_moneyPlace) << "the tables pay into the canteen's pile";
        }
        // Time for two items and a small margin. The second run just above also counts, so the
        // kitchen has had 1.1 seconds more than two periods, and the exact count of 2 holds only
        // while _spawnTime is longer than that. With 3 seconds, items come at 3 and 6, the run
        // ends at 7.1, and the third would come at 9.
        run_for(canteen->_spawnTime * 2.0 + 0.1);
        EXPECT_EQ(canteen->_stackPlace->CurrentCount(), 2) << "the kitchen cooks";
        EXPECT_EQ(FacilityManager::GetFacilityCondition(), EPrisonerCondition::Hungry) << "the first need after opening";
    }
    EXPECT_EQ(rt().log().count(engine::LogType::Error), 0u);
    EXPECT_EQ(rt().log().count(engine::LogType::Exception), 0u);
}

TEST_F(StageContentTest, StageOnesReleaseDeskHasItsPartsAndItsPostMakesItAutomatic)
{
    using Zuzeze::Common::ReleaseZone;
    using Zuzeze::Prisoner::EPrisonerCondition;
    ASSERT_TRUE(game_started());
    run_for(1.0);
    // The release desk is number 102 in the stage's object group, and the post that works it, used
    // further down, is number 151.
    const int id = Map(1).object_data_group * 1000 + 102;
    auto* platform = Zuzeze::WorldManager::Instance().GetPlatform(id);
    ASSERT_NE(platform, nullptr) << "the release desk's platform " << id;
    auto* desk = dynamic_cast<ReleaseZone*>(platform->Building().get());
    ASSERT_NE(desk, nullptr);
    ASSERT_TRUE(desk->_statusTrigger);
    EXPECT_EQ(desk->_statusTrigger->_condition, EPrisonerCondition::Release);
    EXPECT_TRUE(desk->_waitingLine);
    ASSERT_TRUE(desk->_expPlace);
    EXPECT_TRUE(desk->_animTable);
    EXPECT_TRUE(desk->TR_Indicator());
    ASSERT_TRUE(desk->OBJ_IndicatorArrow());
    EXPECT_FALSE(desk->OBJ_IndicatorArrow()->active_self());

    platform->game_object().set_active(true);
    platform->InitBuilding();
    run_for(1.0);
    // The helper must give back this very desk, which shows that building it made it the one in
    // use for prisoners.
    EXPECT_EQ(Zuzeze::Prisoner::PrisonerHelper::ReleaseZone().get(), desk);
    // Checked before the post is built. Without this line a desk that was automatic from the start
    // would also pass the final check, and the post's effect would go unproven.
    EXPECT_FALSE(desk->IsAutomatic());

    auto* post = dynamic_cast<Zuzeze::Building::JailerPlatform*>(
        Zuzeze::WorldManager::Instance().GetPlatform(Map(1).object_data_group * 1000 + 151));
    ASSERT_NE(post, nullptr);
    // This link is set in the template. It ties the post to the desk, whose state is read again
    // after the post is built.
    EXPECT_EQ(post->_facility.get(), desk) << "the desk's post works it";
    post->game_object().set_active(true);
    post->InitBuilding();
    run_for(1.0);
    EXPECT_TRUE(desk->IsAutomatic());
    EXPECT_EQ(rt().log().count(engine::LogType::Error), 0u);
}

TEST_F(StageContentTest, EveryReleaseDeskCarriesItsStampMarksAndPictureAndItsJailerSits)
{
    using Zuzeze::Common::ReleaseZone;
    for (int stage = 1; stage <= content::kStageCount; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        World* world = StageRoot(Map(stage).stage_path);
        ASSERT_NE(world, nullptr);
        const auto desks = world->game_object().get_all_in_children<ReleaseZone>(true);
        ASSERT_EQ(desks.size(), 1u);
        const ReleaseZone& desk = *desks.front();
        ASSERT_TRUE(desk._animTable);
        // The stamp and the animation marks are looked up on the animator's own object, not among
        // its children, so they have to sit beside the animator.
        const engine::GameObject& table = desk._animTable->game_object();
        EXPECT_NE(table.get<Zuzeze::Common::ReleaseZoneStamp>(), nullptr);
        const auto* marks = table.get<Zuzeze::Common::ReleaseAnimationEvent>();
        ASSERT_NE(marks, nullptr);
        EXPECT_TRUE(marks->_startTR);
        EXPECT_FALSE(marks->_sprites.empty());
        ASSERT_NE(desk._animTable->controller(), nullptr);
        // The code drives the table by this parameter name, so the controller must define a
        // parameter spelled the same way.
        EXPECT_NE(desk._animTable->controller()->find_parameter(ReleaseZone::ANIM_TABLE), nullptr);
        ASSERT_TRUE(desk.Thumnail()) << "the desk's picture for the HUD indicator";
        EXPECT_EQ(desk.Thumnail()->name, "icon_Out");
        int deskPosts = 0;
        for (const auto& platform : world->_arrPurchase) {
            // The post is found by its object name. If it were renamed in the layout, no platform
            // would match, and stage 1 would fail on the count below rather than pass unchecked.
            if (platform->name() != "ReleaseStaff") continue;
            ++deskPosts;
            const auto* pose = platform->Building()->game_object().get_in_children<Zuzeze::Jailer::JailerSetAniState>(true);
            ASSERT_NE(pose, nullptr) << "the desk's jailer takes a pose";
            EXPECT_EQ(pose->_type, Zuzeze::Jailer::JailerSetAniState::EAnimationType::Sit);
            EXPECT_TRUE(pose->_animator);
        }
        // The count also guards the loop above, whose checks would not run at all if nothing
        // matched.
        EXPECT_EQ(deskPosts, stage == 1 ? 1 : 0) << "only stage 1's layout has the desk's post";
    }
}

}  // namespace
