// Stage 1 from a fresh install: the warden buys the counter, the first cell
// and the release desk, checks prisoners in and leads two or three of them
// into the cell. With no facility open their needs are refused until their release
// is due; the warden picks them up in the cell and walks them into the
// desk's drop zone, where they queue. Standing at the desk he has the first
// stamped: it takes its hat off, runs out of the prison and is pooled, and
// its experience lands on the desk's pile. He steps off during that stamp,
// so the second walks up but waits; back at the desk, the rest are stamped
// out too.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "framework/pool/PoolManager.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerManager.h"
#include "game/facilities/Counter.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/PrisonerStatusTrigger.h"
#include "game/facilities/ReleaseZone.h"
#include "game/facilities/ReleaseZoneStamp.h"
#include "game/facilities/Room.h"
#include "game/facilities/StageOneScenario.h"
#include "game/facilities/WatingLine.h"
#include "game/ui/JoyStickPanel.h"
#include "game/ui/UIManager.h"
#include "game/world/currency/CurrencyPlace.h"
#include "game/world/platform/PlatformKinds.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Zuzeze::Common::ReleaseZone;
using Zuzeze::Prisoner::EItemType;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::PrisonerBase;
using PrisonerHandle = Handle<PrisonerBase>;

constexpr int kReleaseDesk = 1000102;

class ReleaseDeskScenarioTest : public scenario::StageOneScenario {
protected:
    [[nodiscard]] static Handle<Zuzeze::Common::Counter> DeskCounter()
    {
        auto* counter = Platform<Zuzeze::Building::CounterPlatform>(kCounter);
        return counter != nullptr ? counter->GetCounter() : Handle<Zuzeze::Common::Counter>{};
    }

    [[nodiscard]] static Handle<Zuzeze::Common::FollowZone> Zone()
    {
        return DeskCounter() ? DeskCounter()->PickUpZone() : Handle<Zuzeze::Common::FollowZone>{};
    }

    [[nodiscard]] static Handle<Zuzeze::Room::Room> Cell()
    {
        auto* platform = Platform(kFirstCell);
        return platform != nullptr && platform->Building() ? platform->Building()->self<Zuzeze::Room::Room>()
                                                           : Handle<Zuzeze::Room::Room>{};
    }

    [[nodiscard]] static Handle<ReleaseZone> Desk()
    {
        auto* platform = Platform(kReleaseDesk);
        return platform != nullptr && platform->Building() ? platform->Building()->self<ReleaseZone>()
                                                           : Handle<ReleaseZone>{};
    }

    [[nodiscard]] static int Train() { return Warden()->FollowingSystem().CurrentCount(); }

    [[nodiscard]] static Vector3 Away()
    {
        return Platform(kCounter)->TR_PurchasePlace()->transform().position() + Vector3{-6.0f, 0.0f, 6.0f};
    }

    [[nodiscard]] bool Queued(const PrisonerHandle& p) const { return Desk()->IsContainsInReleasePrisoner(p); }

    /// Walks towards `target` with the thumb on the joystick, as
    /// WalkWardenTo does, until `done` holds; false when it never did.
    bool WalkUntil(Vector3 target, const std::function<bool()>& done, double seconds = 10.0)
    {
        finger.press(Zuzeze::UI::UIManager::Instance()->JoyStick()->self<Zuzeze::UI::JoyStickPanel>());
        const engine::Vector2 origin = finger.position();
        const int until = engine::time::frame_count() + static_cast<int>(seconds * 60.0);
        while (!done() && engine::time::frame_count() < until) {
            const Vector3 to = target - Warden()->transform().position();
            const Vector3 way = Vector3{to.x, 0.0f, to.z}.normalized();
            const engine::Vector2 thumb{Vector3::dot(way, Warden()->CamRight()), Vector3::dot(way, Warden()->CamForward())};
            finger.drag_to(origin + thumb * 120.0f, 1);
        }
        finger.release();
        engine::runtime().step();
        return done();
    }

