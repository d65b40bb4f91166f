/*
 * Registers the UI kit's content with the engine's resources: a settings asset, the sprites it
 * points to, and templates for a character element and a line segment. One name table and one
 * folder constant feed both the settings and the sprite registration, so the path written into the
 * settings is the path the sprite is registered under. Registration hands over factories and build
 * functions, not finished objects.
 */
#include "ui/UiKitContent.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "uikit/drawline/CreatorDrawLine.h"
#include "uikit/drawline/DrawPoint.h"
#include "uikit/imagetext/ImageTextModuleOnCanvas.h"
#include "uikit/imagetext/ImageTextSetting.h"

using namespace Kavendro::UI::ImageText;

namespace {

constexpr const char* kElementPath = "Kavendro/ImageText/ImageTextElement";
constexpr const char* kSpriteFolder = "Kavendro/ImageText/Theme01/";
// The fourteen characters in image-index order.
constexpr const char* kCharacterNames[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                           "comma", "period", "plus", "minus"};

std::shared_ptr<ImageTextSetting> Setting()
{
    auto setting = std::make_shared<ImageTextSetting>();
    setting->_setInnerObjectPool = false;
    setting->_baseImageTextPrefabPath = kElementPath;
    // Filled completely before it is moved into the settings below. The fourteen entries must stay
    // in kCharacterNames order, since the position in the list is the image index.
    ImageTextThemeData theme;
    theme._theme = ImageTextTheme::Theme01;
    for (int i = 0; i < 14; ++i) {
        ImageMetaData meta;
        meta._characterImagePaths = std::string(kSpriteFolder) + kCharacterNames[i];
        // Indices 10 and 11 are comma and period: 30 by 30 with a centred pivot. Plus (12) and
        // minus (13) keep the 60 by 80 size and bottom pivot of the digits.
        const bool punctuation = i == 10 || i == 11;
        meta._size = punctuation ? engine::Vector2{30.0f, 30.0f} : engine::Vector2{60.0f, 80.0f};
        meta._pivot = punctuation ? engine::Vector2{0.5f, 0.5f} : engine::Vector2{0.5f, 0.0f};
        theme._characterImageMetaDatas.push_back(meta);
    }
    setting->_datas.push_back(std::move(theme));
    return setting;
}

void BuildElement(engine::GameObject& root)
{
    root.add<engine::UiRect>()->set_size_delta({60.0f, 80.0f});
    auto element = root.add<ImageTextModuleOnCanvas>();
    engine::Handle<engine::GameObject> picture = root.create_child("Image");
    picture->add<engine::UiRect>()->set_size_delta({60.0f, 80.0f});
    element->_imageText = picture->add<engine::Image>();
    element->_imageText->raycast_target = false;
    element->_punctuationControlModule = picture->add<PunctuationControlModule>();
}

// The path tool's two segments: 128 pixels at 100 per unit, one step of 1.28.
constexpr const char* kLineForwardPath = "DrawLine/Sprites/line_forward";
constexpr const char* kLineCurvePath = "DrawLine/Sprites/line_curve";

void BuildDrawPoint(engine::GameObject& root)
{
    using Kavendro::UI::DrawLine::DrawPoint;
    auto path = root.add<DrawPoint>();
    path->_sprite_forward = engine::resources().load<engine::Sprite>(kLineForwardPath);
    path->_sprite_curve = engine::resources().load<engine::Sprite>(kLineCurvePath);
}

}  // namespace

void register_uikit_content(engine::Resources& resources)
{
    resources.register_asset<ImageTextSetting>(ImageTextSetting::PATH, [] { return Setting(); });
    for (int i = 0; i < 14; ++i) {
        const std::string name = kCharacterNames[i];
        // The same test as in Setting(), and the sizes must agree with it: index 10 gives a 30 by
        // 30 sprite, index 12 a 60 by 80 one.
        const bool punctuation = i == 10 || i == 11;
        // Captured by value because both locals end with this pass of the loop, while the factory
        // can be called later.
        resources.register_asset<engine::Sprite>(std::string(kSpriteFolder) + name, [name, punctuation] {
            return engine::Sprite::create("imagetext_" + name, punctuation ? 30.0f : 60.0f, punctuation ? 30.0f : 80.0f);
        });
    }
    resources.register_template(kElementPath, BuildElement);

    resources.register_asset<engine::Sprite>(kLineForwardPath,
                                             [] { return engine::Sprite::create("line_forward", 128.0f, 128.0f); });
    resources.register_asset<engine::Sprite>(kLineCurvePath,
                                             [] { return engine::Sprite::create("line_curve", 128.0f, 128.0f); });
    resources.register_template(Kavendro::UI::DrawLine::CreatorDrawLine::PATH, BuildDrawPoint);
}
