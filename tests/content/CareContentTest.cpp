// Stage 1's hospital and its facility workers as the stage template builds
// them: the hospital's beds with their lying spots and nurse points, opened
// with the hospital, and the cook's and the doctor's posts, each a post
// whose worker belongs to its facility and starts at its home spot there.

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "game/characters/staff/HospitalStaff.h"
#include "game/characters/staff/RestaurantStaff.h"
#include "game/facilities/FacilityPlatform.h"
#include "game/facilities/FoodFacility.h"
#include "game/facilities/HospitalSeat.h"
#include "game/facilities/JailerPost.h"
#include "game/facilities/PrisonerStatusTrigger.h"
#include "game/facilities/WatingLine.h"
#include "game/facilities/UseFacility.h"
#include "game/world/World.h"
#include "game/world/platform/BuildingPlatform.h"
#include "game/world/stack/StackPlace.h"
#include "settings/LayerNames.h"
#include "support/game/GameTest.h"

namespace {

using engine::Handle;
using Kavendro::Statics::ECharacterType;
using Zuzeze::Common::ForFacility::FacilityPlatform;
using Zuzeze::Common::ForFacility::FoodFacility;
using Zuzeze::Common::ForFacility::UseFacility;

class CareContentTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        rt();
        world = rt().resources().load_component<Zuzeze::World>("World/Stage_1");
        ASSERT_NE(world, nullptr);
    }

    [[nodiscard]] Zuzeze::Building::BuildingPlatform* Platform(int id) const
    {
        for (const auto& platform : world->_arrPurchase) {
            if (platform->Id() == id) return platform.get();
        }
        return nullptr;
    }

    template <class T>
    [[nodiscard]] T* BuildingOf(int id) const
    {
        auto* platform = Platform(id);
        return platform != nullptr && platform->Building() ? dynamic_cast<T*>(platform->Building().get()) : nullptr;
    }

    /// `spot` lies within the facility building's object.
    static bool Inside(const engine::GameObject& spot, const engine::GameObject& building)
    {
        for (const engine::GameObject* p = &spot; p != nullptr; p = p->parent()) {
            if (p == &building) return true;
        }
        return false;
    }

    Zuzeze::World* world = nullptr;
};

TEST_F(CareContentTest, TheHospitalHasThreeBedsWithNursePointsOpenedWithIt)
{
    auto* platform = dynamic_cast<FacilityPlatform*>(Platform(1000700));
    ASSERT_NE(platform, nullptr) << "the hospital stands on a facility platform";
    EXPECT_EQ(platform->_facilityType, Zuzeze::Common::ForFacility::EFacility::Hospital);
    auto* hospital = BuildingOf<UseFacility>(1000700);
    ASSERT_NE(hospital, nullptr);
    EXPECT_EQ(hospital->_recoveryTypeBuilding, Zuzeze::Prisoner::EPrisonerCondition::Sick);
    EXPECT_TRUE(hospital->_statusCollider);
    EXPECT_TRUE(hospital->_waitingLine);
    ASSERT_EQ(hospital->_tables.size(), 3u);
    ASSERT_EQ(platform->_childTables.size(), 3u);
    for (std::size_t b = 0; b < hospital->_tables.size(); ++b) {
        const auto& bed = hospital->_tables[b];
        EXPECT_TRUE(bed->_seatTR) << "bed " << b;
        EXPECT_TRUE(bed->NursePoint()) << "bed " << b;
        EXPECT_TRUE(bed->MoneyPlace()) << "bed " << b;
        EXPECT_GT((bed->NursePoint()->transform().position() - bed->Spot()->transform().position()).magnitude(), 0.5f)
            << "the doctor stands beside the patient, bed " << b;
        EXPECT_TRUE(platform->_childTables[b]->_openWithFacility) << "bed " << b;
        EXPECT_FALSE(bed->IsOpendTable()) << "closed until the hospital is built";
    }
}

TEST_F(CareContentTest, TheChefAndDoctorPostsEmployTheirFacilitysWorker)
{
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
    EXPECT_EQ(cook->Facility(), canteen);
    ASSERT_TRUE(cook->_spawnTr);
    ASSERT_TRUE(cook->_itemPickPos);
    EXPECT_TRUE(Inside(*cook->_spawnTr, canteen->game_object()));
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

    for (Zuzeze::FacilityStaff::StaffBase* staff : {static_cast<Zuzeze::FacilityStaff::StaffBase*>(cook),
                                                    static_cast<Zuzeze::FacilityStaff::StaffBase*>(doctor)}) {
        EXPECT_EQ(staff->game_object().layer(), content::kStaffLayer) << "tables see it";
        EXPECT_TRUE(staff->Agent());
        ASSERT_TRUE(staff->StaffAnimator());
        EXPECT_TRUE(staff->StaffAnimator()->has_parameter("IsMove"));
        EXPECT_TRUE(staff->StaffAnimator()->has_parameter("IsOn"));
    }
}

}  // namespace
