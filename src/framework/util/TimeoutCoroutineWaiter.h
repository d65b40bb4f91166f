#pragma once
// A signal with a count-down in scaled frame time that is armed by Reset
// before each wait; its wait does not re-arm it. Copies share one state.

#include <memory>

#include "engine/Routine.h"

namespace Kavendro::Util {

class TimeoutCoroutineWaiter {
public:
    explicit TimeoutCoroutineWaiter(float timeLimit) { state_->TimeLimit = timeLimit; }

    void Reset()
    {
        state_->IsWaiting = true;
        state_->RemaningTime = state_->TimeLimit;
    }
    void Signal() { state_->IsWaiting = false; }
    /// Counts the scaled frame delta down while waiting; ends on Signal or at zero.
    /// IsTimeOut is then set when time was left (the signal ended it) and
    /// cleared when the count-down ran out.
    [[nodiscard]] engine::Routine Wait() const;

    [[nodiscard]] bool IsWaiting() const { return state_->IsWaiting; }
    void SetIsWaiting(bool value) { state_->IsWaiting = value; }
    [[nodiscard]] float TimeLimit() const { return state_->TimeLimit; }
    void SetTimeLimit(float value) { state_->TimeLimit = value; }
    [[nodiscard]] float RemaningTime() const { return state_->RemaningTime; }
    void SetRemaningTime(float value) { state_->RemaningTime = value; }
    [[nodiscard]] bool IsTimeOut() const { return state_->IsTimeOut; }
    void SetIsTimeOut(bool value) { state_->IsTimeOut = value; }

private:
    struct State {
        bool IsWaiting = true;
        float TimeLimit = 0.0f;
        float RemaningTime = 0.0f;
        bool IsTimeOut = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
    static engine::Routine CountDown(std::shared_ptr<State> state);
};

}  // namespace Kavendro::Util
