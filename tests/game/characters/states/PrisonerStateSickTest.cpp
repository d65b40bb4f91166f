// The sick state on a hand-built hospital bed at 60 frames a second: the
// walk, the turn to the bed, the gauge over the bed's service time and the
// heal 0.2 s after it; the healed prisoner restored into the bed; getting
// up; and a finish whose prisoner was released or taken back meanwhile.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/App.h"
#include "framework/pool/PoolManager.h"
#include "framework/util/CallJournal.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/characters/states/PrisonerStateSick.h"
#include "game/facilities/FacilitySheet.h"
#include "game/facilities/HospitalSeat.h"
#include "game/facilities/PrisonerFlowTest.h"
#include "game/facilities/UseFacility.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using Kavendro::Util::CallJournal;
using Zuzeze::Common::ForFacility::HospitalSeat;
using Zuzeze::Common::ForFacility::UseFacility;
using Zuzeze::Pool::EPool;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::EPrisonerState;
using Zuzeze::Prisoner::PrisonerBase;
using Zuzeze::Prisoner::PrisonerStateHelper;
using Zuzeze::Prisoner::PrisonerStateSick;
using PrisonerHandle = Handle<PrisonerBase>;

// The time TimeUntil counts for one step(), so the times it returns hold only while the runtime
// steps at this rate too.
constexpr double kFrame = 1.0 / 60.0;
// The same 3 s that SetUp writes as text into the facility row; the expected heal time is built
// from it, so both change together.
constexpr float kServiceTime = 3.0f;
const Vector3 kBed{4, 0, 12};

class PrisonerStateSickTest : public flowtest::PrisonerFlowTest {
protected:
    void SetUp() override
    {
        PrisonerFlowTest::SetUp();
        engine::create_object("App")->add<Kavendro::Core::App>();
        PrisonerStateHelper::Initialize();
        std::vector<facilitytest::Row> rows = facilitytest::StageRows();
        rows[5].action_time = "3";
        facilitytest::PlantRows(rows);
        Zuzeze::Prisoner::PrisonerManager::MaxPrisonerCount(100);
        // The tests compare exact counts of Pay entries, so each starts from an empty journal.
        CallJournal::Clear();
        // The hospital registered as its built platform registers it.
        Zuzeze::Common::ForFacility::FacilityManager::AddFacility(Zuzeze::Common::ForFacility::EFacility::Hospital,
                                                                  facilitytest::kHospitalId);

        Handle<GameObject> root = At("Hospital", {0, 0, 10});
        hospital = root->add<UseFacility>();
        hospital->_recoveryTypeBuilding = EPrisonerCondition::Sick;
        Handle<GameObject> bedObj = At("Bed", kBed, root);
        bed = bedObj->add<HospitalSeat>();
        bed->GetFacilityType(Zuzeze::Common::ForFacility::EFacility::Hospital);
        bed->_seatTR = At("Lie", kBed, bedObj);
        bed->_location = At("Location", kBed, bedObj);
        // A quarter turn about the up axis makes the patient's own turn visible: the heal test
        // wants more than 45 degrees left as it lies down and less than 1 at the heal.
        bed->_location->transform().set_rotation(engine::Quaternion::angle_axis(90.0f, Vector3::up()));
        bed->_nursePoint = At("Nurse", kBed + Vector3{0, 0, -1.3f}, bedObj);
        // The seat has its type, lying point, location and nurse point before Initialize, and is
        // in _tables before the hospital's own Initialize.
        bed->Initialize();
        hospital->_tables.push_back(bed);
        hospital->Initialize();
        step();
    }

    Handle<GameObject> At(const std::string& name, Vector3 pos, const Handle<GameObject>& parent = {})
    {
        Handle<GameObject> obj = Make(name);
        // Parented first, then placed, so pos is a world position: Lie ends at (4, 0, 12) although
        // its parent Bed already stands there.
        if (parent) obj->set_parent(parent);
        obj->transform().set_position(pos);
        return obj;
    }

    /// A sick prisoner dropped at the hospital; it takes the bed.
    PrisonerHandle Admit()
    {
        PrisonerHandle p = Take(EPool::Common_Prisoner, {0, 0, 4});
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does
        // not compile in a function that returns a handle.
        EXPECT_TRUE(p);
        p->Spawn(EPool::Common_Prisoner, Make("Desk"), {0, 0, 4});
        p->ChangeCondition(EPrisonerCondition::Sick);
        hospital->TriggerEvent(p);
        EXPECT_TRUE(In(*p, EPrisonerState::Sick));
        return p;
    }

