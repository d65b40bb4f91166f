#pragma once
// The user-consent flow that the bootstrap starts at creation, and its
// outcome, which the ad networks are told: consent is given only when the
// consent service says it was obtained or is not required; a status that is
// required or not determined, or an information update that failed, means
// no consent.

#include <functional>
#include <optional>

namespace services {
struct ConsentError;
}

namespace Kavendro::Ads {

class UMPHelper {
public:
    /// Runs the flow once and calls `done` once when it ends. Until the
    /// consent flow is written it has nothing to ask and ends at once.
    static void RunUMPProc(const std::function<void()>& done);

    /// Records the answer of a consent information update (an error: it failed).
    static void OnInfoUpdated(const std::optional<services::ConsentError>& error);
    /// The consent outcome from the consent service's status and the last update.
    [[nodiscard]] static bool HasUserConsent();

    UMPHelper() = delete;
};

}  // namespace Kavendro::Ads
