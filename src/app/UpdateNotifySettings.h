#pragma once
// Settings asset of the update-notice popup: where its view template lies.

#include <memory>
#include <string>

namespace Kavendro::Core {

class UpdateNotifySettings {
public:
    static constexpr const char* SettingsPath = "Kavendro/UpdateNotifySettings";

    std::string _viewPrefabPath = "KV_UpdateNotifyPopup/UpdateNotifyPopupView";

    [[nodiscard]] const std::string& ViewPrefabPath() const { return _viewPrefabPath; }
    /// The asset, or null when the content lacks it.
    [[nodiscard]] static std::shared_ptr<UpdateNotifySettings> Load();
};

}  // namespace Kavendro::Core
