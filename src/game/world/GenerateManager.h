#pragma once
// Creation of scene objects: an empty named object, or a named copy of the
// object template at a resource path, optionally under a parent and
// optionally answered as one of its components. A missing template,
// component or resource is an error line and an empty answer; the caller
// decides what follows.

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace Zuzeze {

class GenerateManager {
public:
    using GameObjectHandle = engine::Handle<engine::GameObject>;

    static constexpr const char* NO_PREFAB = "해당 경로에 프리펩이 존재하지 않습니다 ";
    /// Logged as it stands: the placeholder is never filled.
    static constexpr const char* NO_COMPONENT = "컴포넌트가 없습니다 {0}";
    static constexpr const char* NO_RESOURCE = "해당 경로에 리소스가 존재하지 않습니다 ";

    /// A new empty object at the scene root.
    static GameObjectHandle GenerateObject(const std::string& name);
    /// A copy of the template at `path` under `parent` (the scene root for
    /// none), named `name`.
    static GameObjectHandle GenerateObject(const std::string& name, const std::string& path,
                                           const GameObjectHandle& parent);

    /// A new empty object with a new T on it.
    template <class T>
    static engine::Handle<T> GenerateObject(const std::string& name);
    /// A copy of the template at `path` whose root has a T; a template without
    /// one counts as missing and nothing is made.
    template <class T>
    static engine::Handle<T> GenerateObject(const std::string& name, const std::string& path,
                                            const GameObjectHandle& parent);

    /// A resource asset of kind T (an animator controller, a sprite...).
    template <class T>
    static std::shared_ptr<T> GenerateAnimatorController(const std::string& path);

    GenerateManager() = delete;

private:
    static void Error(const std::string& funcName, const std::string& text);
    /// Copies the template under `parent` and names the copy.
    static GameObjectHandle Copy(const GameObjectHandle& prefab, const std::string& name,
                                 const GameObjectHandle& parent);
};

template <class T>
engine::Handle<T> GenerateManager::GenerateObject(const std::string& name)
{
    const GameObjectHandle made = GenerateObject(name);
    return made->add<T>();
}

template <class T>
engine::Handle<T> GenerateManager::GenerateObject(const std::string& name, const std::string& path,
                                                  const GameObjectHandle& parent)
{
    const GameObjectHandle prefab = engine::resources().load_template(path);
    if (!prefab || prefab->get<T>() == nullptr) {
        Error("GenerateObject", NO_PREFAB + path);
        return {};
    }
    const GameObjectHandle made = Copy(prefab, name, parent);
    if (!made) {
        Error("GenerateObject", NO_PREFAB + path);
        return {};
    }
    engine::Handle<T> component = made->get_handle<T>();
    if (!component) {
        Error("GenerateObject", NO_COMPONENT);
    }
    return component;
}

template <class T>
std::shared_ptr<T> GenerateManager::GenerateAnimatorController(const std::string& path)
{
    std::shared_ptr<T> resource = engine::resources().load<T>(path);
    if (resource == nullptr) {
        Error("GenerateAnimatorController", NO_RESOURCE + path);
    }
    return resource;
}

}  // namespace Zuzeze
