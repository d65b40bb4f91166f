#pragma once
// One boost timer. The timed kind counts its time left down on App, one
// frame's game time per frame, with its effect on while it runs; a grant adds
// time and replaces the amount. The guard kind counts charges instead (its
// time is only a long fuse). The permanent kinds never count: a grant
// switches their effect on with the new amount. Timers never touch the world
// themselves; they call back the manager, which switches the effect.

#include <functional>
#include <memory>

#include "engine/Routine.h"
#include "engine/compat/Record.h"
#include "game/boosts/IBuffInst.h"

namespace Zuzeze::Buff {

class BuffInst : public IBuffInst {
public:
    using ActiveCallback = std::function<void(EBuffType)>;
    /// The kind, and whether the switch-off is a refresh (no end action).
    using InactiveCallback = std::function<void(EBuffType, bool)>;

    static constexpr const char* JNN_BUFF_TYPE = "b_t";
    static constexpr const char* JNN_CUR_DURATION = "cd";
    static constexpr const char* JNN_AMOUNT = "amt";
    static constexpr float Refresh_Duration = 0.0f;
    static constexpr float Max_Vehicle_Amount = 4.5f;
    static constexpr const char* INVALID_DATA = "유효하지 않은 저장 데이터입니다.";

    BuffInst(EBuffType type, float startDuration, ActiveCallback onActive, InactiveCallback onInactive);
    BuffInst(const BuffInst&) = delete;
    BuffInst& operator=(const BuffInst&) = delete;
    ~BuffInst() override = default;

    [[nodiscard]] EBuffType BuffType() const override { return _buffType; }
    [[nodiscard]] bool IsActive() const override { return _isAcitve; }
    [[nodiscard]] float Duration() const override { return _duration; }
    [[nodiscard]] float CurDuration() const override { return _curDuration; }
    [[nodiscard]] float Amount() const override { return _amount; }

    virtual void Refresh(int n);
    virtual void AddDuration(float add, float amount);
    virtual void UseAmount() {}
    virtual void ResetDuration() {}

    /// Re-applies the own amount (a running timer restarts at once).
    void Refresh();
    /// True re-applies; false switches the effect off as a refresh.
    void Refresh(bool isActive);
    /// Stops the countdown and switches off as a real end; the time left stays.
    void StopBuff();
    [[nodiscard]] engine::compat::Json Save() const;
    /// False (logged) when the node's type is not this timer's own.
    bool Load(const engine::compat::Json& node);

    /// Cancels the countdown without calling back (the table is replaced).
    virtual void Cancel() { CancelSlot(_coBuff); }

    /// A test scripts the time left (and, for the guard, the charges).
    void SetForTests(float curDuration, float amount);

protected:
    static void CancelSlot(engine::RoutineHandle& slot);
    void StartCountdown(engine::RoutineHandle& slot);
    virtual void ClearCountdown() { _coBuff = {}; }
    engine::Routine Co_Buff();

    EBuffType _buffType = EBuffType::Unknown;
    bool _isAcitve = false;
    float _duration = 0.0f;
    float _curDuration = 0.0f;
    float _amount = 0.0f;
    ActiveCallback _onActive;
    InactiveCallback _onInactive;
    engine::RoutineHandle _coBuff;
    /// Lets a countdown outlive its timer safely: it ends when this goes.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

class BuffInstGuard final : public BuffInst {
public:
    using BuffInst::BuffInst;

    [[nodiscard]] float CurDuration() const override { return _amount; }
    void Refresh(int n) override;
    void AddDuration(float add, float amount) override;
    void UseAmount() override;
    void ResetDuration() override { _curDuration = 0.0f; }
    void Cancel() override
    {
        BuffInst::Cancel();
        CancelSlot(_coGuard);
    }

protected:
    void ClearCountdown() override { _coGuard = {}; }

private:
    engine::RoutineHandle _coGuard;
};

/// Permanent for one stage: the stage switch turns it off until granted again.
class BuffInstStage final : public BuffInst {
public:
    using BuffInst::BuffInst;
    void AddDuration(float add, float amount) override;
};

/// Permanent on every stage.
class BuffInstWorld final : public BuffInst {
public:
    using BuffInst::BuffInst;
    void AddDuration(float add, float amount) override;
};

[[nodiscard]] const char* BuffTypeName(EBuffType type);

}  // namespace Zuzeze::Buff
