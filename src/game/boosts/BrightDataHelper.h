#pragma once
// The game's wrapper of the web-indexing service's client. Requests are
// reserved and run one frame later by a runner on the kept object
// "BrightDataHelper", made on the first request and kept for the run. At
// most one request of each kind waits; a second one is answered false at
// once. Opting in is not supported on any device: the runner answers it
// false; opting out always goes through. Main thread only.

#include <functional>

namespace Kavendro::BrightData {

enum class EDeviceStatus : int { NoSelections = 0, Agreed = 1, Disagreed = 2, NotSupportedDevice = 3 };

class BrightDataHelper {
public:
    using Done = std::function<void(bool)>;

    static constexpr const char* NOT_SUPPORTED = "지원하지 않는 기기 입니다.";
    static constexpr const char* CREATE_OBJECT_FAILED = "BrightDataHelper 생성에 실패했습니다.";
    static constexpr const char* CREATE_RUNNER_FAILED = "BrightDataHelper.ReservedManager 생성에 실패했습니다.";

    [[nodiscard]] static bool IsSupportedDevice() { return false; }
    [[nodiscard]] static EDeviceStatus DeviceStatusEnum();
    [[nodiscard]] static bool IsInited();

    static void TryInit(Done done);
    static void TryOptIn(Done done);
    static void TryOptOut(Done done);
    static void NotifyConsentShown();
    /// The client's choice callback: it only logs.
    static void ChoiceChanged(int choice);

    /// The runner's frame: the pending initialisation, opt-in and opt-out,
    /// in that order.
    static void RunReserved();
    /// Whether the runner object exists.
    [[nodiscard]] static bool HasRunner();

    BrightDataHelper() = delete;

private:
    static bool CreateComponent();
    static void InitClient();
};

}  // namespace Kavendro::BrightData
