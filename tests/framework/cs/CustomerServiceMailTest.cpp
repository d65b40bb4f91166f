// The support mail: its texts by language with the English fallback, the
// pieces appended by message type and platform, the optional guest line and
// the percent-encoded mailto address it opens.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/User.h"
#include "engine/Engine.h"
#include "engine/system/Platform.h"
#include "framework/cs/CustomerServiceManager.h"
#include "framework/cs/CustomerServiceMessageDB.h"
#include "framework/cs/CustomerServiceSettings.h"
#include "support/RuntimeFixture.h"

using namespace engine;
using Kavendro::Core::App;
using Kavendro::Core::User;
using namespace Kavendro::Core::Common::CS;

namespace {

// Serves both to build the expected text and, through its size, to step past the rule line when
// the guide is compared.
const std::string kRule = "======================================";

// Undoes percent-encoding, so tests can compare the body as readable text. "g%261%3Fx" becomes
// "g&1?x"; other characters are copied as they are.
std::string Unescape(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text: for "%26" at i = 0 the test is 2 < 3. A cut-off
        // escape such as a final "%2" falls through and is copied literally.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            // Skips the two digits only; the loop's own increment steps over the percent sign.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

class CustomerServiceMailTest : public testsupport::RuntimeTest {
protected:
    CustomerServiceMailTest()
    {
        // The lambda reads withSettings when it runs, not when it is assigned, so a test can flip
        // the flag and restart to get a runtime without the settings asset.
        config.register_content = [this](Resources& resources) {
            if (withSettings) {
                auto settings = std::make_shared<CustomerServiceSettings>();
                settings->_supportEmail = "support@example.com";
                settings->_refundPageUrl = "https://refunds.example.com/report";
                resources.override_asset<CustomerServiceSettings>(CustomerServiceSettings::SettingsPath, settings);
            }
        };
    }

    // Calls rt() before the test body, because some tests begin with App, User or manager calls
    // that do not go through rt() themselves.
    void SetUp() override { rt(); }

    // Fixes the device model that the golden address expects as "Pixel%207". The device record is
    // read, changed and written back, so its other fields keep their values.
    void on_booted(Runtime& runtime) override
    {
        DeviceInfo device = runtime.platform().device();
        device.model = "Pixel 7";
        runtime.platform().set_device(device);
    }

    // Replaces only the platform in a copy of the app record. The version and game name survive,
    // and the refund test still expects both at the end of the body.
    void SetPlatform(RuntimePlatform platform)
    {
        AppInfo app = rt().platform().app();
        app.platform = platform;
        rt().platform().set_app(app);
    }

    /// The body of the mail last opened, decoded.
    std::string OpenedBody()
    {
        const std::vector<std::string> urls = rt().platform().opened_urls();
        if (urls.empty()) {
            // The helper returns a string, so a fatal ASSERT cannot be used here. This records the
            // failure and hands back an empty body instead of reading back() of an empty list.
            ADD_FAILURE() << "no mail opened";
            return {};
        }
        // The refund test opens one mail per case and the list keeps growing, so only the last
        // entry belongs to the current case.
        const std::string& url = urls.back();
        // The marker is searched in the still encoded address, where an ampersand inside the text
        // is "%26" and cannot be mistaken for a separator. The 6 is the length of "&body=".
        // Decoding comes last.
        return Unescape(url.substr(url.find("&body=") + 6));
    }

    // Takes effect only when register_content next runs, so changing it in a test must be followed
    // by restart().
    bool withSettings = true;
};

// Only the title, link line and button caption are expected to change with the language. The mail
// title and the start of the long refund message must come out the same in all four cases.
TEST_F(CustomerServiceMailTest, TheShortTextsFollowTheLanguageWithEnglishForTheRest)
{
    struct Case {
        SystemLanguage language;
        const char* title;
        const char* link;
        const char* ok;
    };
    // Turkish has its own title and link line but shares "OK" with English. Dutch stands for a
    // language without texts of its own and must get English for all three.
    for (const Case& c : {Case{SystemLanguage::Korean, "iOS 환불안내", "웹 사이트 링크:", "확인"},
                          Case{SystemLanguage::Japanese, "iOS 返金ガイド", "ウェブサイトのリンク:", "確定"},
                          Case{SystemLanguage::Turkish, "iOS İade Kılavuzu", "Web sitesi bağlantısı:", "OK"},
                          Case{SystemLanguage::Dutch, "iOS Refund Guide", "Website Link:", "OK"}}) {
        SCOPED_TRACE(system_language_name(c.language));
        App::Language(c.language);
        EXPECT_EQ(CustomerServiceMessageDB::GetiOSRefundTitle(), c.title);
        EXPECT_EQ(CustomerServiceMessageDB::GetiOSRefundWebsiteLine(), c.link);
        EXPECT_EQ(CustomerServiceMessageDB::GetiOSRefundBtnOKCaption(), c.ok);
        EXPECT_EQ(CustomerServiceMessageDB::GetTitle(ECustomerServiceMessageType::Refund), "[REFUND] Prison Idle")
            << "the title does not depend on the language";
        EXPECT_TRUE(CustomerServiceMessageDB::GetiOSRefundMessage().starts_with(
            "Thank you for playing our game.\n\nRefunds on iOS are subject to Apple's policies"));
    }
}

// Compares the complete address, so a change to any text, line break or escape shows up. The
// language is Korean while the expected body is English, which pins that the mail does not follow
// the language.
TEST_F(CustomerServiceMailTest, AKoreanGeneralMailHasTheBodyTheFactsAndAGuestLineButNoGuide)
{
    App::Language(SystemLanguage::Korean);
    // Characters that would end the body or start a new field must stay inside it.
    User::Init(true);
    // The id holds "&" and "?", which have a meaning in an address. They must arrive as "%26" and
    // "%3F", giving "g%261%3Fx" at the very end.
    User::FIREBASE_UID("g&1?x");
    CustomerServiceManager::Instance().SendEmail(ECustomerServiceMessageType::General);
    const std::vector<std::string> urls = rt().platform().opened_urls();
    // Fatal, because urls[0] is read below.
    ASSERT_EQ(urls.size(), 1u);
    // The adjacent literals are joined into one string, so an escape may be split between two of
    // them: "%2" and "0game" together read "%20game".
    const std::string golden =
        "mailto:support@example.com?subject=%5BCS%5D%20Prison%20Idle&body=Thank%20you%20for%20playing%20our%2"
        "0game.%0A%0AThis%20email%20is%20exclusively%20for%20%5BCustomer%20Support%5D%20inquiries.%0APlease%2"
        "0describe%20the%20issue%20you%20need%20assistance%20with.%0A%0ADate%20of%20occurrence%20%3A%20%0AIss"
        "ue%20encountered%20%3A%20%0A%0AWe%20appreciate%20your%20patience%20and%20will%20do%20our%20best%20to"
        "%20assist%20you.%0A%0A%0A%0A%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D"
        "%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%3D%0ADevice%20OS%20%3A%20LinuxDesktop%0ADevice%20Model%20%3A"
        "%20Pixel%207%0AApp%20Version%20%3A%201.2.3%0AGame%20Name%20%3A%20Prison%20Idle%0AGuest%20ID%20%3A%20"
        "g%261%3Fx";
    EXPECT_EQ(urls[0], golden);
    EXPECT_EQ(OpenedBody().find("Receipt"), std::string::npos);
}

// The body runs: introduction, four line breaks, rule, guide, four line breaks, rule, device
// facts. A platform without a guide has the second block directly after the first rule.
TEST_F(CustomerServiceMailTest, ARefundMailCarriesThePlatformsGuideBetweenTwoRuleLines)
{
    struct Case {
        RuntimePlatform platform;
        std::string guideStart;
    };
    // The LinuxDesktop row expects the line breaks and rule of the second block where a guide
    // would start, which proves that nothing was put between the rules.
    for (const Case& c : {Case{RuntimePlatform::Android, "How to verify and attach Google Play receipt\n1. Launch"},
                          Case{RuntimePlatform::IPhone, "How to verify and attach Apple App Store receipt\n1. On"},
                          Case{RuntimePlatform::LinuxDesktop, "\n\n\n\n" + kRule}}) {
        SCOPED_TRACE(std::string(runtime_platform_name(c.platform)));
        // Must come before SendEmail, which picks the guide and the "Device OS" value by platform.
        // No restart is needed between cases.
        SetPlatform(c.platform);
        CustomerServiceManager::Instance().SendEmail(ECustomerServiceMessageType::Refund);
        const std::string body = OpenedBody();
        EXPECT_TRUE(body.starts_with("Thank you for playing our game.\n\nThis email is exclusively for [Refund] requests."));
        const std::size_t first = body.find("\n\n\n\n" + kRule + "\n");
        ASSERT_NE(first, std::string::npos);
        // Steps over the four line breaks, the rule and the one break after it to reach the guide,
        // then compares just as many characters as guideStart has.
        EXPECT_EQ(body.substr(first + 4 + kRule.size() + 1, c.guideStart.size()), c.guideStart);
        EXPECT_NE(body.find("\n\n\n\n" + kRule + "\nDevice OS : " + std::string(runtime_platform_name(c.platform))),
                  std::string::npos);
        // The general mail shows that a guest line would follow the game name, so anchoring at the
        // end of the body is enough to prove it absent.
        EXPECT_TRUE(body.ends_with("\nApp Version : 1.2.3\nGame Name : Prison Idle"))
            << "no Guest ID line without a remote user id";
        EXPECT_TRUE(rt().platform().opened_urls().back().starts_with(
            "mailto:support@example.com?subject=%5BREFUND%5D%20Prison%20Idle&body="));
    }
}

// A missing settings asset must end in two log lines, one about the asset and one from SendEmail,
// and in no opened address.
TEST_F(CustomerServiceMailTest, WithoutTheSettingsNoMailIsOpened)
{
    // The flag has to be cleared first, since restart() is what makes the content registration
    // read it again.
    withSettings = false;
    restart();
    CustomerServiceManager::Instance().SendEmail(ECustomerServiceMessageType::General);
    EXPECT_TRUE(rt().platform().opened_urls().empty());
    EXPECT_TRUE(logged_fragment("[CustomerServiceSettings] \"Kavendro/CustomerServiceSettings\" is missing"));
    EXPECT_TRUE(logged("[CustomerServiceManager.SendEmail] No support address is set; no mail opened"));
}

}  // namespace