    /// Checks prisoners in, leads two or three of them into the first cell,
    /// waits until they are due for release (with no facility open every
    /// need is refused) and walks them out of the cell in the train; they
    /// are answered, or none when a step failed.
    std::vector<PrisonerHandle> LeadReleasingPrisonersOutOfTheCell()
    {
        EXPECT_TRUE(RunUntil([] { return DeskCounter()->WatingPrisonerCount() >= 2; }, 30.0)) << "a car comes";
        WalkTo(DeskCounter()->transform().position() + Vector3{0.0f, 0.0f, 1.0f});
        EXPECT_TRUE(RunUntil([] { return Zone()->FollowPrisoner().size() >= 2; }, 60.0)) << "two are checked in";
        WalkTo(Away());
        EXPECT_TRUE(RunUntil(
            [] {
                for (const auto& p : Zone()->FollowPrisoner()) {
                    if (testsupport::FlatDistance(p->transform().position() - Zone()->transform().position()) > 3.0f) {
                        return false;
                    }
                }
                return true;
            },
            20.0));
        WalkTo(Zone()->transform().position());
        EXPECT_TRUE(RunUntil([] { return Train() >= 2; }, 5.0)) << "they join the train";
        run_for(1.0);
        WalkTo(Away());
        const Vector3 cellFront = Cell()->transform().position() + Vector3{0.0f, 0.0f, -5.0f};
        WalkTo(Cell()->transform().position());
        EXPECT_TRUE(RunUntil([] { return Train() == 0; }, 5.0)) << "they take beds";
        WalkTo(cellFront);
        const std::vector<PrisonerHandle> inCell = Cell()->GetPrisonersInPlatform();
        if (inCell.empty()) return {};

        // With no facility open, each refused need counts towards its release.
        EXPECT_TRUE(RunUntil(
            [&] {
                for (const PrisonerHandle& p : inCell) {
                    if (p->Condition() != EPrisonerCondition::Release) return false;
                }
                return true;
            },
            60.0))
            << "they come due for release";
        for (const PrisonerHandle& p : inCell) {
            EXPECT_TRUE(p->IsActivityItem(EItemType::Hat)) << "in uniform, hat on";
            PickUp(p);
        }
        WalkTo(cellFront);
        return Train() == static_cast<int>(inCell.size()) ? inCell : std::vector<PrisonerHandle>{};
    }

    /// Walks to `p` until the train has grown by one.
    void PickUp(const PrisonerHandle& p)
    {
        const int before = Train();
        for (int tries = 0; tries < 4 && Train() == before; ++tries) {
            WalkTo(p->transform().position());
            RunUntil([before] { return Train() > before; }, 2.0);
        }
        ASSERT_EQ(Train(), before + 1) << "the warden picks the prisoner up";
    }
};

