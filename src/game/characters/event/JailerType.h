#pragma once

namespace Zuzeze::PrisonEvent {

/// The post of the jailer a riot holds in its cell, as the world save keeps
/// it for the riot's room.
enum class JailerType : int { None = 0, Input = 1, Mine = 2, Restaurant = 3, PlayGorund = 4, Hospital = 5, Visit = 6 };

}  // namespace Zuzeze::PrisonEvent
