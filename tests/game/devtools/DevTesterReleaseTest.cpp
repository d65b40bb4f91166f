// Release builds have no tester registration: the start-up sends nothing to
// the tester database, even with one set, and writes no tester line.

#include <gtest/gtest.h>

#include <memory>

#include "Content.h"
#include "app/DevTesterSettings.h"
#include "engine/Engine.h"
#include "engine/compat/Text.h"
#include "engine/web/FakeTransport.h"
#include "engine/web/WebTransport.h"
#include "support/BuildFlavour.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Core::DevTesterSettings;

class DevTesterReleaseTest : public testsupport::GameTest {
protected:
    DevTesterReleaseTest()
    {
        start_up = testsupport::StartUp::Booted;
        // Both tester addresses are filled in, so a silent start-up shows that the build sends
        // nothing, not that it had nowhere to send to.
        config.register_content = [](engine::Resources& resources) {
            content::register_all(resources);
            resources.register_asset<DevTesterSettings>(DevTesterSettings::RESOURCE_PATH, [] {
                auto s = std::make_shared<DevTesterSettings>();
                s->_testerDatabase = engine::compat::base64_utf8("https://testers.example.test");
                s->_webApp = engine::compat::base64_utf8("https://register.example.test");
                return s;
            });
        };
    }
};

TEST_F(DevTesterReleaseTest, StartUpSendsNoTesterRequestAndWritesNoTesterLine)
{
    ASSERTS_RELEASE_ANSWER();
    rt();
    auto fake = std::make_shared<engine::FakeTransport>();
    // Installed before run_to_game, so the requests of the start-up itself land in the fake and
    // can be read afterwards.
    engine::WebTransport::install(fake);
    run_to_game();
    run_for(30.0);
    // Other requests are allowed and an empty list passes; only one addressed to the tester
    // database fails.
    for (const auto& request : fake->requests()) {
        EXPECT_EQ(request.url.find("testers.example.test"), std::string::npos) << request.url;
    }
    EXPECT_TRUE(rt().platform().opened_urls().empty());
    // The tag is left open after the dot, so a line from any source whose name starts this way is
    // caught.
    EXPECT_FALSE(logged_fragment("[Kavendro.DevTester."));
}

}  // namespace
