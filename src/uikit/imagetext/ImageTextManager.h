#pragma once
// The shared pools of the sprite-number text, one per runtime, made on first
// access. Unless the settings give each printer its own pools, it builds the
// pools of every theme under "ImageTextPools", an object kept across scenes.

#include <memory>

#include "engine/Handle.h"
#include "uikit/imagetext/ImageTextPool.h"

namespace Kavendro::UI::ImageText {

class ImageTextManager {
public:
    static constexpr const char* ROOT_NAME = "ImageTextPools";

    [[nodiscard]] static ImageTextManager& Instance();
    /// Destroys the root, releases every pool and forgets the instance.
    static void Release();

    /// Builds the pools of every theme of the settings, in order, once.
    void Init();
    [[nodiscard]] std::shared_ptr<engine::Sprite> GetTargetSprite(ImageTextTheme theme, int index) const;
    /// An element of pool `index` of the theme, under `parent` at scale one.
    [[nodiscard]] engine::Handle<ImageTextModuleOnCanvas> GetImageTextFromObjectPool(
        ImageTextTheme theme, int index, const engine::Handle<engine::GameObject>& parent);
    [[nodiscard]] static std::shared_ptr<engine::Sprite> GetProperSpriteFromResources(const std::string& path);
    [[nodiscard]] engine::Handle<engine::GameObject> Root() const { return _rootTF; }

private:
    engine::Handle<engine::GameObject> _rootTF;
    bool _isInit = false;
    ThemeTables _tables;
};

/// Hands out an element for character index `index` under `parent` from
/// the tables of one theme; logs when the theme has no such pool.
engine::Handle<ImageTextModuleOnCanvas> TakeFromTables(ThemeTables& tables, ImageTextTheme theme, int index,
                                                       const engine::Handle<engine::GameObject>& parent);

}  // namespace Kavendro::UI::ImageText
