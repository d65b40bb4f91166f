#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/FramePool.h"

namespace {

using engine::detail::FramePool;

std::uintptr_t at(void* p) { return reinterpret_cast<std::uintptr_t>(p); }

// Frames of one size sit side by side, in order, and a freed one is the next
// one handed out for any size of its class; other classes do not share.
TEST(FramePoolTest, FramesOfAClassAreAdjacentAndReused) {
    FramePool pool;
    void* a = pool.allocate(80);
    void* b = pool.allocate(80);
    void* c = pool.allocate(76);
    EXPECT_EQ(at(b) - at(a), 80u);
    EXPECT_EQ(at(c) - at(b), 80u);
    void* other = pool.allocate(200);
    EXPECT_TRUE(at(other) < at(a) || at(other) >= at(c) + 80);

    pool.release(b, 80);
    EXPECT_EQ(pool.allocate(72), b);
    pool.release(other, 200);
    EXPECT_NE(pool.allocate(80), other);

    void* big = pool.allocate(4096);
    std::memset(big, 0xab, 4096);
    pool.release(big, 4096);
}

TEST(FramePoolTest, AFullBlockGivesWayToANewOne) {
    FramePool pool;
    const std::size_t per_block = FramePool::kBlockBytes / 512;
    void* first = pool.allocate(512);
    void* last = first;
    for (std::size_t i = 1; i < per_block; ++i) last = pool.allocate(512);
    EXPECT_EQ(at(last) - at(first), (per_block - 1) * 512);
    void* next = pool.allocate(512);
    EXPECT_TRUE(at(next) < at(first) || at(next) >= at(last) + 512) << "not inside the full block";
    std::memset(next, 0, 512);
}

}  // namespace
