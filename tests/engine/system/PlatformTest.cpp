/*
 * Checks the numbering and names of the languages, and a platform object that records calls and
 * returns whatever result was configured. Each language is checked from enumerator to number and
 * name, and from number back to enumerator. The platform test drives a single object, so each
 * group of checks starts from the state it has built up so far.
 */
#include "engine/system/Platform.h"

#include <gtest/gtest.h>

namespace engine::test {

TEST(PlatformTest, LanguageNumbersAreStable) {
    struct Case {
        SystemLanguage language;
        int value;
        const char* name;
    };
    // The rows take both ends of the alphabetical run and all entries from 40 to 43, which stand
    // outside that order. An enumerator inserted early would shift the later numbers and fail
    // here.
    const Case cases[]{
        {SystemLanguage::Afrikaans, 0, "Afrikaans"},
        {SystemLanguage::Dutch, 9, "Dutch"},
        {SystemLanguage::English, 10, "English"},
        {SystemLanguage::Japanese, 22, "Japanese"},
        {SystemLanguage::Korean, 23, "Korean"},
        {SystemLanguage::Vietnamese, 39, "Vietnamese"},
        {SystemLanguage::ChineseSimplified, 40, "ChineseSimplified"},
        {SystemLanguage::ChineseTraditional, 41, "ChineseTraditional"},
        {SystemLanguage::Hindi, 42, "Hindi"},
        {SystemLanguage::Unknown, 43, "Unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.language), c.value);
        EXPECT_EQ(system_language_name(c.language), c.name);
        EXPECT_EQ(system_language_from_int(c.value), c.language);
    }
    // A number outside the table gives an empty optional, not an enumerator without a name.
    EXPECT_FALSE(system_language_from_int(99).has_value());
    EXPECT_FALSE(system_language_from_int(-1).has_value());
    // 0..39 alphabetical: every name sorts after the one before it.
    for (int i = 1; i < 40; ++i) {
        // i runs from 1 to 39, so the last pair compared is 38 with 39.
        EXPECT_LT(system_language_name(static_cast<SystemLanguage>(i - 1)),
                  system_language_name(static_cast<SystemLanguage>(i)));
    }
}

TEST(PlatformTest, CallsAreRecordedAndResultsConfigurable) {
    Platform platform;
    platform.open_url("mailto:help@example.com");
    EXPECT_EQ(platform.opened_urls(), std::vector<std::string>{"mailto:help@example.com"});

    platform.set_clipboard("코드 123");
    EXPECT_EQ(platform.clipboard(), "코드 123");

    const std::string notify = "android.permission.POST_NOTIFICATIONS";
    EXPECT_FALSE(platform.has_android_permission(notify));
    platform.request_android_permission(notify);
    EXPECT_FALSE(platform.has_android_permission(notify)) << "a request is not an answer";
    EXPECT_EQ(platform.requested_android_permissions().size(), 1u);
    platform.grant_android_permission(notify);
    EXPECT_TRUE(platform.has_android_permission(notify));

    // The same call has three outcomes: empty while nothing is configured, the configured value,
    // and a throw once a failure replaces that value.
    EXPECT_FALSE(platform.advertising_id_info().has_value());
    platform.set_advertising_id_result(AdvertisingIdInfo{"ad-1", true});
    ASSERT_TRUE(platform.advertising_id_info().has_value());
    EXPECT_TRUE(platform.advertising_id_info()->limit_tracking);
    platform.set_advertising_id_failure("service missing");
    EXPECT_THROW((void)platform.advertising_id_info(), PlatformCallError);

    EXPECT_FALSE(platform.quit_requested());
    platform.request_quit();
    EXPECT_TRUE(platform.quit_requested());
}

}  // namespace engine::test
