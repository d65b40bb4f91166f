// The web-indexing client's device id in developer logs.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/boosts/BrightDataHelper.h"
#include "services/ServiceHub.h"
#include "services/WebIndexingClient.h"
#include "support/BuildFlavour.h"
#include "support/game/GameTest.h"

namespace {

// Checks that starting the web-indexing helper puts the client's device id in the log. The id is
// set on the shared client before TryInit, and one frame passes before the log is read.
class BrightDeviceIdTest : public testsupport::GameTest {};

TEST_F(BrightDeviceIdTest, DeveloperBuildsLogTheClientsDeviceIdAtItsInitialisation)
{
    ASSERTS_DEVELOPER_ANSWER();
    rt();
    services::ServiceHub::Current().web_indexing->device_id = "device-1234";
    Kavendro::BrightData::BrightDataHelper::TryInit({});
    step();
    EXPECT_TRUE(logged_fragment("SDK UUID: device-1234"));
}

}  // namespace
