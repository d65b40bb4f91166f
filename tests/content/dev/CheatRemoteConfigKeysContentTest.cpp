// Developer builds: every key with an override field in the cheat console is
// a row of the shipped remote-configuration sheet, once.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "game/devtools/dev/CheatBinder.h"
#include "support/game/GameTest.h"

namespace {

using Kavendro::Statics::DataBase;
using Kavendro::Statics::RemoteConfig;
using Zuzeze::Cheat::CheatBinder;

class CheatRemoteConfigKeysContentTest : public testsupport::GameTest {};

TEST_F(CheatRemoteConfigKeysContentTest, TheShippedSheetHoldsEveryOverrideKey)
{
    rt();
    std::set<std::string_view> seen;
    for (const std::string_view key : CheatBinder::REMOTE_CONFIG_KEYS) {
        EXPECT_TRUE(seen.insert(key).second) << key << " twice";
        EXPECT_NE(DataBase::Get<RemoteConfig>(std::string(key)), nullptr) << key;
    }
    EXPECT_EQ(seen.size(), 97u);
}

}  // namespace
