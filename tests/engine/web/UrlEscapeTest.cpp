/*
 * Checks that url_escape percent-encodes by byte, and that the helpers building on it keep caller
 * text inside one path segment or query value.
 */
#include "engine/web/UrlEscape.h"

#include <gtest/gtest.h>

namespace engine::test {

TEST(UrlEscapeTest, EscapesEverythingButTheUnreservedSet) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"a b", "a%20b"},
        {"a+b", "a%2Bb"},
        {"dev/ice?id#1&x=y", "dev%2Fice%3Fid%231%26x%3Dy"},
        {"100%", "100%25"},
        {"\xed\x95\x9c", "%ED%95%9C"},  // one Korean syllable, upper-case hex
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(url_escape(c.in), c.out);
    }
}

TEST(UrlEscapeTest, PathSegmentsAndQueryValuesCannotChangeTheRoute) {
    // The slashes and the question mark are escaped while the dots stay, so "a/../b?x" remains a
    // single segment.
    EXPECT_EQ(url_append_path("http://127.0.0.1/users", "a/../b?x"), "http://127.0.0.1/users/a%2F..%2Fb%3Fx");
    EXPECT_EQ(url_append_path("http://127.0.0.1/users/", "id"), "http://127.0.0.1/users/id");
    EXPECT_EQ(url_with_query("http://127.0.0.1/p", {{"packageName", "a b"}, {"gameVersion", "1&2"}}),
              "http://127.0.0.1/p?packageName=a%20b&gameVersion=1%262");
    // The address already has a query, so the new pair is joined with & instead of a second ?.
    EXPECT_EQ(url_with_query("http://127.0.0.1/p?v=1", {{"user_id", "#"}}), "http://127.0.0.1/p?v=1&user_id=%23");
}

}  // namespace engine::test
