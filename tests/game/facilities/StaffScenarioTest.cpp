// Stage 1 with the user level at 5: the warden buys the road to the
// hospital (counter, two cells, release desk, canteen and its cook's post,
// mine, playground, hospital and its doctor's post), paying from a stage
// purse set up in the save. With hungry prisoners saved at the canteen and
// sick ones at the hospital, the game comes back from a restart and the
// warden stands still: the cook carries dishes from the counter pile to the
// tables, the diners eat, and the doctor walks between the taken beds and
// treats there while the patients heal.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "framework/util/CallJournal.h"
#include "game/characters/states/PrisonerStateSick.h"
#include "game/world/WorldManager.h"
#include "game/ui/PopupManager.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/staff/HospitalStaff.h"
#include "game/characters/staff/RestaurantStaff.h"
#include "game/facilities/FoodFacility.h"
#include "game/facilities/HospitalSeat.h"
#include "game/facilities/RestaurantSeat.h"
#include "game/facilities/StageOneScenario.h"
#include "game/facilities/UseFacility.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Zuzeze::Common::ForFacility::FoodFacility;
using Zuzeze::Common::ForFacility::UseFacility;
using Zuzeze::FacilityStaff::HospitalStaff;
using Zuzeze::FacilityStaff::RestaurantStaff;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::PrisonerBase;

constexpr int kReleaseDesk = 1000102;
constexpr int kSecondCell = 1000302;
constexpr int kCanteen = 1000500;
constexpr int kChef = 1000551;
constexpr int kMine = 1000400;
constexpr int kPlayground = 1000600;
constexpr int kHospital = 1000700;
constexpr int kDoctor = 1000751;

class StaffScenarioTest : public scenario::StageOneScenario {
protected:
    StaffScenarioTest() { user_level = 5; }

    template <class T>
    [[nodiscard]] static Handle<T> BuildingOf(int id)
    {
        auto* platform = Platform(id);
        return platform != nullptr && platform->Building() ? platform->Building()->self<T>() : Handle<T>{};
    }

    template <class T>
    [[nodiscard]] static Handle<T> StaffOf(int id)
    {
        auto* platform = Platform(id);
        if (platform == nullptr || !platform->Building()) return {};
        auto* staff = platform->Building()->game_object().get_in_children<T>(true);
        return staff != nullptr ? staff->template self<T>() : Handle<T>{};
    }

    /// Sets the saved prisoners of platform `id` in the inner record's text
    /// to `count` of `need`.
    static void PlantPrisoners(std::string& inner, int id, EPrisonerCondition need, int count)
    {
        const std::string key = "\"" + std::to_string(id) + "\":{\"currency_amount\":\"0\", \"dic_prisoners\":{}";
        const std::size_t at = inner.find(key);
        ASSERT_NE(at, std::string::npos) << id << " in " << inner;
        inner.replace(at, key.size(),
                      "\"" + std::to_string(id) + "\":{\"currency_amount\":\"0\", \"dic_prisoners\":{\"" +
                          std::to_string(static_cast<int>(need)) + "\":\"" + std::to_string(count) + "\"}");
    }

