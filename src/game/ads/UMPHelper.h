#pragma once
// The user-consent flow that the bootstrap starts at creation.

#include <functional>

namespace Kavendro::Ads {

class UMPHelper {
public:
    /// Runs the flow once and calls `done` once when it ends. Until the
    /// consent service is attached the flow has nothing to ask and ends at once.
    static void RunUMPProc(const std::function<void()>& done);

    UMPHelper() = delete;
};

}  // namespace Kavendro::Ads
