#pragma once
// The pool of one character of one theme, and the builder of a theme's
// pools: one pool of five elements per image of the theme, each under a
// child named with the image index of an object named after the theme.

#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "uikit/imagetext/ImageTextModuleOnCanvas.h"
#include "uikit/imagetext/ImageTextSetting.h"
#include "uikit/pool/BaseObjectPool.h"

namespace Kavendro::UI::ImageText {

class ImageTextPool : public BaseObjectPool<ImageTextModuleOnCanvas, CharacterType> {
public:
    static constexpr int ELEMENT_COUNT = 5;

    /// What the pool builder gives a new pool before its Init.
    void Setup(CharacterType key, engine::Handle<ImageTextModuleOnCanvas> prefab,
               std::shared_ptr<engine::Sprite> sprite, int count, engine::Vector2 pivot);
    /// Takes the settings' element template when none was given, then the base Init.
    void Init() override;
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& TargetSprite() const { return _targetSprite; }

    std::shared_ptr<engine::Sprite> _targetSprite;
    engine::Vector2 _pivot{0.5f, 0.0f};

protected:
    void OnInit() override;
    void OnGrown(ImageTextModuleOnCanvas& item) override { Prepare(item); }

private:
    void Prepare(ImageTextModuleOnCanvas& element);
};

/// Marks the parent object of one theme's pools inside a printer.
class ThemeModule : public engine::Component {
public:
    ImageTextTheme _theme = ImageTextTheme::None;
};

using ThemePools = std::vector<engine::Handle<ImageTextPool>>;
using ThemeSprites = std::vector<std::shared_ptr<engine::Sprite>>;

struct ThemeTables {
    std::map<ImageTextTheme, ThemePools> pools;
    std::map<ImageTextTheme, ThemeSprites> sprites;
};

/// Builds the pools of `data` under `root` into the tables; false (logged)
/// when the theme is there already, which stops a caller building more.
bool BuildThemePools(engine::GameObject& root, const ImageTextThemeData& data, ThemeTables& tables);

/// Releases every pool of the tables and empties them.
void ReleaseThemePools(ThemeTables& tables);

}  // namespace Kavendro::UI::ImageText
