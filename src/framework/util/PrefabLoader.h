#pragma once
// A cache of object templates by component type and integer id, loaded from
// resource paths built from a per-type format with one "{0}" for the id. The
// templates belong to the engine's resource store; a failed load is not
// cached. One loader per runtime.

#include <cstdint>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/system/TypeName.h"

namespace Kavendro::Util {

class PrefabLoader {
public:
    [[nodiscard]] static PrefabLoader& Instance();

    /// Both present, non-empty and of equal length, or an error and no change.
    void AddResourcePathes(const std::vector<std::type_index>& types, const std::vector<std::string>& pathFormats);

    template <class T>
    [[nodiscard]] T* GetPrefab(std::int32_t id)
    {
        const std::type_index type(typeid(T));
        auto& ids = _resourceSetSet[type];
        if (const auto it = ids.find(id); it != ids.end()) {
            return static_cast<T*>(it->second);
        }
        const std::string name = TypeName<T>();
        const auto format = _resourcePathSet.find(type);
        if (format == _resourcePathSet.end()) {
            LogError("[PrefabLoader.GetPrefab] pathFormat 이 지정되지 않은 리소스를 로드하려 합니다. type: " + name);
            return nullptr;
        }
        const std::string path = PathOf(format->second, id);
        T* prefab = engine::resources().load_component<T>(path);
        if (prefab == nullptr) {
            LogError("[PrefabLoader.GetPrefab] 프리팹 로드에 실패했습니다. type: " + name + ",  path: " + path);
            return nullptr;
        }
        ids[id] = prefab;
        return prefab;
    }

    template <class T>
    void ClearAllPrefabs()
    {
        _resourceSetSet[std::type_index(typeid(T))].clear();
    }

    /// The format with every "{0}" replaced by the id in decimal.
    [[nodiscard]] static std::string PathOf(const std::string& format, std::int32_t id);

private:
    PrefabLoader() = default;
    template <class T>
    [[nodiscard]] static std::string TypeName()
    {
        const std::string qualified = engine::type_name<T>();
        const std::size_t pos = qualified.rfind("::");
        return pos == std::string::npos ? qualified : qualified.substr(pos + 2);
    }
    static void LogError(const std::string& text);

    std::map<std::type_index, std::map<std::int32_t, engine::Component*>> _resourceSetSet;
    std::map<std::type_index, std::string> _resourcePathSet;
};

}  // namespace Kavendro::Util
