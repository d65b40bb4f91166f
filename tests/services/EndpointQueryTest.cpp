/*
 * Splits addresses into a path and key-value pairs, checking that values escaped by the engine
 * come back unchanged and that malformed queries are still read.
 */
#include "services/EndpointQuery.h"

#include "engine/web/UrlEscape.h"

#include <gtest/gtest.h>

#include <string>

using services::endpoints::Query;

namespace {

TEST(EndpointQueryTest, ValuesRoundTripThroughTheEngineEscaping) {
    const std::string values[] = {"plain", "a b", "x&y=z", "100%", "한글", "?#/", ""};
    for (const std::string& v : values) {
        SCOPED_TRACE(v);
        const Query q(engine::url_with_query("http://h/p", {{"k", v}, {"k", "second"}}));
        EXPECT_EQ(q.path(), "http://h/p");
        ASSERT_TRUE(q.value("k"));
        EXPECT_EQ(*q.value("k"), v) << "the first of repeated keys";
    }
}

TEST(EndpointQueryTest, OddQueriesAreReadWithoutLoss) {
    const Query q("http://h/p?flag&a=1&&b=%zz%4&c=%41#frag=9");
    // The four are flag, a, b and c: the empty piece between the two ampersands adds no pair, and
    // the fragment is cut off first.
    EXPECT_EQ(q.pairs().size(), 4u);
    EXPECT_EQ(q.value("flag"), "");
    EXPECT_EQ(q.value("b"), "%zz%4") << "broken escapes stay as sent";
    EXPECT_EQ(q.value("c"), "A");
    EXPECT_FALSE(q.has("frag"));
    EXPECT_FALSE(Query("http://h/p").has("a"));
}

}  // namespace
