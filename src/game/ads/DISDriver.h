#pragma once
// The part of the dynamic-interval interstitial's driver that does not depend
// on the popup view's type: its flags, its context and its exposure routine.
// DISManager<TPopupView> keeps one per view type and runtime and gives it the
// two view operations it cannot make itself. Not meant for other callers.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/Routine.h"
#include "game/ads/DISContext.h"
#include "game/ads/DynamicIntervalManager.h"

namespace Kavendro::Util {
class LogClassPrinter;
}

namespace Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::detail {

class DISDriver {
public:
    static constexpr std::string_view RC_KEY_USE_POPUP = "DISWP_P_A";
    static constexpr std::string_view DI_IWP = "DI-IWP";

    /// Makes the view when there is none; false when it cannot be made.
    using CreateViewFn = bool (*)();
    /// Shows the made view; `onHide` runs once the player has closed it.
    using ShowViewFn = void (*)(std::int32_t rewardAmount, std::function<void()> onHide);

    DISDriver() = default;
    DISDriver(const DISDriver&) = delete;
    DISDriver& operator=(const DISDriver&) = delete;

    void SetViewHooks(CreateViewFn create, ShowViewFn show)
    {
        _createView = create;
        _showView = show;
    }

    bool Init(std::shared_ptr<const DISContext> context, bool useDebugLogScreen);
    void Start();
    void Stop();
    void TryShowInterstitial(std::function<void(bool)> doneCallback);
    void ResetInterval();
    bool OverrideGroupID(std::int32_t groupId);
    bool RefreshGroupIDFromRemoteConfig();

    [[nodiscard]] bool IsInited() const { return _isInited; }
    [[nodiscard]] bool EnablePopup() const { return _enablePopup; }
    [[nodiscard]] bool IsOnUpdating() const;
    [[nodiscard]] bool IsWaitingForCommandToShow() const { return _isWaitingForCommandToShow; }
    [[nodiscard]] const DISContext* Context() const { return _context.get(); }

    /// "FT.DISWP.Manager", shared by every view type.
    [[nodiscard]] static Util::LogClassPrinter& Printer();

private:
    engine::Routine Co_UpdateTimer(std::uint64_t runId);
    engine::Routine Co_PopupViewProc(IntervalData intervalData);
    engine::Routine Co_ShowInterstitial();
    /// The routine of `runId` is still the one that should run.
    [[nodiscard]] bool Current(std::uint64_t runId) const { return _runId == runId; }
    void Screen(std::string_view text) const;

    CreateViewFn _createView = nullptr;
    ShowViewFn _showView = nullptr;
    bool _isInited = false;
    bool _enablePopup = false;
    bool _isWaitingForCommandToShow = false;
    bool _useDebugLogScreen = false;
    std::shared_ptr<const DISContext> _context;
    engine::RoutineHandle _coUpdate;
    /// Bumped by every start and stop, so a routine told to stop from inside
    /// its own step knows it before the engine ends it at its next wait.
    std::uint64_t _runId = 0;
    std::function<void(bool)> _pendingManualShow;
};

}  // namespace Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::detail
