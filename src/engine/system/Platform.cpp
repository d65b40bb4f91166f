/*
 * Keeps the platform state in memory: values are set from outside and read back, while actions
 * such as opening a URL or asking for a permission are only recorded. The getters return copies
 * made under the one mutex the methods share, so a result stays valid when another thread later
 * replaces the value.
 */
#include "engine/system/Platform.h"

#include <algorithm>

namespace engine {

std::string_view runtime_platform_name(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhone: return "IPhone";
    case RuntimePlatform::LinuxDesktop: return "LinuxDesktop";
    }
    // Reached only for a value outside the named enumerators, such as a cast integer.
    return "LinuxDesktop";
}

Platform::Platform(AppInfo app, DeviceInfo device, SystemLanguage language)
    : app_(std::move(app)), device_(std::move(device)), language_(language) {}

AppInfo Platform::app() const {
    std::lock_guard lock(mutex_);
    return app_;
}

// Replaces the whole record. Changing one field means reading a copy, editing it and setting it
// back, and the lock is not held between those steps.
void Platform::set_app(AppInfo app) {
    std::lock_guard lock(mutex_);
    app_ = std::move(app);
}

DeviceInfo Platform::device() const {
    std::lock_guard lock(mutex_);
    return device_;
}

void Platform::set_device(DeviceInfo device) {
    std::lock_guard lock(mutex_);
    device_ = std::move(device);
}

SystemLanguage Platform::system_language() const {
    std::lock_guard lock(mutex_);
    return language_;
}

void Platform::set_system_language(SystemLanguage language) {
    std::lock_guard lock(mutex_);
    language_ = language;
}

AndroidBridgeInfo Platform::android_bridge() const {
    std::lock_guard lock(mutex_);
    return bridge_;
}

void Platform::set_android_bridge(AndroidBridgeInfo info) {
    std::lock_guard lock(mutex_);
    bridge_ = std::move(info);
}

void Platform::open_url(const std::string& url) {
    std::lock_guard lock(mutex_);
    // Appended in call order with repeats kept, so opening one address twice leaves two entries.
    urls_.push_back(url);
}

std::vector<std::string> Platform::opened_urls() const {
    std::lock_guard lock(mutex_);
    return urls_;
}

std::string Platform::clipboard() const {
    std::lock_guard lock(mutex_);
    return clipboard_;
}

void Platform::set_clipboard(const std::string& text) {
    std::lock_guard lock(mutex_);
    clipboard_ = text;
}

bool Platform::has_android_permission(const std::string& permission) const {
    std::lock_guard lock(mutex_);
    return std::find(granted_permissions_.begin(), granted_permissions_.end(), permission) !=
           granted_permissions_.end();
}

void Platform::request_android_permission(const std::string& permission) {
    std::lock_guard lock(mutex_);
    // Asking does not grant: has_android_permission keeps its answer until
    // grant_android_permission changes the granted list.
    requested_permissions_.push_back(permission);
}

void Platform::grant_android_permission(const std::string& permission, bool granted) {
    std::lock_guard lock(mutex_);
    auto it = std::find(granted_permissions_.begin(), granted_permissions_.end(), permission);
    // Adding only when absent keeps the list free of duplicates, so erasing one entry is enough to
    // revoke. Granting the same name twice and revoking it once leaves it not granted. Revoking a
    // name that is absent does nothing.
    if (granted && it == granted_permissions_.end()) {
        granted_permissions_.push_back(permission);
    } else if (!granted && it != granted_permissions_.end()) {
        granted_permissions_.erase(it);
    }
}

std::vector<std::string> Platform::requested_android_permissions() const {
    std::lock_guard lock(mutex_);
    return requested_permissions_;
}

std::optional<AdvertisingIdInfo> Platform::advertising_id_info() const {
    std::lock_guard lock(mutex_);
    // A stored failure wins over a stored result and is thrown on each call while it remains set.
    // Without one, the caller gets ad_id_, which may be empty.
    if (ad_id_failure_) {
        throw PlatformCallError(*ad_id_failure_);
    }
    return ad_id_;
}

void Platform::set_advertising_id_result(std::optional<AdvertisingIdInfo> info) {
    std::lock_guard lock(mutex_);
    ad_id_ = std::move(info);
    // Without this reset, an earlier failure would go on hiding the new result.
    ad_id_failure_.reset();
}

void Platform::set_advertising_id_failure(std::string message) {
    std::lock_guard lock(mutex_);
    // ad_id_ is left as it was, merely masked by the failure.
    ad_id_failure_ = std::move(message);
}

bool Platform::write_test_lab_output(const std::string& json) {
    std::lock_guard lock(mutex_);
    // Recorded before the configured result is returned, so the text is listed even when the
    // answer is false.
    test_lab_outputs_.push_back(json);
    return bridge_.test_lab_write_result;
}

std::vector<std::string> Platform::test_lab_outputs() const {
    std::lock_guard lock(mutex_);
    return test_lab_outputs_;
}

void Platform::request_quit() {
    std::lock_guard lock(mutex_);
    // Only raises a flag for quit_requested to report. Several requests before a clear count as
    // one.
    quit_requested_ = true;
}

bool Platform::quit_requested() const {
    std::lock_guard lock(mutex_);
    return quit_requested_;
}

void Platform::clear_quit_request() {
    std::lock_guard lock(mutex_);
    quit_requested_ = false;
}

}  // namespace engine
