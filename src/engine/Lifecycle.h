/*
 * Gives each callback name one shared spelling, as compile-time views of string literals that need
 * no allocation and can be included from several sources.
 */
#pragma once
#include <string_view>

namespace engine::lifecycle {

// Callback names as they appear in logged exception stacks ("at Type.Update").
inline constexpr std::string_view kOnCreate = "OnCreate";
inline constexpr std::string_view kOnEnable = "OnEnable";
inline constexpr std::string_view kOnStart = "OnStart";
inline constexpr std::string_view kFixedUpdate = "FixedUpdate";
inline constexpr std::string_view kUpdate = "Update";
inline constexpr std::string_view kLateUpdate = "LateUpdate";
// The text ends in capital "GUI" while the constant ends in "Gui"; searches in logs must use the
// former.
inline constexpr std::string_view kOnGui = "OnGUI";
inline constexpr std::string_view kOnDisable = "OnDisable";
inline constexpr std::string_view kOnDestroy = "OnDestroy";
inline constexpr std::string_view kOnAppPause = "OnAppPause";
inline constexpr std::string_view kOnAppFocus = "OnAppFocus";
inline constexpr std::string_view kOnAppQuit = "OnAppQuit";
inline constexpr std::string_view kRoutine = "Routine";

}  // namespace engine::lifecycle
