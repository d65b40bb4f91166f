#pragma once
// A settings asset with one theme and an element template, registered in a
// test's runtime the way the shipped content registers its own.

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "uikit/imagetext/ImageTextModuleOnCanvas.h"
#include "uikit/imagetext/ImageTextSetting.h"

namespace imagetexttest {

inline constexpr const char* kElementPath = "Test/ImageTextElement";

inline void BuildElement(engine::GameObject& root)
{
    using namespace Kavendro::UI::ImageText;
    root.add<engine::UiRect>()->set_size_delta({10.0f, 10.0f});
    auto element = root.add<ImageTextModuleOnCanvas>();
    engine::Handle<engine::GameObject> picture = root.create_child("Image");
    picture->add<engine::UiRect>();
    element->_imageText = picture->add<engine::Image>();
    element->_punctuationControlModule = picture->add<PunctuationControlModule>();
}

/// Registers the element template, `images` sprites of theme 1 named
/// "img<i>" (sizes 40 x 50, comma and period 20 x 20) and the settings.
inline std::shared_ptr<Kavendro::UI::ImageText::ImageTextSetting> Register(engine::Resources& resources,
                                                                            int images = 14, bool inner = false)
{
    using namespace Kavendro::UI::ImageText;
    resources.register_template(kElementPath, BuildElement);
    auto setting = std::make_shared<ImageTextSetting>();
    setting->_setInnerObjectPool = inner;
    setting->_baseImageTextPrefabPath = kElementPath;
    ImageTextThemeData theme;
    theme._theme = ImageTextTheme::Theme01;
    for (int i = 0; i < images; ++i) {
        ImageMetaData meta;
        meta._characterImagePaths = "Test/ImageText/" + std::to_string(i);
        meta._size = (i == 10 || i == 11) ? engine::Vector2{20.0f, 20.0f} : engine::Vector2{40.0f, 50.0f};
        resources.override_asset<engine::Sprite>(meta._characterImagePaths,
                                                 engine::Sprite::create("img" + std::to_string(i), 40.0f, 50.0f));
        theme._characterImageMetaDatas.push_back(meta);
    }
    setting->_datas.push_back(std::move(theme));
    resources.override_asset<ImageTextSetting>(ImageTextSetting::PATH, setting);
    return setting;
}

}  // namespace imagetexttest
