#include "data/RemoteConfigOverrideManager.h"

#include <gtest/gtest.h>

#include <string>

#include "data/DataBase.h"
#include "data/ExtensionMethod.h"
#include "data/RemoteConfig.h"
#include "engine/Engine.h"
#include "support/BuildFlavour.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::Statics::DataBase;
using Kavendro::Statics::RemoteConfig;
using Kavendro::Statics::RemoteConfigOverrideManager;
namespace Rc = Kavendro::Statics::ExtensionMethod;

class RemoteConfigOverrideManagerTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        rt();
        DataBase::Parse<RemoteConfig>(R"([{"key":""},{"key":"IS_INTERVAL","value":"60"},{"key":"S1_COLOR","value":"false"}])");
        DataBase::SetInitialized();
    }

    static void Store(const std::string& text)
    {
        engine::prefs().set_string(RemoteConfigOverrideManager::KEY_LOCAL_STORAGE, text);
    }

    [[nodiscard]] int Lines(engine::LogType type, const std::string& text)
    {
        int n = 0;
        for (const engine::LogLine& l : log().lines()) {
            n += l.type == type && l.text == text ? 1 : 0;
        }
        return n;
    }
};

TEST_F(RemoteConfigOverrideManagerTest, StoredOverridesReplaceKnownRowsAndUnknownKeysAreReported)
{
    ASSERTS_DEVELOPER_ANSWER();
    Store(R"({"keys":["IS_INTERVAL","NO_SUCH_KEY"],"values":["30","7"]})");
    RemoteConfigOverrideManager::Init();
    EXPECT_EQ(Rc::RemoteConfigAsString("IS_INTERVAL"), "30");
    EXPECT_EQ(Rc::RemoteConfigAsString("S1_COLOR"), "false");
    EXPECT_EQ(Lines(engine::LogType::Log, "Update Remote IS_INTERVAL : 30"), 1);
    EXPECT_EQ(Lines(engine::LogType::Warning, "Not Found RemoteConfig : NO_SUCH_KEY"), 1);
    EXPECT_EQ(RemoteConfigOverrideManager::GetOverride("NO_SUCH_KEY"), "7") << "kept in the store";
}

struct DamagedCase {
    const char* name;
    const char* text;
    friend void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }
};

class DamagedStoreTest : public RemoteConfigOverrideManagerTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedStoreTest, ADamagedStoreAppliesNothingAndTheStartGoesOn)
{
    ASSERTS_DEVELOPER_ANSWER();
    Store(GetParam().text);
    EXPECT_NO_THROW(RemoteConfigOverrideManager::Init());
    EXPECT_EQ(Rc::RemoteConfigAsString("IS_INTERVAL"), "60");
    EXPECT_EQ(log().count(engine::LogType::Error), 1u);
    EXPECT_TRUE(logged_fragment("Failed to load localStorage from file: "));
}

INSTANTIATE_TEST_SUITE_P(Stores, DamagedStoreTest,
                         ::testing::Values(DamagedCase{"NotJson", "{keys"},
                                           DamagedCase{"UnequalLists", R"({"keys":["IS_INTERVAL"],"values":[]})"},
                                           DamagedCase{"RepeatedKey",
                                                       R"({"keys":["IS_INTERVAL","IS_INTERVAL"],"values":["1","2"]})"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigOverrideManagerTest, WithoutTheSheetDatabaseNothingIsCreated)
{
    ASSERTS_DEVELOPER_ANSWER();
    restart();
    Store(R"({"keys":["IS_INTERVAL"],"values":["30"]})");
    RemoteConfigOverrideManager::Init();
    EXPECT_TRUE(logged("Database initialization is required before using this feature."));
    EXPECT_FALSE(RemoteConfigOverrideManager::HasInstance());
}

TEST_F(RemoteConfigOverrideManagerTest, ReleaseBuildsApplyNoOverrideAndSaySo)
{
    ASSERTS_RELEASE_ANSWER();
    Store(R"({"keys":["IS_INTERVAL"],"values":["30"]})");
    RemoteConfigOverrideManager::Init();
    EXPECT_EQ(Rc::RemoteConfigAsString("IS_INTERVAL"), "60");
    EXPECT_FALSE(RemoteConfigOverrideManager::HasInstance());
    EXPECT_EQ(Lines(engine::LogType::Warning, "This feature is only available in dev environment."), 1);
}

}  // namespace
