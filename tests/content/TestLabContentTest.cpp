// The shipped test-lab settings: both endpoints empty, so no install of this
// build asks a server or posts a report.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "game/devtools/TestLabEndpoints.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::DevTools::TestLabEndpoints;

class TestLabContentTest : public testsupport::GameTest {};

TEST_F(TestLabContentTest, TheShippedEndpointsAreEmptySettings)
{
    rt();
    ASSERT_NE(rt().resources().load<TestLabEndpoints>(TestLabEndpoints::RESOURCE_PATH), nullptr)
        << "the content holds the settings";
    EXPECT_EQ(TestLabEndpoints::Instance()._permissionUrl, "");
    EXPECT_EQ(TestLabEndpoints::Instance()._metricsUrl, "");
}

}  // namespace
