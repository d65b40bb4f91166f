// Stage 1's hospital and its facility workers as the stage template builds
// them: the hospital's beds with their lying spots and nurse points, opened
// with the hospital, and the cook's and the doctor's posts, each a post
// whose worker belongs to its facility and starts at its home spot there;
// and stage 1's second canteen, which serves on the first one's facility row.

#include <gtest/gtest.h>

#include <string>

#include "data/DataBase.h"
#include "data/sheets/UnlockSeqData.h"
#include "data/sheets/UpgradeData.h"
#include "engine/Engine.h"
#include "game/characters/staff/HospitalStaff.h"
#include "game/characters/staff/RestaurantStaff.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/FacilityPlatform.h"
#include "game/facilities/FoodFacility.h"
#include "game/facilities/HospitalSeat.h"
#include "game/facilities/JailerPost.h"
#include "game/facilities/PrisonerStatusTrigger.h"
#include "game/facilities/RestaurantSeat.h"
#include "game/facilities/WatingLine.h"
#include "game/facilities/UseFacility.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "game/world/currency/CurrencyPlace.h"
#include "game/world/platform/BuildingPlatform.h"
#include "game/world/stack/StackPlace.h"
#include "settings/LayerNames.h"
#include "support/game/GameTest.h"
#include "world/StageLayout.h"

namespace {

using engine::Handle;
using Kavendro::Statics::ECharacterType;
using Zuzeze::Common::ForFacility::FacilityPlatform;
using Zuzeze::Common::ForFacility::FoodFacility;
using Zuzeze::Common::ForFacility::UseFacility;

// Loads stage 1's world template before each test and offers lookups by platform id. The first two
// tests read that template only; the last one reads it first and then repeats the purchase in the
// running game, where the platforms come from WorldManager instead.
class CareContentTest : public testsupport::GameTest {
protected:
    // A fatal failure here keeps the test body from running, so the tests use world without
    // checking it again.
    void SetUp() override
    {
        rt();
        world = rt().resources().load_component<Zuzeze::World>("World/Stage_1");
        ASSERT_NE(world, nullptr);
    }

    // Searches the purchase platforms in order and returns a pointer that the caller does not own,
    // or null when no platform carries the id.
    [[nodiscard]] Zuzeze::Building::BuildingPlatform* Platform(int id) const
    {
        for (const auto& platform : world->_arrPurchase) {
            if (platform->Id() == id) return platform.get();
        }
        return nullptr;
    }

    // Gives null in three cases: no platform with this id, a platform without a building, or a
    // building of another class. One assertion at the caller therefore covers presence and kind
    // together.
    template <class T>
    [[nodiscard]] T* BuildingOf(int id) const
    {
        auto* platform = Platform(id);
        return platform != nullptr && platform->Building() ? dynamic_cast<T*>(platform->Building().get()) : nullptr;
    }

    /// `spot` lies within the facility building's object.
    static bool Inside(const engine::GameObject& spot, const engine::GameObject& building)
    {
        // Climbs from the spot itself up to the root, so the building's own object also counts as
        // inside, and a spot in another branch ends at a null parent.
        for (const engine::GameObject* p = &spot; p != nullptr; p = p->parent()) {
            if (p == &building) return true;
        }
        return false;
    }

