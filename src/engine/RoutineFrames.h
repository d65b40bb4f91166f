#pragma once
// Storage for routine frames. Frames of one size class come from the same
// blocks, in allocation order, so the routine phase resumes frames that sit
// side by side instead of scattered between the chains and lists the
// scheduler allocates beside them. Internal to the engine.
//
// Under AddressSanitizer frames come from the general heap instead, so that a
// use of a freed frame is reported rather than read from a recycled block.

#include <cstddef>

namespace engine::detail {

[[nodiscard]] void* allocate_routine_frame(std::size_t size);
void free_routine_frame(void* frame, std::size_t size) noexcept;

}  // namespace engine::detail