TEST_F(ReleaseDeskScenarioTest, TheWardenBringsReleasingPrisonersAndTheDeskStampsThemOutWhileHeStandsAtIt)
{
    Buy(kCounter, 3);
    Buy(kFirstCell, 3);
    Buy(kReleaseDesk, 3);
    const Handle<ReleaseZone> desk = Desk();
    ASSERT_TRUE(desk) << "the desk is built";
    ASSERT_TRUE(desk->_expPlace && desk->_statusTrigger && desk->_waitingLine && desk->_animTable);
    ASSERT_FALSE(desk->IsAutomatic()) << "its post is not bought: the warden works it";
    auto* stamp = desk->_animTable->game_object().get<Zuzeze::Common::ReleaseZoneStamp>();
    ASSERT_NE(stamp, nullptr);
    std::vector<int> stamps;
    (void)stamp->AddReleaseZoneEvent([&stamps] { stamps.push_back(engine::time::frame_count()); });

    const std::vector<PrisonerHandle> inCell = LeadReleasingPrisonersOutOfTheCell();
    ASSERT_GE(inCell.size(), 2u);
    const int n = static_cast<int>(inCell.size());

    // Led off, the releasing prisoners no longer count in the prison; the
    // checked-in ones waiting in the pick-up zone do.
    const int count = Zuzeze::Prisoner::PrisonerManager::CurrentPrisonerCount();
    EXPECT_EQ(count, static_cast<int>(Zone()->FollowPrisoner().size()));

    // Into the desk's drop zone: they queue on its line, and the train
    // closing up behind each one taken does not count them out again.
    WalkTo(desk->_statusTrigger->transform().position());
    ASSERT_TRUE(RunUntil([] { return Train() == 0; }, 5.0)) << "the drop zone takes the releasing followers";
    EXPECT_EQ(Zuzeze::Prisoner::PrisonerManager::CurrentPrisonerCount(), count);
    ASSERT_EQ(desk->ReleasePersonCount(), n);
    const std::vector<PrisonerHandle> queued = desk->_releasePrisoners();
    const PrisonerHandle first = queued[0];
    const PrisonerHandle second = queued[1];
    run_for(1.0);
    EXPECT_TRUE(stamps.empty()) << "nobody works the desk yet";
    EXPECT_TRUE(Queued(first));

    // Round the desk's west side to its back, clear of its pile (which he
    // would collect): the head walks up and the stamp starts; the warden
    // steps off at once, during the stamp.
    const Vector3 deskAt = desk->transform().position();
    const Vector3 westBack = deskAt + Vector3{-4.5f, 0.0f, 1.8f};
    const Vector3 atDesk = deskAt + Vector3{-1.0f, 0.0f, 1.8f};
    const Vector3 offDesk = deskAt + Vector3{-1.0f, 0.0f, 5.0f};
    const auto stampsStarted = [&] {
        int n = 0;
        for (const auto& write : desk->_animTable->parameter_writes()) {
            n += write.name == ReleaseZone::ANIM_TABLE && write.value > 0.5f ? 1 : 0;
        }
        return n;
    };
    const int expBefore = desk->_expPlace->TotalCurrency();
    WalkTo(westBack);
    WalkTo(offDesk);
    EXPECT_FALSE(desk->IsEnter());
    ASSERT_TRUE(WalkUntil(atDesk, [&] { return desk->IsEnter(); })) << "the warden works the desk";
    ASSERT_TRUE(RunUntil([&] { return stampsStarted() == 1; }, 15.0)) << "the head is stamped";
    EXPECT_TRUE(Queued(first));
    ASSERT_TRUE(WalkUntil(offDesk, [&] { return !desk->IsEnter(); }));
    EXPECT_TRUE(Queued(first)) << "he stepped off during the stamp";
    ASSERT_TRUE(RunUntil([&] { return !Queued(first); }, 2.0)) << "the stamp in progress goes through";
    EXPECT_EQ(stamps.size(), 1u) << "the stamp came down once";
    const int reward = Zuzeze::Common::ForFacility::FacilityManager::GetFacilityRewardData(
        kReleaseDesk, Zuzeze::Prisoner::EPrisonerType::Common);
    ASSERT_GT(reward, 0);
    EXPECT_EQ(desk->_expPlace->TotalCurrency(), expBefore + reward) << "its release reward on the pile";
    EXPECT_GT(desk->CurCurrencyAmount(), 0) << "experience lies on the pile";
    EXPECT_FALSE(first->IsActivityItem(EItemType::Hat)) << "it takes its hat off";
    ASSERT_TRUE(RunUntil([&] { return !first->game_object().active_self(); }, 60.0))
        << "it runs out of the prison and goes back to its pool";

    // The second walked up to the head of the line but the empty desk rests.
    ASSERT_TRUE(RunUntil(
        [&] { return (second->transform().position() - desk->_waitingLine->FirstLine()).magnitude() <= 0.2f; }, 10.0))
        << "the line moves up";
    run_for(3.0);
    EXPECT_TRUE(Queued(second)) << "no stamp without the warden";
    EXPECT_EQ(stampsStarted(), 1);
    EXPECT_EQ(stamps.size(), 1u);
    EXPECT_TRUE(second->IsActivityItem(EItemType::Hat));

    // Back at the desk: the rest are stamped out one by one.
    WalkTo(atDesk);
    EXPECT_EQ(desk->_expPlace->TotalCurrency(), expBefore + reward) << "the pile was not walked over";
    ASSERT_TRUE(RunUntil([&] { return !Queued(second); }, 5.0)) << "the warden back starts the desk";
    ASSERT_TRUE(RunUntil([&] { return desk->ReleasePersonCount() == 0; }, 10.0 * n));
    EXPECT_EQ(static_cast<int>(stamps.size()), n) << "one stamp each";
    EXPECT_EQ(desk->_expPlace->TotalCurrency(), expBefore + n * reward);
    EXPECT_EQ(desk->_waitingLine->CurrentPerson(), 0) << "every line spot given back";
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const PrisonerHandle& p : queued) {
                if (p->game_object().active_self()) return false;
            }
            return true;
        },
        60.0))
        << "all of them pooled";

    // The warden collects the experience they left.
    const int expOfWarden = Zuzeze::Data::UserStageData::EXP();
    const int levelOfWarden = Zuzeze::Data::UserStageData::Level();
    WalkTo(desk->_expPlace->transform().position());
    ASSERT_TRUE(RunUntil([&] { return desk->_expPlace->TotalCurrency() == 0 && desk->CurCurrencyAmount() == 0; }, 10.0))
        << "the pile is collected";
    run_for(3.0);
    EXPECT_TRUE(Zuzeze::Data::UserStageData::EXP() > expOfWarden ||
                Zuzeze::Data::UserStageData::Level() > levelOfWarden)
        << "the experience reaches the stage's record";
    EXPECT_EQ(Cell()->GetPrisonersInPlatform().size(), 0u) << "their beds are free again";
    EXPECT_EQ(Zuzeze::Prisoner::PrisonerManager::CurrentPrisonerCount(), count);
    EXPECT_EQ(log().count(engine::LogType::Error), 0u);
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);
}

