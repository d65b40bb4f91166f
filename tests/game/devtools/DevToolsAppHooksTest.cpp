/*
 * Checks which hooks DevToolsAppHooks::Register leaves in AppHooks for each build flavour: the
 * test harness in both, the tester registration and the chat report in developer builds alone.
 * Each test names its flavour first, then registers through the fixture and reads the current
 * hooks.
 */
#include "game/devtools/DevToolsAppHooks.h"

#include <gtest/gtest.h>

#include "app/AppHooks.h"
#include "support/BuildFlavour.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::Core::AppHooks;
using Kavendro::DevTools::DevToolsAppHooks;

class DevToolsAppHooksTest : public testsupport::RuntimeTest {
protected:
    AppHooks& Registered()
    {
        rt();
        DevToolsAppHooks::Register();
        return AppHooks::Current();
    }
};

TEST_F(DevToolsAppHooksTest, ReleaseBuildsGetOnlyTheTestHarness)
{
    ASSERTS_RELEASE_ANSWER();
    const AppHooks& hooks = Registered();
    EXPECT_TRUE(hooks.TestLabInitialize) << "the harness probes release installs too";
    EXPECT_FALSE(hooks.DevTesterInit);
    EXPECT_FALSE(hooks.SlackSend);
}

TEST_F(DevToolsAppHooksTest, DeveloperBuildsGetTheTesterRegistrationAndTheChatReportToo)
{
    ASSERTS_DEVELOPER_ANSWER();
    const AppHooks& hooks = Registered();
    EXPECT_TRUE(hooks.TestLabInitialize);
    ASSERT_TRUE(hooks.DevTesterInit);
    ASSERT_TRUE(hooks.SlackSend);
    int done = 0;
    hooks.DevTesterInit([&done] { ++done; });
    // Read right after the call with no frame in between, so the registration must call back
    // before it returns, and exactly once.
    EXPECT_EQ(done, 1) << "the registration reports its end";
    hooks.SlackSend(engine::LogType::Error, "boom", "at Prison.Update");
    EXPECT_TRUE(rt().log().lines_of(engine::LogType::Error).empty()) << "the chat report sends nothing and logs nothing";
}

}  // namespace