    static bool In(const PrisonerBase& p, EPrisonerState state)
    {
        return p.GetFSM() != nullptr && p.GetFSM()->CurrentState() == p.GetState(state);
    }

    [[nodiscard]] static bool Filling(const PrisonerHandle& p)
    {
        return p->GetBubbleCanvas() && p->GetBubbleCanvas()->IsFilling();
    }

    [[nodiscard]] static bool Healed(const PrisonerHandle& p)
    {
        // The status is checked first, so a prisoner that has none counts as not healed instead of
        // being asked for its release need.
        return p->Status() != nullptr && p->ReleaseCondition() == EPrisonerCondition::Release_Sick;
    }

    [[nodiscard]] static bool Listed(const PrisonerHandle& p)
    {
        for (const PrisonerHandle& q : PrisonerStateHelper::Prisoners(EPrisonerCondition::Release_Sick)) {
            if (q == p) return true;
        }
        return false;
    }

    [[nodiscard]] static PrisonerStateSick* Sick(const PrisonerHandle& p)
    {
        return dynamic_cast<PrisonerStateSick*>(p->GetState(EPrisonerState::Sick));
    }

    /// Seconds of frames until `done`; -1 when not within `limit`.
    double TimeUntil(const std::function<bool()>& done, double limit)
    {
        // The question comes before the frame: something already true returns 0 and runs no frame.
        // As done is asked once per frame, a caller can also sample other things in it. A time-out
        // gives -1, hence the callers' checks for at least 0.
        for (double t = 0.0; t <= limit; t += kFrame) {
            if (done()) return t;
            step();
        }
        return -1.0;
    }

    Handle<UseFacility> hospital;
    Handle<HospitalSeat> bed;
};

TEST_F(PrisonerStateSickTest, ThePatientLiesDownFillsTheGaugeOverTheServiceTimeAndIsHealedAFifthOfASecondLater)
{
    const PrisonerHandle p = Admit();
    ASSERT_TRUE(bed->IsUseSeat()) << "the bed is claimed";
    ASSERT_EQ(hospital->SearchUseSeat().size(), 1u);
    ASSERT_GE(TimeUntil([&] { return Filling(p); }, 10.0), 0.0) << "it walks to the bed and lies down";
    EXPECT_LT((p->transform().position() - kBed).magnitude(), 0.35f);
    EXPECT_FALSE(p->Agent()->enabled()) << "lying, its agent is off";
    EXPECT_FALSE(Healed(p));

    // The 1 s turn to the bed's facing.
    EXPECT_GT(engine::Quaternion::angle(p->transform().rotation(), bed->_location->transform().rotation()), 45.0f)
        << "the turn starts as it lies down";
    // The clock starts on the frame the gauge was first seen filling, so the walk is left out: 3 s
    // of service plus the 0.2 s delay gives 3.2 s, give or take three frames or 0.05 s.
    const double sinceFill = TimeUntil([&] { return Healed(p); }, 10.0);
    EXPECT_LT(engine::Quaternion::angle(p->transform().rotation(), bed->_location->transform().rotation()), 1.0f);
    EXPECT_NEAR(sinceFill, kServiceTime + PrisonerStateSick::FINISH_DELAY, 3 * kFrame)
        << "the gauge's service time, then 0.2 s";

    EXPECT_EQ(p->Condition(), EPrisonerCondition::None);
    EXPECT_EQ(p->FacilityCondition, EPrisonerCondition::Sick);
    EXPECT_TRUE(Listed(p)) << "listed for the pick-up under its release need";
    EXPECT_TRUE(p->_conditionCol->enabled()) << "ready to be taken";
    EXPECT_EQ(p->_conditionCol->size(), PrisonerStateSick::HEALED_COLLIDER_SIZE);
    EXPECT_EQ(CallJournal::Count("FacilitySeatBase.Pay"), 1) << "the bed pays once";
    run_for(2.0);
    EXPECT_TRUE(In(*p, EPrisonerState::Sick)) << "it stays lying until it is taken";
    EXPECT_TRUE(bed->IsUseSeat());
    // Still one after two more seconds of lying healed, so waiting for the pick-up does not pay
    // again.
    EXPECT_EQ(CallJournal::Count("FacilitySeatBase.Pay"), 1);

    // Taken: it gets up, the bed is free and no longer listed for the doctor.
    p->ChangeFSM(EPrisonerState::Follow, Make("Leader"), {0, 0, 4});
    // No frame has run since the change of state, so the bed has to be freed within ChangeFSM
    // itself.
    EXPECT_FALSE(bed->IsUseSeat());
    EXPECT_TRUE(hospital->SearchUseSeat().empty());
    EXPECT_FALSE(p->FacilitySeat());
    for (const auto& line : rt().log().lines()) {
        if (line.type == engine::LogType::Error) ADD_FAILURE() << line.text;
    }
}

