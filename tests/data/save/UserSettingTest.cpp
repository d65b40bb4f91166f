/*
 * Pins how the four switches are kept in User_Setting: what a first start shows, when the file
 * appears, and how odd content is read. The fixture starts the runtime first, then each test
 * builds its own UserSetting, and a new object takes its switches from whatever file is there. The
 * restart test therefore lets one object go out of scope before it builds the next.
 */
#include "data/save/UserSetting.h"

#include "support/RuntimeFixture.h"
#include "support/SaveFiles.h"

#include <vector>

namespace {

using Zuzeze::Data::Setting::UserSetting;

class UserSettingTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }
};

TEST_F(UserSettingTest, FreshInstallHasEverySwitchOnAndTheFirstChangeWritesAllFour)
{
    UserSetting setting;
    EXPECT_TRUE(setting.BGM());
    EXPECT_TRUE(setting.SFX());
    EXPECT_TRUE(setting.Haptic());
    // Building the object and reading the switches leaves no file behind; the first change creates
    // it, with all four switches in it.
    EXPECT_FALSE(savetest::file_text("User_Setting").has_value());
    setting.ChangedSFX(false);
    // The semicolon belongs to the key "sfx;". A file that spells it "sfx" reads that switch as
    // off, so renaming the key would silence players who had it on.
    EXPECT_EQ(savetest::file_text("User_Setting"), R"({"bgm":"true", "sfx;":"false", "haptic":"true", "indexing":"true"})");
}

// The vibration choice used to be dropped at load, so it came back on at
// every start.
TEST_F(UserSettingTest, EverySwitchButIndexingSurvivesARestart)
{
    {
        UserSetting setting;
        setting.ChangedBGM(false);
        setting.ChangedHaptic(false);
        setting.ChangeWebIndexing(true);
    }
    restart();
    UserSetting back;
    EXPECT_FALSE(back.BGM());
    EXPECT_TRUE(back.SFX());
    EXPECT_FALSE(back.Haptic());
    EXPECT_FALSE(back.WebIndexing()) << "the consent switch starts off whenever a file is read";
}

TEST_F(UserSettingTest, FileReadingRules)
{
    struct Case {
        const char* name;
        const char* text;
        bool bgm, sfx, haptic, indexing;
    };
    // The cases fall into two groups. Text that is an object is read key by key, and an absent
    // "bgm" or "sfx;" counts as off. Text that yields no object keeps the defaults, which are all
    // on, indexing included.
    const Case cases[] = {
        {"missing bgm reads off", R"({"sfx;":"true", "haptic":"true"})", false, true, true, false},
        {"haptic false, indexing true", R"({"bgm":"true", "sfx;":"true", "haptic":"false", "indexing":"true"})", true, true, false, false},
        {"the key without semicolon is not sfx", R"({"bgm":"true", "sfx":"true", "haptic":"true"})", true, false, true, false},
        {"null text", "null", true, true, true, true},
        {"damaged", R"({"bgm":"false)", true, true, true, true},
        {"not an object", R"([ "false" ])", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        savetest::plant("User_Setting", c.text);
        const UserSetting setting;
        EXPECT_EQ(setting.BGM(), c.bgm);
        EXPECT_EQ(setting.SFX(), c.sfx);
        EXPECT_EQ(setting.Haptic(), c.haptic);
        EXPECT_EQ(setting.WebIndexing(), c.indexing) << "a file that is read turns the consent off";
    }
}

TEST_F(UserSettingTest, OnlyMusicRaisesTheChangeEvent)
{
    UserSetting setting;
    std::vector<bool> seen;
    setting.ChangeActionEvent().add([&](bool v) { seen.push_back(v); });
    setting.ChangedBGM(false);
    setting.ChangedSFX(false);
    setting.ChangedHaptic(false);
    setting.ChangedBGM(true);
    // Four changes leave two entries, each holding the new music value.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

}  // namespace
