#pragma once
// The cells' toilets, as far as the stage load uses them: their release.
// Toilets come with the prisoner flow.

namespace Zuzeze::Toilet {

class ToiletStateHelper {
public:
    static void Release();
    /// The player's form: the camera tours the toilets out of paper (the
    /// toilets come with the prisoner flow: only the call is recorded).
    static void SetCameraTrackingAtEmptyToilets();
    ToiletStateHelper() = delete;
};

}  // namespace Zuzeze::Toilet
