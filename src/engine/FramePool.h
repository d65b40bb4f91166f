#pragma once
// The pool behind routine frames (RoutineFrames.h). Internal to the engine.

#include <array>
#include <cstddef>
#include <mutex>
#include <vector>

namespace engine::detail {

/// Free lists per 16-byte size class over 64 KiB blocks; larger frames go
/// to the general heap. Thread-safe: a routine may be made on any thread.
class FramePool {
public:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kLargest = 1024;
    static constexpr std::size_t kBlockBytes = 64 * 1024;

    FramePool() = default;
    FramePool(const FramePool&) = delete;
    FramePool& operator=(const FramePool&) = delete;
    ~FramePool();

    [[nodiscard]] void* allocate(std::size_t size);
    /// `size` is the one given to allocate.
    void release(void* frame, std::size_t size) noexcept;

private:
    struct FreeFrame {
        FreeFrame* next;
    };
    struct SizeClass {
        FreeFrame* free = nullptr;
        std::byte* bump = nullptr;
        std::byte* end = nullptr;
    };
    std::mutex mutex_;
    std::array<SizeClass, kLargest / kGrain + 1> classes_{};
    std::vector<std::byte*> blocks_;
};

}  // namespace engine::detail