TEST_F(ReleaseDeskScenarioTest, PrisonersQueuedAtTheDeskComeBackReleasingAfterARestartAndAreStampedOut)
{
    Buy(kCounter, 3);
    Buy(kFirstCell, 3);
    Buy(kReleaseDesk, 3);
    const std::vector<PrisonerHandle> inCell = LeadReleasingPrisonersOutOfTheCell();
    ASSERT_GE(inCell.size(), 2u);
    const int n = static_cast<int>(inCell.size());
    WalkTo(Desk()->_statusTrigger->transform().position());
    ASSERT_TRUE(RunUntil([] { return Train() == 0; }, 5.0));
    ASSERT_EQ(Desk()->ReleasePersonCount(), n);
    const int count = Zuzeze::Prisoner::PrisonerManager::CurrentPrisonerCount();

    graceful_restart();
    ASSERT_TRUE(game_started());
    run_for(0.5);
    const Handle<ReleaseZone> desk = Desk();
    ASSERT_TRUE(desk);
    ASSERT_EQ(desk->ReleasePersonCount(), n) << "the line comes back";
    const std::vector<PrisonerHandle> queued = desk->_releasePrisoners();
    for (const PrisonerHandle& p : queued) {
        EXPECT_EQ(p->ReleaseCondition(), EPrisonerCondition::Release) << "releasing still";
        EXPECT_TRUE(p->IsActivityItem(EItemType::Hat));
        EXPECT_FALSE(p->IsActivityItem(EItemType::Bedding));
        EXPECT_FALSE(p->IsActivityItem(EItemType::HandCuff));
    }
    EXPECT_EQ(Zuzeze::Prisoner::PrisonerManager::CurrentPrisonerCount(), count) << "counted once";
    EXPECT_EQ(desk->_waitingLine->CurrentPerson(), n);
    run_for(2.0);
    EXPECT_EQ(desk->ReleasePersonCount(), n) << "nobody works the desk yet";

    const int expBefore = desk->_expPlace->TotalCurrency();
    const Vector3 deskAt = desk->transform().position();
    WalkTo(deskAt + Vector3{-4.5f, 0.0f, 1.8f});
    WalkTo(deskAt + Vector3{-1.0f, 0.0f, 1.8f});
    ASSERT_TRUE(RunUntil([&] { return desk->ReleasePersonCount() == 0; }, 10.0 * n)) << "each is stamped out";
    const int reward = Zuzeze::Common::ForFacility::FacilityManager::GetFacilityRewardData(
        kReleaseDesk, Zuzeze::Prisoner::EPrisonerType::Common);
    EXPECT_EQ(desk->_expPlace->TotalCurrency(), expBefore + n * reward);
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const PrisonerHandle& p : queued) {
                if (p->game_object().active_self()) return false;
            }
            return true;
        },
        60.0))
        << "all of them pooled";
    EXPECT_EQ(Zuzeze::Prisoner::PrisonerManager::CurrentPrisonerCount(), count)
        << "releasing prisoners left the prison's count when they were led off";
    EXPECT_EQ(log().count(engine::LogType::Error), 0u);
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);
}

}  // namespace
