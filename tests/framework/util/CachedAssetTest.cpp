/*
 * Checks a cache that joins a base path to the caller's path, loads the asset through the engine's
 * resource registry and keeps the result. SetUp registers sprites and one template, and the tests
 * compare what the cache returns with the engine's record of unloaded paths and unload calls.
 * Sprites are unloaded when they leave the cache, whereas template objects and their components
 * are only dropped from it.
 */
#include "framework/util/CachedAsset.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Sprite.h"
#include "support/RuntimeFixture.h"

namespace Kavendro::Util {
namespace {

class Marker : public engine::Behaviour {};

class CachedAssetTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        rt();
        for (const char* path : {"UI/Icons/icon", "UI/Icons/a", "UI/Icons/b", "UI/Icons/c", "plain"}) {
            const std::string name = path;
            // The loader owns a copy of the path and puts it in the sprite's name, so a test can
            // tell which full path was loaded.
            engine::resources().register_asset<engine::Sprite>(path, [name] {
                auto sprite = std::make_shared<engine::Sprite>();
                sprite->name = name;
                return sprite;
            });
        }
        engine::resources().register_template("Prefabs/Marker", [](engine::GameObject& root) { root.add<Marker>(); });
    }

    [[nodiscard]] const std::vector<std::string>& unloaded() { return engine::resources().unloaded(); }
};

TEST_F(CachedAssetTest, LoadsUnderTheBaseOnceAndCachesUnderTheCallersPath)
{
    CachedAsset<engine::Sprite> cache("UI/Icons");
    // The load uses the joined path, but the cache key stays the short path that was passed in.
    const auto first = cache.Get("icon");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "UI/Icons/icon");
    EXPECT_TRUE(cache.IsCached("icon"));
    EXPECT_FALSE(cache.IsCached("UI/Icons/icon"));

    // The path now loads nothing: a second Get that asked the engine again would fail.
    engine::resources().register_asset<engine::Sprite>("UI/Icons/icon", [] { return nullptr; });
    EXPECT_EQ(cache.Get("icon"), first) << "a cached path is not loaded again";
}

TEST_F(CachedAssetTest, PathJoinRule)
{
    // A slash is added only where the base lacks one, and an empty base adds none. A path that
    // begins with a slash replaces the base, so UI/Icons with /icon gives /icon.
    struct Case {
        const char* base;
        const char* path;
        const char* full;
    } cases[] = {
        {"", "icon", "icon"},
        {"UI/Icons", "icon", "UI/Icons/icon"},
        {"UI/Icons/", "icon", "UI/Icons/icon"},
        {"UI/Icons", "/icon", "/icon"},
        {"UI", "Icons/icon", "UI/Icons/icon"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CachedAsset<engine::Sprite>::JoinPath(c.base, c.path), c.full) << c.base << " + " << c.path;
    }
}

TEST_F(CachedAssetTest, MissingAndEmptyPathsLogAndCacheNothing)
{
    CachedAsset<engine::Sprite> cache("UI/Icons");
    EXPECT_EQ(cache.Get("nothing"), nullptr);
    // A failed load is not remembered, so the repeated call reaches the engine again and logs a
    // second error.
    EXPECT_EQ(cache.Get("nothing"), nullptr);
    const auto errors = log().lines_of(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u) << "every call tries again and says so";
    EXPECT_EQ(errors[0], "Get : UI/Icons/nothing는 존재하지 않는 Asset 입니다.");
    EXPECT_FALSE(cache.IsCached("nothing"));

    // An empty path is reported with a message of its own, even though the base alone is not
    // empty.
    EXPECT_EQ(cache.Get(""), nullptr);
    EXPECT_TRUE(logged("Get : 가 Empty 입니다."));
    EXPECT_FALSE(cache.Remove(""));
    EXPECT_TRUE(logged("Remove : path가 Empty 입니다."));
}

TEST_F(CachedAssetTest, RemoveUnloadsAssetsButOnlyForgetsComponents)
{
    CachedAsset<engine::Sprite> sprites;
    ASSERT_NE(sprites.Get("plain"), nullptr);
    EXPECT_TRUE(sprites.Remove("plain"));
    // With no base the full path equals the key, so the unload is recorded as plain.
    EXPECT_EQ(unloaded(), std::vector<std::string>{"plain"});
    EXPECT_FALSE(sprites.Remove("plain")) << "a second remove finds nothing";

    CachedAsset<Marker> markers("Prefabs");
    const engine::Handle<Marker> marker = markers.Get("Marker");
    ASSERT_TRUE(marker);
    EXPECT_TRUE(markers.Remove("Marker"));
    // The count is still the one left by the sprite, so removing the component added nothing.
    EXPECT_EQ(unloaded().size(), 1u) << "a template's component is never unloaded";
    EXPECT_TRUE(marker) << "and stays usable";

    CachedAsset<engine::GameObject> objects("Prefabs");
    ASSERT_TRUE(objects.Get("Marker"));
    objects.Clear();
    EXPECT_EQ(unloaded().size(), 1u);
    EXPECT_EQ(engine::resources().unload_calls(), 1) << "Clear still asks to drop unused resources";
}

TEST_F(CachedAssetTest, CachingLoadsInOrderAndClearUnloadsEach)
{
    CachedAsset<engine::Sprite> cache("UI/Icons");
    // The order is deliberately not alphabetical, so the check after Clear distinguishes caching
    // order from sorted order.
    const std::vector<std::string> paths = {"c", "a", "b"};
    cache.Caching(paths);
    for (const std::string& p : paths) {
        EXPECT_TRUE(cache.IsCached(p));
    }
    // A null list is reported in the log and leaves the three cached sprites in place for the
    // Clear below.
    cache.Caching(nullptr);
    EXPECT_TRUE(logged("Caching : paths가 null 입니다."));

    cache.Clear();
    EXPECT_EQ(unloaded(), (std::vector<std::string>{"UI/Icons/c", "UI/Icons/a", "UI/Icons/b"}))
        << "unloaded one by one, by their full paths, in caching order";
    EXPECT_EQ(engine::resources().unload_calls(), 1);
    EXPECT_FALSE(cache.IsCached("a"));
}

}  // namespace
}  // namespace Kavendro::Util
