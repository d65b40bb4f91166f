#pragma once
// The ads helper's banner, as far as the game scene uses it: load at a
// position, show and hide. The banner network comes with ads and shop; each
// call is recorded and the banner's state is kept.

namespace Kavendro::Ads {

class AdsHelper {
public:
    class Banner {
    public:
        /// Positions as the helper numbers them; bottom is 1.
        enum class Position : int { Top = 0, Bottom = 1 };

        static void Load(Position position);
        static void Show();
        static void Hide();
        [[nodiscard]] static bool IsLoaded();
        [[nodiscard]] static bool IsShowing();

        Banner() = delete;
    };

    AdsHelper() = delete;
};

}  // namespace Kavendro::Ads
