#pragma once
// Child and component lookup by a relative path ("a/b", exact names, first
// match in child order). Each miss is an error line and a null answer.

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Runtime.h"
#include "engine/system/TypeName.h"

namespace Kavendro::UIv2 {

class UIComponentUtil {
public:
    static constexpr const char* FIND_CHILD_ERROR = "[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다.";

    [[nodiscard]] static engine::Transform* FindChild(const engine::Transform* self, std::string_view path);

    template <class T>
    [[nodiscard]] static T* FindComponent(const engine::Transform* self, std::string_view path)
    {
        engine::Transform* child = FindChild(self, path);
        if (child == nullptr) {
            NotFound<T>(path);
            return nullptr;
        }
        return child->game_object().get<T>();
    }
    template <class T>
    [[nodiscard]] static T* FindComponent(const engine::GameObject* self, std::string_view path)
    {
        if (self == nullptr) {
            NotFound<T>(path);
            return nullptr;
        }
        return FindComponent<T>(&self->transform(), path);
    }
    template <class T>
    [[nodiscard]] static T* FindComponent(const engine::Component* self, std::string_view path)
    {
        if (self == nullptr) {
            NotFound<T>(path);
            return nullptr;
        }
        return FindComponent<T>(&self->transform(), path);
    }

    /// The class name without its namespaces, as the error line gives it.
    [[nodiscard]] static std::string SimpleName(const std::string& typeName);

    UIComponentUtil() = delete;

private:
    template <class T>
    static void NotFound(std::string_view path)
    {
        engine::log(engine::LogType::Error, "[UIv2.UIComponentUtil.FindComponent<" +
                                                SimpleName(engine::type_name<T>()) +
                                                ">] 오브젝트를 찾지 못했습니다. path: " + std::string(path));
    }
};

}  // namespace Kavendro::UIv2
