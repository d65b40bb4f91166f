/*
 * Checks that the notification permission is requested once, with a stored flag remembering it,
 * and that registering with nothing queued only clears what is there. The calls are observed
 * through the service's call log.
 */
#include "app/MobileNotificationRegister.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/system/Prefs.h"
#include "services/LocalNotifications.h"
#include "services/ServiceHub.h"
#include "support/BuildFlavour.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::Core::MobileNotificationRegister;

class MobileNotificationRegisterTest : public testsupport::RuntimeTest {
protected:
    services::LocalNotifications& notes() { return *services::ServiceHub::Current().notifications; }
};

TEST_F(MobileNotificationRegisterTest, PermissionIsAskedOncePerInstallation)
{
    rt();
    // The user refuses, yet the flag is stored all the same: it records that the question was put,
    // not its answer.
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
    // Compares the whole list, so the order of the three cancels counts and any additional call
    // fails.
    EXPECT_EQ(notes().call_log().names(),
              (std::vector<std::string>{"cancel_all_displayed", "cancel_all_scheduled", "cancel_all"}));
    EXPECT_TRUE(notes().scheduled().empty());
}

}  // namespace
