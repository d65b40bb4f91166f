#pragma once
// Creating engine objects from object templates: a copy under a parent with a
// given local position, scale and rotation, optionally loaded from a resource
// path first, and the copy's component of a wanted type. Every failure is an
// error line and an empty result; nothing throws to the caller.

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/system/TypeName.h"
#include "framework/util/PrefabLoader.h"
#include "framework/util/SettingAssetHelper.h"

namespace Kavendro::Util {

class ObjectUtil {
public:
    using GameObjectHandle = engine::Handle<engine::GameObject>;

    /// The copy, or nothing.
    static GameObjectHandle Instantiate(const GameObjectHandle& prefab, const GameObjectHandle& parent,
                                        engine::Vector3 pos = engine::Vector3::zero(),
                                        engine::Vector3 scale = engine::Vector3::one(),
                                        engine::Quaternion rot = engine::Quaternion::identity());

    /// The copy's component T, or nothing (the copy stays when it lacks T).
    template <class T>
    static engine::Handle<T> Instantiate(const GameObjectHandle& prefab, const GameObjectHandle& parent,
                                         engine::Vector3 pos = engine::Vector3::zero(),
                                         engine::Vector3 scale = engine::Vector3::one(),
                                         engine::Quaternion rot = engine::Quaternion::identity())
    {
        if (!prefab) {
            Instantiate(prefab, parent, pos, scale, rot);
            return {};
        }
        const GameObjectHandle made = Instantiate(prefab, parent, pos, scale, rot);
        return ComponentOf<T>(made);
    }

    /// From a template component: its object is copied.
    template <class T>
    static engine::Handle<T> Instantiate(const T* prefab, const GameObjectHandle& parent,
                                         engine::Vector3 pos = engine::Vector3::zero(),
                                         engine::Vector3 scale = engine::Vector3::one(),
                                         engine::Quaternion rot = engine::Quaternion::identity())
    {
        const GameObjectHandle source = prefab != nullptr ? prefab->game_object_handle() : GameObjectHandle{};
        return Instantiate<T>(source, parent, pos, scale, rot);
    }

    /// Loads the template at `path` first; a path naming nothing gives nothing, silently.
    template <class T>
    static engine::Handle<T> LoadAndInstantiate(const std::string& path, const GameObjectHandle& parent,
                                                engine::Vector3 pos = engine::Vector3::zero(),
                                                engine::Vector3 scale = engine::Vector3::one(),
                                                engine::Quaternion rot = engine::Quaternion::identity())
    {
        const GameObjectHandle prefab = engine::resources().load_template(path);
        if (!prefab) {
            return {};
        }
        return Instantiate<T>(prefab, parent, pos, scale, rot);
    }

    /// The template registered for T under `key` in PrefabLoader.
    template <class T>
    static engine::Handle<T> LoadAndInstantiate(std::int32_t key, const GameObjectHandle& parent,
                                                engine::Vector3 pos = engine::Vector3::zero(),
                                                engine::Vector3 scale = engine::Vector3::one(),
                                                engine::Quaternion rot = engine::Quaternion::identity())
    {
        T* prefab = PrefabLoader::Instance().GetPrefab<T>(key);
        if (prefab == nullptr) {
            return {};
        }
        return Instantiate<T>(prefab, parent, pos, scale, rot);
    }

    /// The object's layer, then every descendant's, depth first; nothing for no object.
    static void ChangeLayerWithAllChilds(engine::GameObject* go, int layer);

    /// Destroys the component's object at the end of the frame, when both are there.
    template <class T>
    static void SafeDestroy(const engine::Handle<T>& t)
    {
        if (t) {
            engine::destroy(t->game_object_handle());
        }
    }

private:
    static void LogError(const std::string& text);

    template <class T>
    static engine::Handle<T> ComponentOf(const GameObjectHandle& made)
    {
        const std::string type = SettingAssetHelper::SimpleTypeName(engine::type_name<T>());
        if (!made) {
            LogError("[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다. type: " + type);
            return {};
        }
        engine::Handle<T> component = made->get_handle<T>();
        if (!component) {
            LogError("[ObjectUtil.Instantiate] 해당 컴포넌트를 찾을 수 없습니다. type: " + type);
        }
        return component;
    }
};

}  // namespace Kavendro::Util
