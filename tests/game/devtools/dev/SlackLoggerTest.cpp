// The error report of developer builds. The log hook hands errors to Send,
// which sends nothing; the report routine, started by hand here, talks to
// the chat service's endpoints on the fake transport.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Content.h"
#include "app/App.h"
#include "app/ChatReportSettings.h"
#include "engine/Engine.h"
#include "engine/web/FakeTransport.h"
#include "engine/web/WebTransport.h"
#include "framework/util/CallJournal.h"
#include "game/devtools/dev/SlackLogger.h"
#include "services/EndpointChat.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Core::ChatReportSettings;
using Kavendro::Core::SlackLogger;
using services::endpoints::Chat;
using services::endpoints::ChatSettings;

const ChatSettings kChat{"xoxb-test-secret", "https://chat.example.test/api/chat.postMessage",
                         "https://chat.example.test/api/files.getUploadURLExternal",
                         "https://chat.example.test/api/files.completeUploadExternal"};
constexpr const char* kUploadAddress = "https://files.example.test/upload/v1/abc";

class SlackLoggerTest : public testsupport::GameTest {
protected:
    SlackLoggerTest()
    {
        config.register_content = [](engine::Resources& resources) {
            content::register_all(resources);
            resources.register_asset<ChatReportSettings>(ChatReportSettings::RESOURCE_PATH, [] {
                auto s = std::make_shared<ChatReportSettings>();
                s->_token = kChat.token;
                s->_messageUrl = kChat.message_url;
                s->_uploadUrlEndpoint = kChat.upload_url_endpoint;
                s->_completeUrl = kChat.complete_url;
                return s;
            });
        };
        config.configure_platform = [](engine::Platform& platform) {
            engine::AppInfo app = platform.app();
            app.product_name = "Prison & Idle";
            platform.set_app(app);
        };
    }

    Chat& Install()
    {
        rt();
        fake = std::make_shared<engine::FakeTransport>();
        engine::WebTransport::install(fake);
        chat.emplace(fake, kChat);
        return *chat;
    }

    void Report()
    {
        Kavendro::Core::App::Coroutine(SlackLogger::Co_Send(engine::LogType::Error, "boom", "at Prison.Update"));
        run_for(5.0);
    }

    [[nodiscard]] bool TokenLogged()
    {
        for (const auto& line : log().lines()) {
            if (line.text.find(kChat.token) != std::string::npos) return true;
        }
        return false;
    }

    std::shared_ptr<engine::FakeTransport> fake;
    std::optional<Chat> chat;
};

TEST_F(SlackLoggerTest, AnErrorLogReachesSendAndNothingIsSent)
{
    Chat& c = Install();
    const int before = Kavendro::Util::CallJournal::Count("SlackLogger.Send");
    engine::log(engine::LogType::Error, "something broke");
    run_frames(10);
    EXPECT_EQ(Kavendro::Util::CallJournal::Count("SlackLogger.Send"), before + 1);
    EXPECT_EQ(c.message().request_count(), 0u);
    EXPECT_EQ(c.upload_url().request_count(), 0u);
}

TEST_F(SlackLoggerTest, AMessageAnswerWithoutOkEndsTheReport)
{
    Chat& c = Install();
    c.message().refuses("channel_not_found");
    Report();
    EXPECT_EQ(c.message().request_count(), 1u) << "no thread reply";
    EXPECT_EQ(c.upload_url().request_count(), 0u) << "no screenshot upload";
    EXPECT_TRUE(logged_fragment("[SlackLogger] Send message failed. "));
    EXPECT_FALSE(TokenLogged());
}

TEST_F(SlackLoggerTest, AFullReportPostsTheMessageTheThreadReplyAndTheScreenshot)
{
    Chat& c = Install();
    c.message().posts("1700000000.000100");
    c.upload_url().grants(kUploadAddress, "F1");
    services::endpoints::ChatUpload upload = c.upload(kUploadAddress);
    upload.accepts();
    c.complete().completes("F1", "shot.png", 10);
    Report();

    const auto messages = c.message().messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0]["thread_ts"], "");
    EXPECT_EQ(messages[0]["attachments"][0]["title"], "🚨Error:");
    EXPECT_EQ(messages[0]["attachments"][0]["text"], "```boom```");
    EXPECT_EQ(messages[1]["thread_ts"], "1700000000.000100");
    EXPECT_EQ(messages[1]["attachments"][0]["text"], "```at Prison.Update```");
    EXPECT_EQ(messages[1]["attachments"][1]["title"], "🔍 Additional Data");
    EXPECT_TRUE(logged("[SlackLogger] Send thread message success."));

    // The screenshot: blanks of the product name made "_", the name escaped in the address.
    ASSERT_EQ(c.upload_url().filenames().size(), 1u);
    const std::string name = c.upload_url().filenames().front();
    EXPECT_EQ(name.rfind("Prison_&_Idle_screenshot_", 0), 0u) << name;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(data_dir()) / name));
    EXPECT_NE(c.upload_url().last_request().url.find("Prison_%26_Idle_screenshot_"), std::string::npos)
        << c.upload_url().last_request().url;

    // The upload goes to the granted address as a form, without the token.
    ASSERT_EQ(upload.uploads().size(), 1u);
    EXPECT_EQ(upload.uploads().front().name, "file");
    EXPECT_EQ(upload.uploads().front().filename, name);
    EXPECT_EQ(upload.uploads().front().mime, "image/png");
    EXPECT_FALSE(upload.carried_token());

    ASSERT_EQ(c.complete().completions().size(), 1u);
    const auto completion = c.complete().completions().front();
    EXPECT_EQ(completion["files"][0]["id"], "F1");
    EXPECT_EQ(completion["thread_ts"], "1700000000.000100");
    EXPECT_EQ(completion["initial_comment"], "Screenshot");
    EXPECT_TRUE(logged("[SlackLogger] End"));

    EXPECT_TRUE(c.message().authorised());
    EXPECT_TRUE(c.upload_url().authorised());
    EXPECT_TRUE(c.complete().authorised());
    EXPECT_FALSE(TokenLogged()) << "the token is in no log line";
}

TEST(SlackLoggerTextTest, TheMessageTextNamesTheBuildAndMentionsTheDevelopers)
{
    EXPECT_EQ(SlackLogger::MessageText(false, "1.2.3", "U1", " <@U2> <@U3>"),
              "`Alert!`  `DEV`  `Android`  `v1.2.3`\n\n<@U1> <@U2> <@U3>\n\n  ");
    EXPECT_EQ(SlackLogger::MessageText(true, "2.0", "U1", ""), "`Alert!`  `QA`  `Android`  `v2.0`\n\n<@U1>\n\n  ");
    EXPECT_EQ(SlackLogger::AdditionalData("Kim", "ad", "phone", "X1", "Android 14"),
              "\n`Tester Name:`  Kim\n`Ad Id:`      ad\n`Device Name:` phone\n`Device Model:` X1\n`Operating System:` "
              "Android 14\n                    ");
    EXPECT_EQ(SlackLogger::ScreenshotName("My Prison Idle", "20261230013000"),
              "My_Prison_Idle_screenshot_20261230013000.png");
}

}  // namespace
