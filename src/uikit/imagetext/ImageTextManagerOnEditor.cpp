/*
 * Keeps a separate set of theme pools per runtime, under a root hidden from the hierarchy and left
 * out of saves. Instance() makes the object without building anything, so Init() has to run before
 * a request can find a pool. Requests are then served by TakeFromTables, the same function the
 * shared manager uses.
 */
#include "uikit/imagetext/ImageTextManagerOnEditor.h"

#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "uikit/imagetext/ImageTextManager.h"

namespace Kavendro::UI::ImageText {

namespace {
engine::PerRuntime<std::unique_ptr<ImageTextManagerOnEditor>>& Current()
{
    static engine::PerRuntime<std::unique_ptr<ImageTextManagerOnEditor>> current;
    return current;
}
}  // namespace

ImageTextManagerOnEditor::~ImageTextManagerOnEditor()
{
    // The runtime may already be gone when its own state is torn down.
    if (engine::Runtime::current() != nullptr) {
        engine::log(engine::LogType::Log, "소멸자 발동");
    }
}

ImageTextManagerOnEditor& ImageTextManagerOnEditor::Instance()
{
    std::unique_ptr<ImageTextManagerOnEditor>& current = Current().get();
    if (current == nullptr) {
        current = std::make_unique<ImageTextManagerOnEditor>();
    }
    return *current;
}

void ImageTextManagerOnEditor::Release()
{
    std::unique_ptr<ImageTextManagerOnEditor>& current = Current().get();
    if (current == nullptr) {
        return;
    }
    ReleaseThemePools(current->_tables);
    if (current->_rootTF) {
        engine::destroy(current->_rootTF);
    }
    // Destroys the instance, which runs the destructor and its log line; the next Instance() call
    // makes a new one that needs Init() again.
    current.reset();
}

void ImageTextManagerOnEditor::Init()
{
    // The root is reused while its handle is set, so repeated calls do not pile up root objects.
    if (!_rootTF) {
        _rootTF = engine::runtime().create_object(ROOT_NAME);
        _rootTF->set_hide_flags(engine::GameObject::kHideInHierarchy | engine::GameObject::kDontSave);
    }
    const auto setting = ImageTextSetting::Instance();
    if (setting == nullptr) {
        return;
    }
    for (const ImageTextThemeData& data : setting->ImageTextThemeDatas()) {
        // Themes are built in settings order up to the first failure; later ones then have no
        // pools and reach the log line below when asked for.
        if (!BuildThemePools(*_rootTF, data, _tables)) {
            break;
        }
    }
}

engine::Handle<ImageTextModuleOnCanvas> ImageTextManagerOnEditor::GetImageTextFromObjectPool(
    ImageTextTheme theme, int index, const engine::Handle<engine::GameObject>& parent)
{
    // None is let through without a log because TakeFromTables answers it with an empty handle.
    if (theme != ImageTextTheme::None && _tables.pools.find(theme) == _tables.pools.end()) {
        engine::log(engine::LogType::Log, "there is no type : " + ThemeName(theme));
        return {};
    }
    return TakeFromTables(_tables, theme, index, parent);
}

}  // namespace Kavendro::UI::ImageText
