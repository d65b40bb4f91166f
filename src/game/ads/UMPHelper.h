#pragma once
// The user-consent flow that the bootstrap starts at creation, and its
// outcome, which the ad networks are told: consent is given only when the
// consent service says it was obtained or is not required; a status that is
// required or not determined, or an information update that failed, means
// no consent.
//
// The flow updates the consent information, shows the consent form when ads
// may not be requested yet, reports each step of the first launch as a
// funnel event and answers its caller exactly once on every path. The
// marker "sa_umph" ends the first launch; it is written by a component in
// its per-frame update, never from inside the consent service's answers.
// The flow has no time-out of its own: start-up waits for the service.

#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"

namespace services {
struct ConsentError;
}

namespace Kavendro::Ads {

class UMPHelper {
public:
    static constexpr const char* SAVE_FILE_NAME = "sa_umph";
    static constexpr const char* OBJECT_NAME = "[UMPHelper]";

    enum class EFunnelType : int {
        ump_0100_call_init = 0,
        ump_0110_call_update = 1,
        ump_0111_callback_update = 2,
        ump_0112_update_haserror = 3,
        ump_0113_done_update = 4,
        ump_0200_callback_init = 5,
        ump_0210_failed_init = 6,
        ump_0220_canrequestads = 7,
        ump_0221_notrequired = 8,
        ump_0221_obtained = 9,
        ump_0221_required = 10,
        ump_0221_unknown = 11,
        ump_0300_call_showpopup = 12,
        ump_0310_callback_shopopup = 13,
        ump_0320_haserror = 14,
        ump_0330_isok = 15,
        ump_0331_notrequired = 16,
        ump_0331_obtained = 17,
        ump_0331_required = 18,
        ump_0331_unknown = 19,
    };

    /// Writes the marker in its update once told to.
    class _Component final : public engine::Behaviour {
    public:
        void update() override;
        bool _flagNotFirst = false;
    };

    /// Runs the flow and calls `done` exactly once when it ends.
    static void RunUMPProc(const std::function<void()>& done);
    /// Decides the first launch and updates the consent information.
    static void Init(const std::function<void(bool updated)>& done);
    static void LoadAndShowConsentFormIfRequired(
        const std::function<void(const std::optional<services::ConsentError>&)>& onDismissed);
    static void MarkedAsNotFirst();

    [[nodiscard]] static bool CanRequestAds();
    [[nodiscard]] static bool IsNotRequiredStatus();
    [[nodiscard]] static bool IsInited();
    [[nodiscard]] static bool IsFirst();

    /// Records the answer of a consent information update (an error: it failed).
    static void OnInfoUpdated(const std::optional<services::ConsentError>& error);
    /// The consent outcome from the consent service's status and the last update.
    [[nodiscard]] static bool HasUserConsent();

    [[nodiscard]] static std::string_view ToString(EFunnelType step);

    UMPHelper() = delete;
};

}  // namespace Kavendro::Ads
