#pragma once
// The pads of one boost placement: a pool of them (two, growing by one when
// every pad is out), the pad currently shown and its remaining time, and the
// rules for refreshing, moving and hiding it. A pad shown again at its own
// spot keeps going with the full time (kinds with an update callback keep
// their time); moved elsewhere it starts with the full time, or with 3 s more
// when at most 3 s were left. The time does not run while the warden stands
// ready on the pad. The show routine is hosted by App; the destructor
// cancels it and ends every pad of the pool.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/math/Vector3.h"
#include "framework/pool/ObjectPool.h"
#include "game/boosts/PlatformBase.h"

namespace Zuzeze::RV {

class IPopup;

class PlatformController {
public:
    static constexpr float EXTENDED_DURATION = 3.0f;
    static constexpr int POOL_CAPACITY = 2;

    using Pad = engine::Handle<PlatformBase>;
    /// Template in, new pad out; it sets the pad's interaction and hide callbacks.
    using Generator = std::function<Pad(const Pad&)>;

    PlatformController(Pad platform, Generator generator, float duration, std::function<void()> onInactive,
                       std::function<void(float)> onUpdate, std::function<void()> onActive);
    PlatformController(const PlatformController&) = delete;
    PlatformController& operator=(const PlatformController&) = delete;
    ~PlatformController();

    void Show(engine::Vector3 position);
    void Hide();
    void Hide(bool isRewarded);
    void Refresh();

    void RegistPlatformUpdate(std::function<void()> action) { _platformUpdate = std::move(action); }
    void RegistPopup(IPopup* popup) { _popup = popup; }
    void RegisterActiveAction(std::function<void(bool)> action) { _onActive = std::move(action); }

    [[nodiscard]] bool IsVisible() const { return _isVisible; }
    [[nodiscard]] float CurDuration() const { return _curDuration; }
    [[nodiscard]] float Duration() const { return _duration; }
    [[nodiscard]] Pad CurrentPlatform() const { return _currentPlatform; }
    [[nodiscard]] const Kavendro::Util::ObjectPool<PlatformBase>& Pool() const { return *_pool; }

private:
    engine::Routine Co_Show(engine::Vector3 position, float duration);
    void HideCurrent();

    std::unique_ptr<Kavendro::Util::ObjectPool<PlatformBase>> _pool;
    Pad _currentPlatform;
    float _duration = 0.0f;
    float _curDuration = 0.0f;
    bool _isVisible = false;
    engine::RoutineHandle _coShow;
    std::uint32_t _runtimeSerial = engine::runtime().serial();
    std::function<void(bool)> _onActive;
    std::function<void()> _onInactive;
    std::function<void()> _onActivePlatform;
    std::function<void(float)> _onUpdate;
    std::function<void()> _platformUpdate;
    IPopup* _popup = nullptr;
};

}  // namespace Zuzeze::RV
