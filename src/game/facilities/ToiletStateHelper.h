#pragma once
// The cells' toilets, as far as the stage load uses them: their release.
// Toilets come with the prisoner flow.

namespace Zuzeze::Toilet {

class ToiletStateHelper {
public:
    static void Release();
    ToiletStateHelper() = delete;
};

}  // namespace Zuzeze::Toilet
