#pragma once
// What the game may ask of the device and the app store build: configurable
// facts, and calls that are recorded instead of reaching a real device.
// Thread-safe; getters return copies.

#include "engine/system/SystemLanguage.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { Android, IPhone, LinuxDesktop };

[[nodiscard]] std::string_view runtime_platform_name(RuntimePlatform platform);

struct AppInfo {
    RuntimePlatform platform = RuntimePlatform::LinuxDesktop;
    bool is_editor = false;
    std::string version = "1.2.3";
    std::string identifier = "com.example.prisonidle";
    std::string product_name = "Prison Idle";
    std::string company_name = "Example Games";
    std::string build_number = "1";
};

struct DeviceInfo {
    std::string model;  ///< may be empty, as on some devices
    std::string name = "test-device";
    std::string unique_identifier = "00000000000000000000000000000000";
    std::string operating_system = "Linux";
    std::string processor_type = "x86_64";
    int processor_count = 4;
    int system_memory_mb = 4096;
    std::int64_t total_allocated_bytes = 64LL * 1024 * 1024;
};

struct AdvertisingIdInfo {
    std::string id;
    bool limit_tracking = false;
};

/// What the Android bridge reports; only meaningful when the platform is Android.
struct AndroidBridgeInfo {
    bool has_activity = true;
    std::string intent = "android.intent.action.MAIN";
    bool test_lab_write_result = true;
    std::int64_t native_heap_allocated_bytes = 32LL * 1024 * 1024;
    std::int64_t runtime_total_memory_bytes = 64LL * 1024 * 1024;
    std::int64_t runtime_free_memory_bytes = 16LL * 1024 * 1024;
};

/// Thrown by the advertising-id call when a test configures it to fail.
class PlatformCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Platform {
public:
    Platform() = default;
    Platform(AppInfo app, DeviceInfo device, SystemLanguage language = SystemLanguage::English);
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // --- facts --------------------------------------------------------------
    [[nodiscard]] AppInfo app() const;
    void set_app(AppInfo app);
    [[nodiscard]] DeviceInfo device() const;
    void set_device(DeviceInfo device);
    [[nodiscard]] SystemLanguage system_language() const;
    void set_system_language(SystemLanguage language);
    [[nodiscard]] AndroidBridgeInfo android_bridge() const;
    void set_android_bridge(AndroidBridgeInfo info);

    // --- recorded calls -----------------------------------------------------
    /// Never opens anything; the address is recorded.
    void open_url(const std::string& url);
    [[nodiscard]] std::vector<std::string> opened_urls() const;

    [[nodiscard]] std::string clipboard() const;
    void set_clipboard(const std::string& text);

    [[nodiscard]] bool has_android_permission(const std::string& permission) const;
    /// Records the request; the answer is never awaited. A test grants with
    /// grant_android_permission.
    void request_android_permission(const std::string& permission);
    void grant_android_permission(const std::string& permission, bool granted = true);
    [[nodiscard]] std::vector<std::string> requested_android_permissions() const;

    /// Returns the configured info, none, or throws PlatformCallError.
    [[nodiscard]] std::optional<AdvertisingIdInfo> advertising_id_info() const;
    void set_advertising_id_result(std::optional<AdvertisingIdInfo> info);
    void set_advertising_id_failure(std::string message);

    /// Writes the test-lab output through the bridge; recorded, returns the configured result.
    bool write_test_lab_output(const std::string& json);
    [[nodiscard]] std::vector<std::string> test_lab_outputs() const;

    // --- quit -----------------------------------------------------------------
    void request_quit();
    [[nodiscard]] bool quit_requested() const;
    void clear_quit_request();

private:
    mutable std::mutex mutex_;
    AppInfo app_;
    DeviceInfo device_;
    SystemLanguage language_ = SystemLanguage::English;
    AndroidBridgeInfo bridge_;
    std::vector<std::string> urls_;
    std::string clipboard_;
    std::vector<std::string> granted_permissions_;
    std::vector<std::string> requested_permissions_;
    std::optional<AdvertisingIdInfo> ad_id_;
    std::optional<std::string> ad_id_failure_;
    std::vector<std::string> test_lab_outputs_;
    bool quit_requested_ = false;
};

}  // namespace engine
