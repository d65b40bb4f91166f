/*
 * Follows the reminder messages through their two stages. LocalPushMsg picks from its catalogue in
 * shuffled order and fills the message list of MobileNotificationRegister, which then schedules
 * that list with the notification service. The tests look at the list for the order and at the
 * service for the fire times. The clock decides both, so expected values are worked out at the
 * same clock reading as the calls they check.
 */
#include "framework/LocalPushMsg.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "app/MobileNotificationRegister.h"
#include "engine/Engine.h"
#include "engine/system/Prefs.h"
#include "framework/CollectionExtensions.h"
#include "services/LocalNotifications.h"
#include "services/ServiceHub.h"
#include "support/BuildFlavour.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::Core::LocalPushMsg;
using Kavendro::Core::MobileNotificationRegister;
using Kavendro::Util::CollectionExtensions;

class LocalPushMsgTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }
    services::LocalNotifications& notes() { return *services::ServiceHub::Current().notifications; }

    /// The titles the kit's integer shuffle puts first at the current clock.
    static std::vector<std::string> ShuffledTitles()
    {
        // Shuffles the indices 0 to 19 and takes the first 15. The unseeded shuffle follows the
        // clock, so this matches the queue only if both run at the same reading. The length
        // matters too: shuffling another number of indices would generally give another order.
        std::array<std::int32_t, 20> order{};
        std::iota(order.begin(), order.end(), 0);
        CollectionExtensions::ShuffleIntArray(order);
        std::vector<std::string> titles;
        for (std::size_t i = 0; i < 15; ++i) {
            titles.emplace_back(LocalPushMsg::Catalogue()[static_cast<std::size_t>(order[i])].first);
        }
        return titles;
    }

    // Reads the list between the two stages, before anything is scheduled.
    static std::vector<std::string> QueuedTitles()
    {
        std::vector<std::string> titles;
        for (const auto& message : MobileNotificationRegister::notificationMessageList()) {
            titles.push_back(message.title);
        }
        return titles;
    }
};

TEST_F(LocalPushMsgTest, TheCatalogueQueuesFifteenDistinctPairsOnTheSchedule)
{
    // Developer builds move a first registration to a minute from now; this
    // one counts as a later one there.
    engine::prefs().set_int("PUSH_TEST", 1);
    LocalPushMsg::RegistMobileNotifications();
    MobileNotificationRegister::RegistMobileNotification();
    const auto scheduled = notes().scheduled();
    // Fatal on purpose, because the lines below index up to scheduled[10].
    ASSERT_EQ(scheduled.size(), 15u);
    std::set<std::string> titles;
    for (const auto& n : scheduled) {
        titles.insert(n.title);
        EXPECT_EQ(n.channel, "game_channel0");
    }
    // A set drops duplicates, so fifteen entries mean that no title was picked twice.
    EXPECT_EQ(titles.size(), 15u);
    const engine::Ticks now = engine::clock().local_now();
    constexpr engine::Ticks hour = 3600 * engine::kTicksPerSecond;
    // The first two times are measured from now and the others from their predecessor. Exact
    // equality works because the clock does not move between registering and reading it.
    EXPECT_EQ(scheduled[0].fire_time - now, 3 * hour);
    EXPECT_EQ(scheduled[1].fire_time - now, 12 * hour);
    EXPECT_EQ(scheduled[3].fire_time - scheduled[2].fire_time, 24 * hour);
    EXPECT_EQ(scheduled[10].fire_time - scheduled[9].fire_time, 48 * hour);
}

TEST_F(LocalPushMsgTest, TheOrderIsTheKitsIntegerShuffleAndLeavesTheSharedGeneratorAlone)
{
    // The unseeded shuffle seeds itself from the clock: two clocks, two orders,
    // each the one ShuffleIntArray gives at that clock.
    const engine::Ticks clocks[] = {638'000'000'000'000'000, 638'000'000'123'456'789};
    for (const engine::Ticks utc : clocks) {
        SCOPED_TRACE(utc);
        rt().clock().set_utc(utc);
        // Empties what an earlier pass left behind, so the comparison sees this clock's messages
        // alone.
        MobileNotificationRegister::notificationMessageList().clear();
        // Worked out before the registration but after the clock is set, so both shuffles get the
        // same seed.
        const std::vector<std::string> expected = ShuffledTitles();

        engine::Random& random = rt().random();
        const engine::Random::State before = random.state();
        LocalPushMsg::RegistMobileNotifications();
        EXPECT_EQ(random.state(), before) << "the shuffle restores the shared generator";
        EXPECT_EQ(QueuedTitles(), expected);
    }
}

TEST_F(LocalPushMsgTest, ADeveloperDevicesFirstRegistrationFiresEveryMessageInAMinute)
{
    ASSERTS_DEVELOPER_ANSWER();
    constexpr engine::Ticks minute = 60 * engine::kTicksPerSecond;
    constexpr engine::Ticks hour = 60 * minute;
    // PUSH_TEST is not set here, unlike in the first test, so this counts as the device's first
    // registration.
    LocalPushMsg::RegistMobileNotifications();
    MobileNotificationRegister::RegistMobileNotification();
    const engine::Ticks now = engine::clock().local_now();
    auto scheduled = notes().scheduled();
    ASSERT_EQ(scheduled.size(), 15u);
    for (const auto& n : scheduled) {
        EXPECT_EQ(n.fire_time - now, minute) << n.title;
    }
    // This stored flag is what moves the next registration to the normal schedule.
    EXPECT_EQ(engine::prefs().get_int(MobileNotificationRegister::KEY_PUSH_TEST, 0), 1);

    // Once tried, the device gets the catalogue's schedule.
    MobileNotificationRegister::RegistMobileNotification();
    // Still fifteen, not thirty: registering again replaces the earlier notifications. The
    // messages were not queued a second time, so the list survives being scheduled.
    scheduled = notes().scheduled();
    ASSERT_EQ(scheduled.size(), 15u);
    EXPECT_EQ(scheduled[0].fire_time - now, 3 * hour);
    EXPECT_EQ(scheduled[1].fire_time - now, 12 * hour);
}

}  // namespace
