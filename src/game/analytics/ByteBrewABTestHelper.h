#pragma once
// Brings the analytics and A/B configuration service up during start-up and
// lays its remote values over the remote-configuration sheet, recording
// which A/B test the player is in. The service's object comes from the
// template "ByteBrew"; one object per run. Main thread only; the state
// belongs to the current runtime.

#include <functional>
#include <string>
#include <string_view>

namespace Kavendro::Analytics::ABTestHelper {

class ByteBrewABTestHelper {
public:
    static constexpr const char* RESOURCE_PATH = "ByteBrew";
    /// The remote key whose value names the running A/B test's key.
    static constexpr const char* AB_TEST_KEY = "AB_TEST";
    /// Every character a remote value keeps; all others are removed.
    static constexpr std::string_view KEPT_CHARACTERS =
        "abcdefghijklmnopqrstuvwxyz"
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
        "0123456789"
        "!#$%&()*+,-./:;<=>?@^_~`";

    /// Creates the service's object from its template, named as the template,
    /// and starts the service. A missing or not creatable template logs its
    /// error and leaves the service down.
    static void Init();
    /// The service was started and reports its library initialised.
    [[nodiscard]] static bool IsInited();
    /// Asks the service to refresh its remote values; on its answer every
    /// remote-configuration row takes the service's cleaned value when that
    /// is not empty and differs, the A/B test named by "AB_TEST" goes to the
    /// server rows, and `doneCallback` gets whether any row changed. The
    /// answer holds nothing of the caller's, so it may come late.
    static void UpdateRemoveConfig(std::function<void(bool isChanged)> doneCallback);

    /// `value` with every character outside KEPT_CHARACTERS removed (each
    /// byte of a non-ASCII character included).
    [[nodiscard]] static std::string Clean(std::string_view value);

    ByteBrewABTestHelper() = delete;
};

}  // namespace Kavendro::Analytics::ABTestHelper