    Zuzeze::World* world = nullptr;
};

TEST_F(CareContentTest, TheHospitalHasThreeBedsWithNursePointsOpenedWithIt)
{
    // The cast also yields null when Platform() finds nothing, so the assertion covers a missing
    // platform as well as one of another kind.
    auto* platform = dynamic_cast<FacilityPlatform*>(Platform(1000700));
    ASSERT_NE(platform, nullptr) << "the hospital stands on a facility platform";
    EXPECT_EQ(platform->_facilityType, Zuzeze::Common::ForFacility::EFacility::Hospital);
    auto* hospital = BuildingOf<UseFacility>(1000700);
    ASSERT_NE(hospital, nullptr);
    EXPECT_EQ(hospital->_recoveryTypeBuilding, Zuzeze::Prisoner::EPrisonerCondition::Sick);
    EXPECT_TRUE(hospital->_statusCollider);
    EXPECT_TRUE(hospital->_waitingLine);
    // Both lists are asserted to hold 3 entries because the loop uses one index for the bed and
    // for its child table.
    ASSERT_EQ(hospital->_tables.size(), 3u);
    ASSERT_EQ(platform->_childTables.size(), 3u);
    for (std::size_t b = 0; b < hospital->_tables.size(); ++b) {
        const auto& bed = hospital->_tables[b];
        EXPECT_TRUE(bed->_seatTR) << "bed " << b;
        EXPECT_TRUE(bed->NursePoint()) << "bed " << b;
        EXPECT_TRUE(bed->MoneyPlace()) << "bed " << b;
        // Only the distance is tested, so the nurse point may lie on any side of the bed, but more
        // than 0.5 away from the lying spot.
        EXPECT_GT((bed->NursePoint()->transform().position() - bed->Spot()->transform().position()).magnitude(), 0.5f)
            << "the doctor stands beside the patient, bed " << b;
        // The two checks belong together: the child table is marked to open along with the
        // facility, and in the template, where nothing has been bought, the bed is still closed.
        EXPECT_TRUE(platform->_childTables[b]->_openWithFacility) << "bed " << b;
        EXPECT_FALSE(bed->IsOpendTable()) << "closed until the hospital is built";
    }
}

TEST_F(CareContentTest, TheChefAndDoctorPostsEmployTheirFacilitysWorker)
{
    // Both facilities are fetched first because the workers below are compared with these very
    // objects.
    auto* canteen = BuildingOf<FoodFacility>(1000500);
    auto* hospital = BuildingOf<UseFacility>(1000700);
    ASSERT_NE(canteen, nullptr);
    ASSERT_NE(hospital, nullptr);
    EXPECT_FALSE(canteen->_stackPlace->_layerMask.has_layer(content::kStaffLayer))
        << "the counter pile hands dishes to the warden only; the cook takes its own";

    auto* chefPost = BuildingOf<Zuzeze::Common::Jailer>(1000551);
    ASSERT_NE(chefPost, nullptr) << "the chef's post is a post";
    EXPECT_EQ(chefPost->GetCharacterType(), ECharacterType::RestaurantStaff);
    auto* cook = chefPost->game_object().get_in_children<Zuzeze::FacilityStaff::RestaurantStaff>(true);
    ASSERT_NE(cook, nullptr);
    // Compares addresses, so a cook tied to some other canteen, such as the second one of this
    // stage, would fail.
    EXPECT_EQ(cook->Facility(), canteen);
    // Both spots are dereferenced in the distance checks that follow, hence the fatal assertions.
    ASSERT_TRUE(cook->_spawnTr);
    ASSERT_TRUE(cook->_itemPickPos);
    EXPECT_TRUE(Inside(*cook->_spawnTr, canteen->game_object()));
    // Positions are compared with a small tolerance, since float results need not match to the
    // last digit.
    EXPECT_LT((cook->transform().position() - cook->_spawnTr->transform().position()).magnitude(), 0.01f)
        << "it starts at home";
    EXPECT_LT((cook->_itemPickPos->transform().position() - canteen->_stackPlace->transform().position()).magnitude(), 2.0f)
        << "it picks by the counter pile";

    auto* doctorPost = BuildingOf<Zuzeze::Common::Jailer>(1000751);
    ASSERT_NE(doctorPost, nullptr) << "the doctor's post is a post";
    EXPECT_EQ(doctorPost->GetCharacterType(), ECharacterType::Doctor);
    auto* doctor = doctorPost->game_object().get_in_children<Zuzeze::FacilityStaff::HospitalStaff>(true);
    ASSERT_NE(doctor, nullptr);
    EXPECT_EQ(doctor->Facility(), hospital);
    ASSERT_TRUE(doctor->_spawnTr);
    EXPECT_TRUE(Inside(*doctor->_spawnTr, hospital->game_object()));

    // The two workers have different classes, and a braced list in a range-for needs one element
    // type, so both are cast to their common base. The checks inside apply to each.
    for (Zuzeze::FacilityStaff::StaffBase* staff : {static_cast<Zuzeze::FacilityStaff::StaffBase*>(cook),
                                                    static_cast<Zuzeze::FacilityStaff::StaffBase*>(doctor)}) {
        // This is the same layer that the canteen's counter pile must leave out of its mask, as
        // asserted above.
        EXPECT_EQ(staff->game_object().layer(), content::kStaffLayer) << "tables see it";
        EXPECT_TRUE(staff->Agent());
        ASSERT_TRUE(staff->StaffAnimator());
        EXPECT_TRUE(staff->StaffAnimator()->has_parameter("IsMove"));
        EXPECT_TRUE(staff->StaffAnimator()->has_parameter("IsOn"));
    }
}

// Stage 1's second canteen (1000501): its unlock row stands just before the
// gate, which stays the stage's last purchase, priced between the two; its
// platform has its own place on the plan and a working canteen on it. The
// stage's facility rows hold one per kind, so it serves on the first
// canteen's: built after it, it adds the canteen's weight to the draw again,
// its tables time and pay by that row into its own pile, and the kind stays
// registered under the first, all without an error line.
TEST_F(CareContentTest, StageOnesSecondCanteenIsBoughtAndServesOnTheFirstCanteensRow)
{
    using Kavendro::Statics::DataBase;
    using Kavendro::Statics::UnlockSeqData;
    using Kavendro::Statics::UpgradeData;
    using Zuzeze::Common::ForFacility::EFacility;
    using Zuzeze::Common::ForFacility::FacilityManager;
    // The two canteens have separate platform ids, but kCanteen is also the facility row that both
    // of them use; the checks below keep id and row apart.
    constexpr int kCanteen = 1000500;
    constexpr int kSecond = 1000501;
    constexpr int kGate = 1000105;

    // Unlock rows are keyed by the group id derived from a building id, not by the building id
    // itself.
    const UnlockSeqData* row = DataBase::Get<UnlockSeqData>(UpgradeData::GetGroupID(kSecond));
    const UnlockSeqData* gate = DataBase::Get<UnlockSeqData>(UpgradeData::GetGroupID(kGate));
    ASSERT_NE(row, nullptr) << "the second canteen has its unlock row";
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(row->map_id, 1000);
    EXPECT_EQ(gate->seq_idx, row->seq_idx + 1) << "just before the gate";
    // The row before is found by its id, one less than this one, while the place in the stage's
    // order is read from seq_idx.
    const UnlockSeqData* before = DataBase::Get<UnlockSeqData>(row->id - 1);
    ASSERT_NE(before, nullptr);
    // Both comparisons are strict, so a price equal to either neighbour's would fail.
    EXPECT_GT(row->unlock_cost, before->unlock_cost);
    EXPECT_LT(row->unlock_cost, gate->unlock_cost);
    // Walks the whole sheet and skips rows of other maps. The gate's own row is among those
    // compared, which is why equality is allowed.
    for (const std::int32_t id : DataBase::GetIds<UnlockSeqData>()) {
        const UnlockSeqData* other = DataBase::Get<UnlockSeqData>(id);
        if (other->map_id == 1000) {
            EXPECT_LE(other->seq_idx, gate->seq_idx) << "the gate is stage 1's last row";
        }
    }

    // The argument 1 is the stage. The result is optional and has to be tested before Find() is
    // called on it.
    const std::optional<content::StageLayout> layout = content::LoadStageLayout(rt().resources(), 1);
    ASSERT_TRUE(layout);
    const content::LayoutEntry* entry = layout->Find("Platforms/Canteen_2");
    ASSERT_NE(entry, nullptr);
    // The id and the row differ on purpose: the entry is bought as 1000501 but reads its facility
    // data from 1000500. RowID() repeats the same split on the platform below.
    EXPECT_EQ(entry->id, kSecond);
    EXPECT_EQ(entry->row, kCanteen);
    EXPECT_TRUE(entry->place.has_value()) << "its purchase place";

    auto* platform = dynamic_cast<FacilityPlatform*>(Platform(kSecond));
    ASSERT_NE(platform, nullptr) << "a facility platform";
    EXPECT_EQ(platform->_facilityType, EFacility::Restaurant);
    EXPECT_EQ(platform->RowID(), kCanteen);
    EXPECT_TRUE(platform->PurchasePlace());
    auto* second = BuildingOf<FoodFacility>(kSecond);
    ASSERT_NE(second, nullptr) << "a canteen stands on it";
    // Rules out that both ids lead to one and the same building object.
    EXPECT_NE(second, BuildingOf<FoodFacility>(kCanteen));
    EXPECT_EQ(second->_recoveryTypeBuilding, Zuzeze::Prisoner::EPrisonerCondition::Hungry);
    ASSERT_TRUE(second->_statusCollider);
    // The collider has to name the same condition as the building it belongs to.
    EXPECT_EQ(second->_statusCollider->_condition, Zuzeze::Prisoner::EPrisonerCondition::Hungry);
    EXPECT_TRUE(second->_stackPlace && second->_item && second->WayPoint());
    ASSERT_EQ(platform->_childTables.size(), 2u);
    ASSERT_TRUE(platform->_moneyPlace);
    EXPECT_EQ(platform->_moneyPlace->_childBuildingID, kCanteen) << "its pile pays by the first canteen's row";

    // Both bought, in the stage's order, in the running game.
    run_to_game();
    // From here on the platforms are those of the running world, not of the template in world,
    // because building them changes state.
    auto& worlds = Zuzeze::WorldManager::Instance();
    auto* first = dynamic_cast<FacilityPlatform*>(worlds.GetPlatform(kCanteen));
    auto* built = dynamic_cast<FacilityPlatform*>(worlds.GetPlatform(kSecond));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(built, nullptr);
    // The order matters: the first canteen is built before the second, and the check on
    // GetFacilityID() below expects the kind to be registered under the first. Each object is made
    // active before its building is initialised.
    for (FacilityPlatform* each : {first, built}) {
        each->game_object().set_active(true);
        each->InitBuilding();
    }
    run_for(1.0);
    EXPECT_EQ(FacilityManager::GetFacilityID(EFacility::Restaurant), kCanteen);
    EXPECT_EQ(FacilityManager::OpendFacilityCount(), 2);
    // The inner parentheses keep the macro from reading the comma between the two weights as
    // another argument. Both entries are 40 because both platforms use one row.
    EXPECT_EQ(FacilityManager::FacilityWeightList(), (std::vector<std::int32_t>{40, 40})) << "one weight per opening";
    auto* canteen = dynamic_cast<FoodFacility*>(built->Building().get());
    // The building is taken from the running platform; the earlier pointer named second belongs to
    // the template and was not built.
    ASSERT_NE(canteen, nullptr);
    for (const auto& table : canteen->_tables) {
        EXPECT_TRUE(table->IsOpendTable());
        EXPECT_FLOAT_EQ(table->ActionDelay(), 6.0f) << "the canteen row's service time";
        EXPECT_EQ(table->MoneyPlace(), built->_moneyPlace);
    }
    // Waits for two spawn intervals and a small margin: a spawn time of 3 seconds would give 6.1,
    // so that the second dish is not missed by a rounding step.
    run_for(canteen->_spawnTime * 2.0 + 0.1);
    EXPECT_EQ(canteen->_stackPlace->CurrentCount(), 2) << "its kitchen cooks";
    // The amount is read before the payment so that the check measures the difference; a pile
    // holding 12 would have to show 18 afterwards.
    const int lying = built->_moneyPlace->TotalCurrency();
    canteen->_tables.front()->Pay(Zuzeze::Prisoner::EPrisonerType::Common);
    EXPECT_EQ(built->_moneyPlace->TotalCurrency(), lying + 6) << "a meal pays the canteen row's reward";
    EXPECT_TRUE(built->_moneyPlace->HostCurrency()) << "its pile takes money";
    // Collected last so that lines logged during building, cooking and paying are included; the
    // first one is printed to show where to start.
    const auto errors = rt().log().lines_of(engine::LogType::Error);
    EXPECT_TRUE(errors.empty()) << errors.size() << " error lines, the first: " << (errors.empty() ? "" : errors.front());
}

}  // namespace
