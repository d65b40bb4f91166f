/*
 * Hands out coroutine frames from large blocks, rounded up to size classes. A request takes the
 * class's last freed frame first, then the next piece of its current block, then a new block.
 * Freed frames go back to their class, not to the heap; frames above kLargest bypass the pool.
 */
#include "engine/RoutineFrames.h"

#include <new>
#include <utility>

#include "engine/FramePool.h"

namespace engine::detail {

FramePool::~FramePool() {
    for (std::byte* b : blocks_) ::operator delete(b);
}

void* FramePool::allocate(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    // Rounds up: with a grain of 64, 130 bytes would be class 3 and take 192 bytes.
    const std::size_t cls = (size + kGrain - 1) / kGrain;
    const std::size_t bytes = cls * kGrain;
    std::lock_guard lock(mutex_);
    SizeClass& c = classes_[cls];
    if (c.free != nullptr) return std::exchange(c.free, c.free->next);
    if (c.bump == nullptr || c.bump + bytes > c.end) {
        auto* block = static_cast<std::byte*>(::operator new(kBlockBytes));
        blocks_.push_back(block);
        c.bump = block;
        c.end = block + kBlockBytes;
    }
    return std::exchange(c.bump, c.bump + bytes);
}

void FramePool::release(void* frame, std::size_t size) noexcept {
    if (frame == nullptr) return;
    if (size > kLargest) {
        ::operator delete(frame);
        return;
    }
    // The size must be the one given to allocate, or the frame joins the list of another class.
    const std::size_t cls = (size + kGrain - 1) / kGrain;
    std::lock_guard lock(mutex_);
    SizeClass& c = classes_[cls];
    c.free = ::new (frame) FreeFrame{c.free};
}

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

FramePool& pool() {
    // Never destroyed: a frame may be freed after static destruction began.
    static FramePool* p = new FramePool;
    return *p;
}
}  // namespace

void* allocate_routine_frame(std::size_t size) {
    if constexpr (kPooled) return pool().allocate(size);
    return ::operator new(size);
}

void free_routine_frame(void* frame, std::size_t size) noexcept {
    if constexpr (kPooled) {
        pool().release(frame, size);
        return;
    }
    ::operator delete(frame);
}

}  // namespace engine::detail
