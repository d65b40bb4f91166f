/*
 * Answers lookups on the loaded settings: the image data of a character inside a theme, and the
 * data of a theme inside the asset. The GetProper methods go through At, whose null for an index
 * out of range becomes a default value.
 */
#include "uikit/imagetext/ImageTextSetting.h"

#include "engine/PerRuntime.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/ui/Sprite.h"

namespace Kavendro::UI::ImageText {

const ImageMetaData* ImageTextThemeData::At(int index) const
{
    if (index < 0 || index >= GetImagePathCounts()) {
        return nullptr;
    }
    return &_characterImageMetaDatas[static_cast<std::size_t>(index)];
}

std::string ImageTextThemeData::GetProperPath(int index) const
{
    const ImageMetaData* meta = At(index);
    return meta != nullptr ? meta->CharacterImagePath() : std::string{};
}

engine::Vector2 ImageTextThemeData::GetProperPivot(int index) const
{
    const ImageMetaData* meta = At(index);
    return meta != nullptr ? meta->Pivot() : engine::Vector2{0.5f, 0.0f};
}

engine::Vector2 ImageTextThemeData::GetProperSize(int index) const
{
    const ImageMetaData* meta = At(index);
    return meta != nullptr ? meta->Size() : engine::Vector2{100.0f, 100.0f};
}

std::shared_ptr<engine::Sprite> ImageTextThemeData::GetProperSprite(int index) const
{
    const ImageMetaData* meta = At(index);
    return meta != nullptr ? meta->Sprite() : nullptr;
}

std::shared_ptr<ImageTextSetting> ImageTextSetting::Instance()
{
    // The weak pointer does not keep the asset alive. A caller must hold the returned shared_ptr
    // while it uses a pointer from ThemeData, which points into _datas.
    static engine::PerRuntime<std::weak_ptr<ImageTextSetting>> loaded;
    std::weak_ptr<ImageTextSetting>& current = loaded.get();
    std::shared_ptr<ImageTextSetting> setting = current.lock();
    if (setting == nullptr) {
        setting = engine::resources().load<ImageTextSetting>(PATH);
        current = setting;
    }
    return setting;
}

const ImageTextThemeData* ImageTextSetting::ThemeData(ImageTextTheme theme) const
{
    // Theme02 (2) gives index 1, while None gives -1 and so null. The entry's own _theme is not
    // compared, so the list order has to follow the enumeration.
    const int index = static_cast<int>(theme) - 1;
    if (index < 0 || index >= static_cast<int>(_datas.size())) {
        return nullptr;
    }
    return &_datas[static_cast<std::size_t>(index)];
}

}  // namespace Kavendro::UI::ImageText
