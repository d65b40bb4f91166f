#pragma once
// A one-shot result flag with waits that end when it is set, optionally after
// a time-out in real time. Copies share one flag.

#include <memory>
#include <optional>
#include <string>

#include "engine/Routine.h"

namespace Kavendro::Util {

class PassFlag {
public:
    enum class EResult : int { None = 0, Timeout = 1, Succeed = 2, Failed = 3 };

    [[nodiscard]] EResult Result() const { return *_result; }
    [[nodiscard]] bool IsPassed() const { return *_result == EResult::Succeed; }
    void Reset() { *_result = EResult::None; }
    void SetPassed(bool succeedOrFailed) { *_result = succeedOrFailed ? EResult::Succeed : EResult::Failed; }

    /// Ends at the first step at which the flag is set; writes `log` (information
    /// level) once per frame it waits.
    [[nodiscard]] engine::Routine Wait(std::optional<std::string> log = std::nullopt) const;
    /// Also ends, setting Timeout when still unset, once timeoutSec of real
    /// time has passed since its first step.
    [[nodiscard]] engine::Routine Wait(float timeoutSec, std::optional<std::string> log = std::nullopt) const;

private:
    std::shared_ptr<EResult> _result = std::make_shared<EResult>(EResult::None);
};

}  // namespace Kavendro::Util
