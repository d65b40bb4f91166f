/*
 * Walks the notification fake through permission, channel, sending and cancelling in one pass,
 * checking its state after the steps.
 */
#include "services/LocalNotifications.h"

#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace engine;
using services::Outcome;

namespace {

class LocalNotificationsTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }
};

TEST_F(LocalNotificationsTest, LocalNotificationsRecordChannelsSchedulesAndCancels) {
    services::LocalNotifications n;
    EXPECT_FALSE(n.has_permission("android.permission.POST_NOTIFICATIONS"));
    n.request_permission("android.permission.POST_NOTIFICATIONS");
    // The grant is visible at once, without running a frame.
    EXPECT_TRUE(n.has_permission("android.permission.POST_NOTIFICATIONS"));
    n.register_channel({"daily", "Daily", "Daily reward", 3});
    // Ids count up from 1 in the order of sending.
    EXPECT_EQ(n.send("Title", "Body", 100, "daily"), 1);
    EXPECT_EQ(n.send("Title", "Body 2", 200, "daily"), 2);
    ASSERT_EQ(n.scheduled().size(), 2u);
    n.cancel_all_scheduled();
    EXPECT_TRUE(n.scheduled().empty());
    // Cancelling empties the schedule but leaves the call log, so the channel's importance can
    // still be read.
    EXPECT_EQ(n.call_log().last("register_channel").args["importance"], 3);
}

}  // namespace
