#pragma once
// A count that moves whenever a component is added, created, enabled,
// disabled or destroyed, or an object is activated, deactivated or
// destroyed, in any runtime. What follows from those alone (which colliders
// take part in the world) may be kept from one frame to the next while it
// stands still; a move in another runtime only costs such a keeper a fresh
// look.

#include <cstdint>

namespace engine::detail {

[[nodiscard]] std::uint64_t activity_clock() noexcept;
void note_activity() noexcept;

}  // namespace engine::detail
