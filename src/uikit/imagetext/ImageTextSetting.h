#pragma once
// The settings asset of the sprite-number text: the themes with their
// fourteen character images, the element template and whether each printer
// owns its pools. Theme t is entry t - 1. Lookups past the end of a theme's
// images give the documented defaults.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "uikit/imagetext/ImageTextTypes.h"

namespace engine {
struct Sprite;
}

namespace Kavendro::UI::ImageText {

class ImageMetaData {
public:
    std::string _characterImagePaths;
    std::shared_ptr<engine::Sprite> _sprite;
    engine::Vector2 _pivot{0.5f, 0.0f};
    engine::Vector2 _size{100.0f, 100.0f};

    [[nodiscard]] const std::string& CharacterImagePath() const { return _characterImagePaths; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& Sprite() const { return _sprite; }
    [[nodiscard]] engine::Vector2 Pivot() const { return _pivot; }
    [[nodiscard]] engine::Vector2 Size() const { return _size; }
};

class ImageTextThemeData {
public:
    ImageTextTheme _theme = ImageTextTheme::None;
    std::vector<ImageMetaData> _characterImageMetaDatas;

    [[nodiscard]] ImageTextTheme Theme() const { return _theme; }
    [[nodiscard]] int GetImagePathCounts() const { return static_cast<int>(_characterImageMetaDatas.size()); }
    [[nodiscard]] std::string GetProperPath(int index) const;
    [[nodiscard]] engine::Vector2 GetProperPivot(int index) const;
    [[nodiscard]] engine::Vector2 GetProperSize(int index) const;
    [[nodiscard]] std::shared_ptr<engine::Sprite> GetProperSprite(int index) const;

private:
    [[nodiscard]] const ImageMetaData* At(int index) const;
};

class ImageTextSetting {
public:
    static constexpr const char* PATH = "Kavendro/ImageText/ImageTextSetting";

    /// The asset at PATH, loaded on first use and again once the loaded one is
    /// gone; null when the content has none.
    [[nodiscard]] static std::shared_ptr<ImageTextSetting> Instance();

    bool _setInnerObjectPool = false;
    std::string _baseImageTextPrefabPath;
    std::vector<ImageTextThemeData> _datas;

    [[nodiscard]] bool SetInnerObjectPool() const { return _setInnerObjectPool; }
    [[nodiscard]] const std::string& BaseImageTextPrefabPath() const { return _baseImageTextPrefabPath; }
    [[nodiscard]] const std::vector<ImageTextThemeData>& ImageTextThemeDatas() const { return _datas; }
    /// The entry of the theme (theme - 1), or null for None and themes past the list.
    [[nodiscard]] const ImageTextThemeData* ThemeData(ImageTextTheme theme) const;
};

}  // namespace Kavendro::UI::ImageText
