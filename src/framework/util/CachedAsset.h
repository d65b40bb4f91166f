#pragma once
// A cache of resources of one type, loaded by path under a common base path.
// Entries are kept under the path as the caller gave it. Resources that are
// plain assets (pictures, sounds, materials, data assets) are unloaded one by
// one when they leave the cache; components and engine objects come from
// templates, which must never be unloaded that way, so they are only
// forgotten. Main thread only.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/compat/OrderedMap.h"

namespace Kavendro::Util {

template <class T>
class CachedAsset {
public:
    /// Components and engine objects live in templates: the cache hands out handles to them.
    static constexpr bool IsObjectType =
        std::is_base_of_v<engine::Component, T> || std::is_base_of_v<engine::GameObject, T>;
    /// Whether cached resources of this type may be unloaded one by one.
    static constexpr bool isUnloadable = !IsObjectType;
    using Resource = std::conditional_t<IsObjectType, engine::Handle<T>, std::shared_ptr<T>>;

    CachedAsset() = default;
    explicit CachedAsset(std::string pathBase) : PathBase(std::move(pathBase)) {}

    /// The folder the paths are relative to.
    const std::string PathBase;

    [[nodiscard]] bool IsCached(const std::string& path) const { return assets.contains(path); }

    /// The cached resource, else the one loaded from PathBase joined with
    /// `path`; none (after an error line) when there is none, and then nothing
    /// is cached, so a later call tries again.
    Resource Get(const std::string& path)
    {
        if (path.empty()) {
            engine::log(engine::LogType::Error, "Get : " + path + "가 Empty 입니다.");
            return {};
        }
        if (auto it = assets.find(path); it != assets.end()) {
            return it->second.resource;
        }
        std::string fullPath = FullPath(path);
        Resource loaded = Load(fullPath);
        if (!loaded) {
            engine::log(engine::LogType::Error, "Get : " + fullPath + "는 존재하지 않는 Asset 입니다.");
            return {};
        }
        assets.insert_or_assign(path, Entry{loaded, std::move(fullPath)});
        return loaded;
    }

    void Caching(const std::string& path) { (void)Get(path); }
    /// Loads every path in order; a null list is refused with an error line.
    void Caching(const std::vector<std::string>* paths)
    {
        if (paths == nullptr) {
            engine::log(engine::LogType::Error, "Caching : paths가 null 입니다.");
            return;
        }
        for (const std::string& path : *paths) {
            Caching(path);
        }
    }
    void Caching(const std::vector<std::string>& paths) { Caching(&paths); }

    /// Forgets `path` (unloading it when the type allows); true when it was cached.
    bool Remove(const std::string& path)
    {
        if (path.empty()) {
            engine::log(engine::LogType::Warning, "Remove : path가 Empty 입니다.");
            return false;
        }
        auto it = assets.find(path);
        if (it == assets.end()) {
            return false;
        }
        Unload(it->second);
        assets.erase(it);
        return true;
    }

    /// Empties the cache, then asks the engine to drop every resource nothing uses.
    void Clear()
    {
        for (const auto& [path, entry] : assets) {
            Unload(entry);
        }
        assets.clear();
        engine::resources().unload_unused();
    }

    /// `base` and `path` joined as a file path: one '/' between them unless
    /// the base ends with one; a path that starts with '/' stands alone.
    [[nodiscard]] static std::string JoinPath(const std::string& base, const std::string& path)
    {
        if (base.empty() || (!path.empty() && path.front() == '/')) {
            return path;
        }
        return base.back() == '/' ? base + path : base + "/" + path;
    }

private:
    struct Entry {
        Resource resource;
        std::string fullPath;
    };

    [[nodiscard]] std::string FullPath(const std::string& path) const { return JoinPath(PathBase, path); }

    static Resource Load(const std::string& fullPath)
    {
        engine::Resources& resources = engine::resources();
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return resources.load_template(fullPath);
        } else if constexpr (IsObjectType) {
            T* component = resources.load_component<T>(fullPath);
            return component != nullptr ? component->template self<T>() : Resource{};
        } else if constexpr (std::is_same_v<T, engine::TextAsset>) {
            auto text = resources.load_text(fullPath);
            return text ? std::make_shared<engine::TextAsset>(std::move(*text)) : nullptr;
        } else {
            return resources.load<T>(fullPath);
        }
    }

    static void Unload(const Entry& entry)
    {
        if constexpr (isUnloadable) {
            engine::Resources& resources = engine::resources();
            // Belt and braces: whatever the type, a template is never unloaded.
            if (resources.kind_of(entry.fullPath) != engine::Resources::Kind::Template) {
                resources.unload(entry.fullPath);
            }
        }
    }

    engine::compat::OrderedMap<std::string, Entry> assets;
};

}  // namespace Kavendro::Util