    /// Buys the road to the hospital, then plants two hungry prisoners at
    /// the canteen and two sick ones at the hospital in the save, kills the
    /// game and starts it again on it.
    void BuyTheRoadAndRestartWithPatients()
    {
        Zuzeze::Data::UserStageData::ChangeMoney(5000);
        for (int id : {kCounter, kFirstCell, kReleaseDesk, kSecondCell, kCanteen, kChef, kMine, kPlayground, kHospital,
                       kDoctor}) {
            Pay(id);
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(BuildingOf<UseFacility>(kHospital)) << "the hospital stands";
        ASSERT_TRUE(StaffOf<HospitalStaff>(kDoctor)) << "the doctor's post employs the doctor";
        ASSERT_TRUE(StaffOf<RestaurantStaff>(kChef)) << "the chef's post employs the cook";
        EXPECT_FALSE(logged_fragment("컴포넌트가 존재하지 않습니다.")) << "both posts are posts";

        // The save as a device would hold it with two hungry prisoners at the
        // canteen and two sick ones at the hospital; the game is killed and
        // started again on it.
        std::optional<std::string> inner = saved_text("WorldInnerData_1");
        ASSERT_TRUE(inner);
        PlantPrisoners(*inner, kCanteen, EPrisonerCondition::Hungry, 2);
        PlantPrisoners(*inner, kHospital, EPrisonerCondition::Sick, 2);
        {
            std::ofstream out(data_dir() + "/WorldInnerData_1", std::ios::binary | std::ios::trunc);
            out << *inner;
        }
        restart();
        ASSERT_TRUE(game_started());
    }

    /// Walks onto the platform's purchase place until it is bought.
    void Pay(int id)
    {
        Zuzeze::Building::BuildingPlatform* platform = Platform(id);
        ASSERT_NE(platform, nullptr) << "platform " << id;
        ASSERT_TRUE(RunUntil([platform] { return platform->game_object().active_in_hierarchy(); }, 10.0))
            << "platform " << id << " opens";
        WalkTo(platform->TR_PurchasePlace()->transform().position(), 60.0);
        ASSERT_TRUE(RunUntil([platform] { return platform->IsPurchase(); }, 20.0)) << "platform " << id << " is bought";
        ASSERT_TRUE(RunUntil([] { return !Zuzeze::Common::Tracker::IsTacking(); }, 30.0));
    }
};

TEST_F(StaffScenarioTest, TheCookServesTheCanteenAndTheDoctorTreatsTheHospitalWithoutTheWarden)
{
    BuyTheRoadAndRestartWithPatients();
    if (HasFatalFailure()) return;
    const Vector3 wardenAt = Warden()->transform().position();

    const Handle<FoodFacility> canteen = BuildingOf<FoodFacility>(kCanteen);
    const Handle<UseFacility> hospital = BuildingOf<UseFacility>(kHospital);
    const Handle<RestaurantStaff> cook = StaffOf<RestaurantStaff>(kChef);
    const Handle<HospitalStaff> doctor = StaffOf<HospitalStaff>(kDoctor);
    ASSERT_TRUE(canteen && hospital && cook && doctor);
    std::vector<Handle<PrisonerBase>> diners = canteen->GetPrisonersInPlatform();
    ASSERT_EQ(diners.size(), 2u) << "the hungry prisoners come back at the canteen";

    // Nobody plays from here on.
    std::set<int> treatedAt;
    bool dishToWarden = false;
    const auto doctorAtBed = [&]() -> int {
        for (std::size_t b = 0; b < hospital->_tables.size(); ++b) {
            const auto& bed = hospital->_tables[b];
            if (!bed->IsUseSeat() || !bed->NursePoint()) continue;
            if (testsupport::FlatDistance(bed->NursePoint()->transform().position() - doctor->transform().position()) < 0.3f) {
                return static_cast<int>(b);
            }
        }
        return -1;
    };
    const auto allServed = [&] {
        return std::all_of(diners.begin(), diners.end(), [](const Handle<PrisonerBase>& p) {
            return p && p->ReleaseCondition() == EPrisonerCondition::Release_Hungry;
        });
    };
    const auto patients = [&] {
        std::vector<Handle<PrisonerBase>> out;
        for (const auto& bed : hospital->_tables) {
            if (bed->IsUseSeat() && bed->Target()) out.push_back(bed->Target());
        }
        return out;
    };
    int healed = 0;
    for (int frame = 0; frame < 90 * 60 && !(allServed() && treatedAt.size() >= 2 && healed >= 2); ++frame) {
        step();
        if (doctor->StaffAnimator()->get_bool("IsOn")) {
            if (const int bed = doctorAtBed(); bed >= 0) treatedAt.insert(bed);
        }
        dishToWarden = dishToWarden || Warden()->StackingSystem().CurrentCount() > 0;
        const auto lying = patients();
        healed = static_cast<int>(std::count_if(lying.begin(), lying.end(), [](const Handle<PrisonerBase>& p) {
            return p->ReleaseCondition() == EPrisonerCondition::Release_Sick;
        }));
    }
    EXPECT_TRUE(allServed()) << "the cook brought both diners their dishes and they ate";
    EXPECT_EQ(healed, 2) << "both patients lie healed in their beds";
    EXPECT_EQ(treatedAt.size(), 2u) << "the doctor treated at both taken beds";
    EXPECT_FALSE(dishToWarden) << "the warden carries nothing";
    EXPECT_LT(testsupport::FlatDistance(Warden()->transform().position() - wardenAt), 0.1f) << "the warden stood still";
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);
    EXPECT_FALSE(logged_fragment("스테이트 상태가 존재하지않습니다."));
    for (const auto& line : log().lines()) {
        if (line.type == engine::LogType::Error) ADD_FAILURE() << "error after the restart: " << line.text;
    }
}

TEST_F(StaffScenarioTest, AStageSwitchDuringAPatientsLastFifthOfASecondTouchesNoPrisoner)
{
    BuyTheRoadAndRestartWithPatients();
    if (HasFatalFailure()) return;
    const Handle<UseFacility> hospital = BuildingOf<UseFacility>(kHospital);
    ASSERT_TRUE(hospital);
    const auto finishing = [&]() -> Handle<PrisonerBase> {
        for (const auto& bed : hospital->_tables) {
            const Handle<PrisonerBase> p = bed->Target();
            if (!p) continue;
            auto* sick = dynamic_cast<Zuzeze::Prisoner::PrisonerStateSick*>(
                p->GetState(Zuzeze::Prisoner::EPrisonerState::Sick));
            if (sick != nullptr && sick->IsFinishing()) return p;
        }
        return {};
    };
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(finishing()); }, 30.0)) << "a patient's gauge fills";
    const Handle<PrisonerBase> patient = finishing();
    const int paid = Kavendro::Util::CallJournal::Count("FacilitySeatBase.Pay");
    const std::size_t errors = log().count(engine::LogType::Error);

    // The release itself, within that fifth of a second: a floor click
    // would release only after the transition's show clip.
    Zuzeze::WorldManager::Instance().ReleaseWorld(2);
    run_for(1.0);
    ASSERT_TRUE(game_started());
    EXPECT_EQ(Zuzeze::Data::UserData::Stage(), 2);
    EXPECT_EQ(log().count(engine::LogType::Error), errors) << "no error";
    EXPECT_EQ(Kavendro::Util::CallJournal::Count("FacilitySeatBase.Pay"), paid) << "nobody paid";
    ASSERT_TRUE(patient) << "the pooled prisoner object stays";
    EXPECT_EQ(patient->Status(), nullptr) << "taken back and left as the take-back leaves it";
    EXPECT_FALSE(patient->_conditionCol->enabled()) << "not made ready for a pick-up";
}

}  // namespace
