#pragma once
// The one toast bar: a short text that rises into view, stays 2 seconds and
// rises away while fading out. A new toast replaces the one on screen. The
// first use loads the settings "Kavendro/SimpleToastMessageSettings" and
// makes the view from the template "SimpleToastMessageView", kept across
// scene loads; either missing is an error line and no toast, and the next
// call tries again. Main thread only; state belongs to the current runtime.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace engine {
struct Font;
class Material;
}  // namespace engine

namespace Kavendro::Util::STM {

class SimpleToastMessageView;

class SimpleToastMessage {
public:
    static constexpr const char* SettingsPath = "Kavendro/SimpleToastMessageSettings";
    static constexpr const char* ViewPath = "SimpleToastMessageView";
    /// Stands for the settings' sorting order.
    static constexpr std::int32_t kSettingsOrder = std::numeric_limits<std::int32_t>::min();

    static void Init();
    /// An empty message shows nothing and never calls `doneCallback`, which
    /// otherwise runs once this toast has faded out (not when a newer toast
    /// replaces it).
    static void Show(const std::string& message, std::function<void()> doneCallback = nullptr,
                     std::int32_t sortingOrder = kSettingsOrder);
    static void SetFont(const std::shared_ptr<engine::Font>& fontAsset,
                        const std::shared_ptr<engine::Material>& fontMaterial);
    /// The view, or null before one was made.
    [[nodiscard]] static SimpleToastMessageView* View();

    SimpleToastMessage() = delete;
};

}  // namespace Kavendro::Util::STM
