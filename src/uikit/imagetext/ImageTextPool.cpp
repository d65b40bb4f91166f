/*
 * Fills character pools with ready-to-show picture elements and builds or releases the pools of a
 * whole theme. BuildThemePools calls Setup and then Init on a new pool; the base Init creates the
 * copies and calls back OnInit, which runs Prepare on them. Copies made later, when the pool
 * grows, reach Prepare through OnGrown, so they carry the same type, pivot and sprite.
 */
#include "uikit/imagetext/ImageTextPool.h"

#include <string>

#include "engine/Engine.h"
#include "engine/compat/Format.h"
#include "engine/ui/Sprite.h"

namespace Kavendro::UI::ImageText {

void ImageTextPool::Setup(CharacterType key, engine::Handle<ImageTextModuleOnCanvas> prefab,
                          std::shared_ptr<engine::Sprite> sprite, int count, engine::Vector2 pivot)
{
    SetEnumType(key);
    _prefabTarget = std::move(prefab);
    _targetSprite = std::move(sprite);
    SetCapacity(count);
    _pivot = pivot;
}

void ImageTextPool::Init()
{
    // The base Init empties _prefabTarget once the copies exist, so without the _isInit test a
    // second call would load the template again.
    if (!_isInit && !_prefabTarget) {
        SetPrefabTarget();
    }
    BaseObjectPool::Init();
}

void ImageTextPool::OnInit()
{
    for (const auto& element : _pool->GetInactives()) {
        ImageTextModuleOnCanvas* current = element.get();
        if (current == nullptr) {
            engine::log(engine::LogType::Log, "ImageTextPool, OnInit(), current is null -> " + name());
            continue;
        }
        Prepare(*current);
    }
}

void ImageTextPool::Prepare(ImageTextModuleOnCanvas& element)
{
    element.SetCharacterType(EumType());
    element.SetPivot(_pivot);
    element.Init();
    element.SetSpriteToImage(_targetSprite);
}

void ReleaseThemePools(ThemeTables& tables)
{
    for (auto& [theme, pools] : tables.pools) {
        for (auto& pool : pools) {
            if (ImageTextPool* p = pool.get()) {
                p->Release();
            }
        }
    }
    tables = {};
}

bool BuildThemePools(engine::GameObject& root, const ImageTextThemeData& data, ThemeTables& tables)
{
    const ImageTextTheme theme = data.Theme();
    // Checked before create_child, so a duplicate theme leaves no second object under root.
    if (tables.pools.count(theme) != 0) {
        engine::log(engine::LogType::Log,
                    engine::compat::format("aleady in _themePoolTable : {0}", ThemeName(theme)));
        return false;
    }
    engine::Handle<engine::GameObject> themeObject = root.create_child(ThemeName(theme));
    ThemePools pools;
    ThemeSprites sprites;
    for (int i = 0; i < data.GetImagePathCounts(); ++i) {
        const std::string path = data.GetProperPath(i);
        std::shared_ptr<engine::Sprite> sprite = engine::resources().load<engine::Sprite>(path);
        // A missing sprite is logged but still gets its pool. Skipping it would shift the later
        // entries, and position i in both vectors has to stay the image index, such as 10 for
        // Comma.
        if (sprite == nullptr) {
            engine::log(engine::LogType::Log, "There is no proper sprite in path : " + path);
        }
        engine::Handle<engine::GameObject> poolObject = themeObject->create_child(std::to_string(i));
        engine::Handle<ImageTextPool> pool = poolObject->add<ImageTextPool>();
        pool->Setup(static_cast<CharacterType>(i), {}, sprite, ImageTextPool::ELEMENT_COUNT, data.GetProperPivot(i));
        pool->Init();
        pools.push_back(pool);
        sprites.push_back(sprite);
    }
    tables.pools[theme] = std::move(pools);
    tables.sprites[theme] = std::move(sprites);
    return true;
}

}  // namespace Kavendro::UI::ImageText
