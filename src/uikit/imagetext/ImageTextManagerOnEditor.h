#pragma once
// The sprite-number pools for previews while a layout is edited: the same
// tables as the shared manager, under a hidden root that is never saved,
// built only when Init is called.

#include <memory>

#include "engine/Handle.h"
#include "uikit/imagetext/ImageTextPool.h"

namespace Kavendro::UI::ImageText {

class ImageTextManagerOnEditor {
public:
    static constexpr const char* ROOT_NAME = "ImageTextManagerOnEditor";

    ImageTextManagerOnEditor() = default;
    ImageTextManagerOnEditor(const ImageTextManagerOnEditor&) = delete;
    ImageTextManagerOnEditor& operator=(const ImageTextManagerOnEditor&) = delete;
    ~ImageTextManagerOnEditor();

    [[nodiscard]] static ImageTextManagerOnEditor& Instance();
    /// Destroys the root, releases every pool and forgets the instance.
    static void Release();

    /// Builds the pools of every theme of the settings, in order, once.
    void Init();
    /// An element of pool `index` of the theme, under `parent` at scale one;
    /// a theme without pools logs "there is no type : <theme>".
    [[nodiscard]] engine::Handle<ImageTextModuleOnCanvas> GetImageTextFromObjectPool(
        ImageTextTheme theme, int index, const engine::Handle<engine::GameObject>& parent);
    [[nodiscard]] engine::Handle<engine::GameObject> Root() const { return _rootTF; }

private:
    engine::Handle<engine::GameObject> _rootTF;
    ThemeTables _tables;
};

}  // namespace Kavendro::UI::ImageText