TEST_F(PrisonerStateSickTest, AHealedPatientRestoredIntoTheBedLiesHealedAtOnceWithoutGaugeOrPay)
{
    // Condition None is what makes this a healed patient: the bed is given one prisoner with
    // nothing left to treat.
    bed->LoadPrisoner(static_cast<int>(EPrisonerCondition::None), 1);
    ASSERT_EQ(bed->GetPrisonersInPlatform().size(), 1u);
    const PrisonerHandle p = bed->GetPrisonersInPlatform().front();
    bool filled = false;
    const double t = TimeUntil(
        [&] {
            // Once true it stays true, so a gauge seen in a single frame before the heal is enough
            // to fail the check below.
            filled = filled || Filling(p);
            return Healed(p);
        },
        3.0);
    ASSERT_GE(t, 0.0) << "healed on arrival";
    // Well under the 3 s of service, so the heal cannot have come from a gauge that ran its
    // course.
    EXPECT_LT(t, 1.0);
    EXPECT_FALSE(filled) << "no gauge";
    EXPECT_TRUE(Listed(p));
    EXPECT_TRUE(p->_conditionCol->enabled());
    EXPECT_EQ(p->_conditionCol->size(), PrisonerStateSick::HEALED_COLLIDER_SIZE);
    run_for(1.0);
    // Counted a second after the heal, longer than the finish delay, so a late payment would show
    // too.
    EXPECT_EQ(CallJournal::Count("FacilitySeatBase.Pay"), 0) << "no pay";
    EXPECT_FALSE(p->Agent()->enabled());
}

struct StaleCase {
    // Becomes the end of the test's name, so it must be unique and keep to characters googletest
    // accepts there.
    const char* name;
    std::function<void(const PrisonerHandle&)> meanwhile;
};

class SickFinishTest : public PrisonerStateSickTest, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(SickFinishTest, AFinishWhosePrisonerLeftItsLifeMeanwhileTouchesNothing)
{
    const PrisonerHandle p = Admit();
    // Stops inside the 0.2 s between the full gauge and the heal, while a finish is pending and
    // can outlast its prisoner's stay.
    ASSERT_GE(TimeUntil([&] { return Sick(p) != nullptr && Sick(p)->IsFinishing(); }, 15.0), 0.0)
        << "the gauge is full and the finish waits";
    const int errors = Errors("");
    GetParam().meanwhile(p);
    // Read after the change, which may itself switch the collider; the check is that the late
    // finish leaves it alone.
    const bool collider = p->_conditionCol->enabled();
    // Five times the 0.2 s delay, so the finish falls due within this run.
    run_for(1.0);
    EXPECT_EQ(Errors(""), errors) << "no error";
    EXPECT_EQ(CallJournal::Count("FacilitySeatBase.Pay"), 0) << "nothing paid";
    EXPECT_FALSE(Healed(p)) << "not healed";
    EXPECT_FALSE(Listed(p)) << "not listed";
    EXPECT_EQ(p->_conditionCol->enabled(), collider) << "its collider as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Meanwhile, SickFinishTest,
    ::testing::Values(StaleCase{"TakenBack", [](const PrisonerHandle&) { Zuzeze::Pool::PoolManager::AllReturn(); }},
                      StaleCase{"Released", [](const PrisonerHandle& p) { p->Release(); }},
                      StaleCase{"ReleasedAndSpawnedAgain",
                                [](const PrisonerHandle& p) {
                                    p->Release();
                                    // The pool hands the same object out again: a new life.
                                    for (int k = 0; k < 200; ++k) {
                                        // Prisoners that do not match are not given back, so the
                                        // pool has to move on to others until the released one
                                        // comes up.
                                        if (Zuzeze::Pool::PoolManager::SpawnObject<PrisonerBase>(EPool::Common_Prisoner,
                                                                                                 {0, 0, 4}) == p) {
                                            break;
                                        }
                                    }
                                    // A failure here leaves only the lambda; the test body goes on
                                    // with its own checks.
                                    ASSERT_TRUE(p->game_object().active_self()) << "the released object is out again";
                                    // Started like any new prisoner, so the pending finish meets
                                    // an active object in a later life, not one lying idle in the
                                    // pool.
                                    p->Spawn(EPool::Common_Prisoner, p->game_object_handle(), {0, 0, 4});
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
