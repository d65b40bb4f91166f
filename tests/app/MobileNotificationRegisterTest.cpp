#include "app/MobileNotificationRegister.h"

#include <gtest/gtest.h>

#include <set>

#include "app/LocalPushMsg.h"
#include "engine/Engine.h"
#include "engine/system/Prefs.h"
#include "services/LocalNotifications.h"
#include "services/ServiceHub.h"
#include "support/BuildFlavour.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::Core::LocalPushMsg;
using Kavendro::Core::MobileNotificationRegister;

class MobileNotificationRegisterTest : public testsupport::RuntimeTest {
protected:
    services::LocalNotifications& notes() { return *services::ServiceHub::Current().notifications; }
};

TEST_F(MobileNotificationRegisterTest, PermissionIsAskedOncePerInstallation)
{
    rt();
    notes().set_grant_on_request(false);
    MobileNotificationRegister::Initilize();
    EXPECT_TRUE(logged("[Kavendro.MobileNotiRegister.Initilize] Request"));
    EXPECT_EQ(engine::prefs().get_int("request_noti", 0), 1);
    rt().log().clear_capture();
    MobileNotificationRegister::Initilize();
    EXPECT_TRUE(logged("[Kavendro.MobileNotiRegister.Initilize] Already Requested"));
    EXPECT_EQ(notes().call_log().count("request_permission"), 1u);
}

TEST_F(MobileNotificationRegisterTest, AnEmptyQueueCancelsEverythingAndSchedulesNothing)
{
    rt();
    MobileNotificationRegister::RegistMobileNotification();
    EXPECT_EQ(notes().call_log().names(),
              (std::vector<std::string>{"cancel_all_displayed", "cancel_all_scheduled", "cancel_all"}));
    EXPECT_TRUE(notes().scheduled().empty());
}

TEST_F(MobileNotificationRegisterTest, TheCatalogueQueuesFifteenDistinctPairsOnTheSchedule)
{
    ASSERTS_RELEASE_ANSWER();
    rt();
    LocalPushMsg::RegistMobileNotifications();
    MobileNotificationRegister::RegistMobileNotification();
    const auto scheduled = notes().scheduled();
    ASSERT_EQ(scheduled.size(), 15u);
    std::set<std::string> titles;
    for (const auto& n : scheduled) {
        titles.insert(n.title);
        EXPECT_EQ(n.channel, "game_channel0");
    }
    EXPECT_EQ(titles.size(), 15u);
    const engine::Ticks now = engine::clock().local_now();
    constexpr engine::Ticks hour = 3600 * engine::kTicksPerSecond;
    EXPECT_EQ(scheduled[0].fire_time - now, 3 * hour);
    EXPECT_EQ(scheduled[1].fire_time - now, 12 * hour);
    EXPECT_EQ(scheduled[3].fire_time - scheduled[2].fire_time, 24 * hour);
    EXPECT_EQ(scheduled[10].fire_time - scheduled[9].fire_time, 48 * hour);
}

TEST_F(MobileNotificationRegisterTest, ADeveloperDevicesFirstRegistrationFiresEveryMessageInAMinute)
{
    ASSERTS_DEVELOPER_ANSWER();
    rt();
    constexpr engine::Ticks minute = 60 * engine::kTicksPerSecond;
    constexpr engine::Ticks hour = 60 * minute;
    LocalPushMsg::RegistMobileNotifications();
    MobileNotificationRegister::RegistMobileNotification();
    const engine::Ticks now = engine::clock().local_now();
    auto scheduled = notes().scheduled();
    ASSERT_EQ(scheduled.size(), 15u);
    for (const auto& n : scheduled) {
        EXPECT_EQ(n.fire_time - now, minute) << n.title;
    }
    EXPECT_EQ(engine::prefs().get_int(MobileNotificationRegister::KEY_PUSH_TEST, 0), 1);

    // Once tried, the device gets the catalogue's schedule.
    MobileNotificationRegister::RegistMobileNotification();
    scheduled = notes().scheduled();
    ASSERT_EQ(scheduled.size(), 15u);
    EXPECT_EQ(scheduled[0].fire_time - now, 3 * hour);
    EXPECT_EQ(scheduled[1].fire_time - now, 12 * hour);
}

}  // namespace
