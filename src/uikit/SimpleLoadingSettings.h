#pragma once
// The look of the loading overlays, authored as the asset
// "Kavendro/SimpleLoadingSettings". A missing asset is replaced by one with
// these defaults: an opaque black full screen that fades in and out in a
// quarter second, and a clear partial overlay whose icon turns once a second.

#include <memory>

#include "engine/math/Color.h"

namespace engine {
struct Sprite;
}

namespace Kavendro::Util {

enum class EPartsOfScreenIconDirectingStyle : int { Rotation = 0, HeartBeat = 1 };

class SimpleLoadingSettings {
public:
    struct FullOfScreen {
        engine::Color DimdColor{0.0f, 0.0f, 0.0f, 1.0f};
        std::shared_ptr<engine::Sprite> Thumbnail;
        float Duration_show = 0.25f;
        float Duration_hide = 0.25f;
    };
    struct PartsOfScreen {
        engine::Color DimdColor{0.0f, 0.0f, 0.0f, 0.0f};
        std::shared_ptr<engine::Sprite> LoadingIcon;
        EPartsOfScreenIconDirectingStyle DirectingStyle = EPartsOfScreenIconDirectingStyle::Rotation;
        /// Turns per second.
        float DirectingSpeed = 1.0f;
    };

    /// Either record may be absent in an authored asset; the overlay then
    /// keeps the template's own look and the default timings.
    std::shared_ptr<FullOfScreen> _fullOfScreen = std::make_shared<FullOfScreen>();
    std::shared_ptr<PartsOfScreen> _partsOfScreen = std::make_shared<PartsOfScreen>();

    [[nodiscard]] const FullOfScreen* FullOfScreenInfo() const { return _fullOfScreen.get(); }
    [[nodiscard]] const PartsOfScreen* PartsOfScreenInfo() const { return _partsOfScreen.get(); }
};

}  // namespace Kavendro::Util
