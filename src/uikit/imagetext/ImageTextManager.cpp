/*
 * Creates the shared manager on first access and serves sprites and pooled elements from tables
 * keyed by theme. Instance() fills those tables through Init() unless the settings ask for inner
 * pools; then they stay empty until Init() is called directly. Requests end in TakeFromTables, a
 * free function that works on the tables it is given, so another owner of such tables can use it
 * too. After Release() the next Instance() call starts again from nothing.
 */
#include "uikit/imagetext/ImageTextManager.h"

#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "engine/ui/Sprite.h"

namespace Kavendro::UI::ImageText {

namespace {
engine::PerRuntime<std::unique_ptr<ImageTextManager>>& Current()
{
    static engine::PerRuntime<std::unique_ptr<ImageTextManager>> current;
    return current;
}
}  // namespace

ImageTextManager& ImageTextManager::Instance()
{
    std::unique_ptr<ImageTextManager>& current = Current().get();
    if (current == nullptr) {
        // Stored before Init() runs, so a nested Instance() call during the build would find this
        // object instead of making a second one.
        current = std::make_unique<ImageTextManager>();
        const auto setting = ImageTextSetting::Instance();
        // Missing settings count as shared pools: Init() still runs, but makes just the root.
        if (setting == nullptr || !setting->SetInnerObjectPool()) {
            current->Init();
        }
    }
    return *current;
}

void ImageTextManager::Release()
{
    std::unique_ptr<ImageTextManager>& current = Current().get();
    if (current == nullptr) {
        return;
    }
    // The pools are released before the root they were built under is destroyed.
    ReleaseThemePools(current->_tables);
    if (current->_rootTF) {
        engine::destroy(current->_rootTF);
    }
    current.reset();
}

void ImageTextManager::Init()
{
    if (_isInit) {
        return;
    }
    // Set before the settings are checked, so a call that finds none still counts as done and a
    // later call will not build the pools.
    _isInit = true;
    _rootTF = engine::runtime().create_object(ROOT_NAME);
    engine::keep_across_loads(_rootTF);
    const auto setting = ImageTextSetting::Instance();
    if (setting == nullptr) {
        return;
    }
    for (const ImageTextThemeData& data : setting->ImageTextThemeDatas()) {
        // The first theme that fails ends the build; themes before it keep their pools and those
        // after it get none.
        if (!BuildThemePools(*_rootTF, data, _tables)) {
            break;
        }
    }
}

std::shared_ptr<engine::Sprite> ImageTextManager::GetTargetSprite(ImageTextTheme theme, int index) const
{
    auto it = _tables.sprites.find(theme);
    // The index is tested while still signed, since -1 cast to size_t would become a huge number.
    // With ten sprites, 0 to 9 pass.
    if (it == _tables.sprites.end() || index < 0 || index >= static_cast<int>(it->second.size())) {
        return nullptr;
    }
    return it->second[static_cast<std::size_t>(index)];
}

engine::Handle<ImageTextModuleOnCanvas> ImageTextManager::GetImageTextFromObjectPool(
    ImageTextTheme theme, int index, const engine::Handle<engine::GameObject>& parent)
{
    return TakeFromTables(_tables, theme, index, parent);
}

std::shared_ptr<engine::Sprite> ImageTextManager::GetProperSpriteFromResources(const std::string& path)
{
    return engine::resources().load<engine::Sprite>(path);
}

engine::Handle<ImageTextModuleOnCanvas> TakeFromTables(ThemeTables& tables, ImageTextTheme theme, int index,
                                                       const engine::Handle<engine::GameObject>& parent)
{
    if (theme == ImageTextTheme::None) {
        return {};
    }
    auto it = tables.pools.find(theme);
    if (it == tables.pools.end()) {
        return {};
    }
    // Of the ways to come back empty-handed here, an index outside the theme's pools is the one
    // that logs; an absent theme or an empty slot is passed over quietly.
    if (index < 0 || index >= static_cast<int>(it->second.size())) {
        engine::log(engine::LogType::Log, "GetImageTextFromObjectPool error, out of length");
        return {};
    }
    ImageTextPool* pool = it->second[static_cast<std::size_t>(index)].get();
    if (pool == nullptr) {
        return {};
    }
    engine::Handle<ImageTextModuleOnCanvas> element = pool->Get();
    if (ImageTextModuleOnCanvas* e = element.get()) {
        e->SetParent(parent);
    }
    return element;
}

}  // namespace Kavendro::UI::ImageText
