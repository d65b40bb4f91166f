// The release game, built without the developer flag, must not carry any
// developer-only text: every entry of developer-only.txt is looked for in
// the bytes of the executable, symbol names included.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string read_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The list's entries: one a line, without comments, blank lines or the
/// line's trailing white space.
std::vector<std::string> read_list(const std::string& path)
{
    std::vector<std::string> entries;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
            line.pop_back();
        }
        if (!line.empty() && line.front() != '#') {
            entries.push_back(line);
        }
    }
    return entries;
}

class ReleaseGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        game_ = read_bytes(PRISON_RELEASE_GAME);
        ASSERT_FALSE(game_.empty()) << "no release game at " << PRISON_RELEASE_GAME
                                    << "; build it with: cmake --preset release && "
                                       "cmake --build --preset release --target prison-idle";
    }

    std::string game_;
};

TEST_F(ReleaseGameTest, HoldsNoDeveloperOnlyText)
{
    const std::vector<std::string> entries = read_list(PRISON_DEV_ONLY_LIST);
    ASSERT_FALSE(entries.empty()) << "no entries in " << PRISON_DEV_ONLY_LIST;
    std::ostringstream found;
    for (const std::string& entry : entries) {
        if (game_.find(entry) != std::string::npos) {
            found << "\n  " << entry;
        }
    }
    EXPECT_TRUE(found.str().empty()) << PRISON_RELEASE_GAME << " holds developer-only text:" << found.str();
}

TEST_F(ReleaseGameTest, TheSearchSeesTheGamesOwnText)
{
    // Release features, a class name and a log line: were these not found,
    // the search could not find the listed text either.
    for (const char* shipped : {"TestLabManager", "TestLab mode initialized"}) {
        EXPECT_NE(game_.find(shipped), std::string::npos) << shipped;
    }
}

}  // namespace
