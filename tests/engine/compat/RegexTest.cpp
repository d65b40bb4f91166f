/*
 * Checks the step that turns named groups into plain numbered ones, needed because the ECMAScript
 * grammar of std::regex has no named groups. rewrite_named_groups returns the rewritten pattern
 * with a name-to-number list, and NamedRegex uses such names to fetch captures from an ordinary
 * std::smatch.
 */
#include "engine/compat/Regex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::compat {
namespace {

TEST(RegexTest, RewritesNamedGroupsToNumberedOnes)
{
    using Names = std::vector<std::pair<std::string, std::size_t>>;
    struct Case {
        const char* input;
        const char* pattern;
        Names names;
    };
    // Numbers count unnamed capturing groups too, so b in the first case is 3. Escaped
    // parentheses, those inside a character class, and the (?: and lookaround forms take no
    // number. \k<later> precedes its group, so references need the numbers of groups further on. A
    // repeated name is listed once with its first number. The patterns are compared as text and
    // not compiled here.
    const Case cases[] = {
        {"(?<a>x)(y)(?<b>z)", "(x)(y)(z)", {{"a", 1}, {"b", 3}}},
        {"(?:x)(?<a>y)", "(?:x)(y)", {{"a", 1}}},
        {"(?=x)(?!w)(?<a>y)", "(?=x)(?!w)(y)", {{"a", 1}}},
        {"(?<=p)(?<!q)(?<a>y)", "(?<=p)(?<!q)(y)", {{"a", 1}}},
        {"[(](?<a>y)", "[(](y)", {{"a", 1}}},
        {"[\\]()](?<a>y)", "[\\]()](y)", {{"a", 1}}},
        {"\\((?<a>y)\\)", "\\((y)\\)", {{"a", 1}}},
        {"(?'q'a)(?<r_2>b)", "(a)(b)", {{"q", 1}, {"r_2", 2}}},
        {"((?<outer>a(?<inner>b)))", "((a(b)))", {{"outer", 2}, {"inner", 3}}},
        {"(?<q>['\"])x\\k<q>", "(['\"])x\\1", {{"q", 1}}},
        {"\\k<later>(?<later>a)", "\\1(a)", {{"later", 1}}},
        {"(?<a>x)|(?<a>y)", "(x)|(y)", {{"a", 1}}},
        {"plain(text)", "plain(text)", {}},
        {"(?<bad", "(?<bad", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const NamedGroups g = rewrite_named_groups(c.input);
        EXPECT_EQ(g.pattern, c.pattern);
        EXPECT_EQ(g.names, c.names);
    }
}

// The channel/campaign split of the attribution record.
TEST(RegexTest, ChannelSplitPatternMatchesByName)
{
    // Platform is lazy and grows until the word after the white space contains an underscore
    // followed by another character. In "Partner Net summer_sale 2024" it cannot stop at
    // "Partner", because "Net" has no underscore.
    const NamedRegex split(R"(^(?<Platform>.+?)\s+(?=\S*?_[^ ]+\s*)(?<Detail>.+)$)");
    struct Case {
        const char* channel;
        bool matches;
        const char* platform;
        const char* detail;
    };
    const Case cases[] = {
        {"Partner Net summer_sale 2024", true, "Partner Net", "summer_sale 2024"},
        {"Ads a_b", true, "Ads", "a_b"},
        {"Organic", false, "", ""},
        {"Partner Net summer sale", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        // smatch keeps iterators into the subject, so the string must outlive m.
        const std::string text = c.channel;
        std::smatch m;
        ASSERT_EQ(std::regex_match(text, m, split.regex()), c.matches);
        if (!c.matches)
            continue;
        EXPECT_EQ(split.group(m, "Platform"), c.platform);
        EXPECT_EQ(split.group(m, "Detail"), c.detail);
        // An unknown name reads as empty text instead of throwing.
        EXPECT_EQ(split.group(m, "Missing"), "");
    }
}

TEST(RegexTest, UnmatchedOptionalGroupReadsEmpty)
{
    const NamedRegex r("(?<a>x)?(?<b>y)");
    const std::string text = "y";
    std::smatch m;
    // The match succeeds without group a, so that capture took no part and reads the same as an
    // empty one.
    ASSERT_TRUE(std::regex_match(text, m, r.regex()));
    EXPECT_EQ(r.group(m, "a"), "");
    EXPECT_EQ(r.group(m, "b"), "y");
}

TEST(RegexTest, InvalidPatternThrowsRegexError)
{
    // The name is well formed but the group is never closed, and the error leaves through the
    // constructor.
    EXPECT_THROW(NamedRegex("(?<a>x"), std::regex_error);
}

} // namespace
} // namespace engine::compat
