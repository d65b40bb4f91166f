#pragma once
// Asks the maker's game server whether the current user is blocked: one GET
// with the profile's remote user id, one boolean read from the answer. The
// request carries its own time-out, and the routine gives up when the
// transport stays silent past it, so a hung server ends as a failed transfer
// instead of holding start-up. One manager per runtime.

#include <functional>
#include <map>
#include <string>

#include "app/gs/GSResult.h"
#include "engine/Routine.h"

namespace Kavendro::Core::GS {

class GSManager {
public:
    enum class EAType { I = 0, B = 1 };

    using DoneCallback = std::function<void(bool isSuccess, bool isBlocked)>;
    using ResultCallback = std::function<void(bool isSuccess, const GSResult& result)>;

    /// Seconds a status request may take before it counts as a failed transfer.
    static constexpr double REQUEST_TIMEOUT_SECONDS = 10.0;

    [[nodiscard]] static GSManager& Instance();

    /// Runs the lookup on App's routine host; `doneCallback` gets (success, blocked).
    void Init(DoneCallback doneCallback);
    /// The request address of a kind; "" for a kind without one.
    [[nodiscard]] std::string GetFullU(EAType type);

    /// The request routine: answers (IsSuccess, result) once.
    [[nodiscard]] static engine::Routine Co_CallA(std::string u, ResultCallback callback);

private:
    GSManager() = default;
    std::map<EAType, std::string> _fullUSet;
};

}  // namespace Kavendro::Core::GS
