/*
 * Runs lists of arguments through the command line parser and checks the action it picks. One
 * table holds input that must be refused with an error line, the other the values at the edges
 * that must still make a run, with the frame count and seed they lead to. The last test covers the
 * data folder and the help option.
 */
#include "main/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using cli::ParseResult;

// The views do not own their text. The tests pass string literals, which live as long as the
// program.
ParseResult parse(std::vector<std::string_view> args) { return cli::parse_command_line(args); }

TEST(CommandLine, RefusesEveryValueThatCannotMakeARun)
{
    struct Case {
        std::vector<std::string_view> args;
        const char* error;  ///< a fragment of the one error line
    };
    // The seed is a 32-bit number, so 4294967296 is the first value too large. Frames are seconds
    // times rate, and without --fps the rate is 60: 1666667 × 60 = 100000020 is over the limit,
    // and 0.001 × 60 = 0.06 is too little for one frame.
    const Case cases[] = {
        {{"--seed", "nan"}, "--seed wants a whole number from 0 to 4294967295, not \"nan\""},
        {{"--seed", "1.5"}, "not \"1.5\""},
        {{"--seed", "1e3"}, "not \"1e3\""},
        {{"--seed", "-1"}, "not \"-1\""},
        {{"--seed", "+7"}, "not \"+7\""},
        {{"--seed", " 7"}, "not \" 7\""},
        {{"--seed", "4294967296"}, "not \"4294967296\""},
        {{"--seed", "99999999999999999999999"}, "--seed wants a whole number"},
        {{"--seed", "inf"}, "--seed wants a whole number"},
        {{"--seed", ""}, "--seed wants a whole number"},
        {{"--seed"}, "--seed needs a value"},
        {{"--data-dir", ""}, "--data-dir wants a folder, not an empty text"},
        {{"--seconds", "0"}, "--seconds wants a positive number"},
        {{"--seconds", "nan"}, "--seconds wants a positive number"},
        {{"--seconds", "inf"}, "--seconds wants a positive number"},
        {{"--fps", "-60"}, "--fps wants a positive number"},
        {{"--fps", "60fps"}, "--fps wants a positive number"},
        {{"--seconds", "0.001"}, "is less than one frame; a run needs at least one"},
        {{"--seconds", "1", "--fps", "0.4"}, "is less than one frame"},
        {{"--seconds", "1e9", "--fps", "1e9"}, "frames; a run has at most 100000000"},
        {{"--seconds", "1666667"}, "asks for 100000020 frames; a run has at most 100000000"},
        {{"--frobnicate"}, "unknown option --frobnicate"},
    };
    for (const Case& c : cases) {
        std::string shown;
        // The brackets make an empty argument or a leading space visible in the failure message.
        for (std::string_view a : c.args) shown += "[" + std::string(a) + "]";
        SCOPED_TRACE(shown);
        const ParseResult r = parse(c.args);
        EXPECT_EQ(r.action, ParseResult::Action::Refuse);
        // rfind with start 0 can match only at the very beginning, so this is a prefix check.
        EXPECT_EQ(r.error.rfind("prison-idle: ", 0), 0u) << r.error;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
}

TEST(CommandLine, AcceptsTheEdgesOfEveryRange)
{
    struct Case {
        std::vector<std::string_view> args;
        long long frames;
        std::uint32_t seed;
    };
    // No arguments give 36000 frames, which is 600 s at 60 a second. A length of 0.01 s makes 0.6
    // of a frame and still counts as one, while the 0.4 in the table above is refused. The last
    // row lands exactly on the limit, which is allowed.
    const Case cases[] = {
        {{}, 36'000, 1},
        {{"--seed", "0"}, 36'000, 0},
        {{"--seed", "4294967295"}, 36'000, 4294967295u},
        {{"--seed", "007"}, 36'000, 7},
        {{"--seconds", "1", "--fps", "1"}, 1, 1},
        {{"--seconds", "0.01", "--fps", "60"}, 1, 1},
        {{"--seconds", "1666666", "--fps", "60"}, 99'999'960, 1},
        {{"--seconds", "1e8", "--fps", "1"}, cli::kMaxFrames, 1},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (std::string_view a : c.args) shown += "[" + std::string(a) + "]";
        SCOPED_TRACE(shown);
        const ParseResult r = parse(c.args);
        // The options are compared only for a run, so a refusal ends the test here and shows its
        // error line.
        ASSERT_EQ(r.action, ParseResult::Action::Run) << r.error;
        EXPECT_EQ(r.options.frames, c.frames);
        EXPECT_EQ(r.options.seed, c.seed);
    }
}

TEST(CommandLine, DataFolderIsTheGivenOneOrTheDefault)
{
    EXPECT_EQ(parse({"--data-dir", "/tmp/x y"}).options.data_dir, "/tmp/x y");
    EXPECT_EQ(parse({}).options.data_dir, cli::default_data_dir());
    EXPECT_FALSE(cli::default_data_dir().empty());
    // The bad seed comes after --help and would be refused by itself, so parsing must have settled
    // on help before reaching it.
    EXPECT_EQ(parse({"--quiet", "--help", "--seed", "nan"}).action, ParseResult::Action::Help)
        << "help wins over what follows it";
}

}  // namespace
