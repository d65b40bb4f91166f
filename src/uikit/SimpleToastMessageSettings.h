#pragma once
// The look of the toast bar, authored as the asset
// "Kavendro/SimpleToastMessageSettings". Toasts need the asset: without it
// none is shown.

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
struct Font;
struct Sprite;
class Material;
}  // namespace engine

namespace Kavendro::Util::STM {

class SimpleToastMessageSettings {
public:
    /// Absent keeps the template's background picture.
    std::shared_ptr<engine::Sprite> _bgSprite;
    engine::Color _bgColor{0.0f, 0.0f, 0.0f, 0.5f};
    /// Added to the bar's home position, in canvas units.
    engine::Vector2 _posOffset{0.0f, 0.0f};
    std::shared_ptr<engine::Font> _fontAsset;
    std::shared_ptr<engine::Material> _fontMaterial;
    int _sortingOrder = 20;

    [[nodiscard]] const std::shared_ptr<engine::Sprite>& BgSprite() const { return _bgSprite; }
    [[nodiscard]] engine::Color BgColor() const { return _bgColor; }
    [[nodiscard]] engine::Vector2 PositionOffset() const { return _posOffset; }
    [[nodiscard]] const std::shared_ptr<engine::Font>& FontAsset() const { return _fontAsset; }
    [[nodiscard]] const std::shared_ptr<engine::Material>& FontMaterial() const { return _fontMaterial; }
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
};

}  // namespace Kavendro::Util::STM
