#pragma once
// Layer masks, layers of whole sub-trees and searches in the object
// hierarchy. Name comparisons are exact and case-sensitive; every walk is
// depth first, a child before its own children.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

namespace Kavendro::Util {

class HierarchyExtensions {
public:
    HierarchyExtensions() = delete;

    [[nodiscard]] static bool HasLayer(std::uint32_t mask, int layer);

    /// The layer of the object and, depth first, of every descendant, by
    /// number or by name. The object may be given by itself, by one of its
    /// components or by its transform. An absent object logs "[SetLayerWithChildren]
    /// This object is null !" and a name no layer carries logs an error;
    /// either changes nothing.
    static void SetLayerWithChildren(const engine::Handle<engine::GameObject>& gobj, int layer);
    static void SetLayerWithChildren(const engine::Handle<engine::GameObject>& gobj, const std::string& layerName);
    template <class T>
        requires std::is_base_of_v<engine::Component, T>
    static void SetLayerWithChildren(const engine::Handle<T>& component, int layer)
    {
        SetLayerWithChildren(OwnerOf(component), layer);
    }
    template <class T>
        requires std::is_base_of_v<engine::Component, T>
    static void SetLayerWithChildren(const engine::Handle<T>& component, const std::string& layerName)
    {
        SetLayerWithChildren(OwnerOf(component), layerName);
    }
    static void SetLayerWithChildren(const engine::Transform& transform, int layer);
    static void SetLayerWithChildren(const engine::Transform& transform, const std::string& layerName);

    /// The object itself when its name matches, else the first match below it.
    [[nodiscard]] static engine::Handle<engine::GameObject> GetChildWith(const engine::Handle<engine::GameObject>& gobj,
                                                                         std::string_view name);
    /// Names in the sub-tree that contain `name`, with every occurrence of it
    /// removed, each distinct result once, in order of discovery.
    [[nodiscard]] static std::vector<std::string> GetChildNames(const engine::Handle<engine::GameObject>& gobj,
                                                                std::string_view name, bool activeOnly = false);
    [[nodiscard]] static std::vector<engine::Handle<engine::GameObject>> GetChildsWithName(
        const engine::Handle<engine::GameObject>& gobj, std::string_view name, bool activeOnly = false);

    /// A descendant by a '/'-separated path of names; none for an absent start.
    [[nodiscard]] static engine::Handle<engine::GameObject> FindTransform(const engine::Handle<engine::GameObject>& gobj,
                                                                          std::string_view path);
    /// The first descendant (not the object itself) with that name.
    [[nodiscard]] static engine::Handle<engine::GameObject> FindRecursive(const engine::Handle<engine::GameObject>& trans,
                                                                          std::string_view name);
    [[nodiscard]] static engine::Handle<engine::GameObject> FindEngineObject(
        const engine::Handle<engine::GameObject>& gobj, std::string_view path)
    {
        return FindTransform(gobj, path);
    }
    template <class T>
    [[nodiscard]] static engine::Handle<T> FindComponent(const engine::Handle<engine::GameObject>& gobj,
                                                         std::string_view path)
    {
        const engine::Handle<engine::GameObject> found = FindTransform(gobj, path);
        return found ? found->get_handle<T>() : engine::Handle<T>{};
    }

private:
    static engine::GameObject* ShearchChildWith(engine::GameObject& gobj, std::string_view name);
    template <class T>
    static engine::Handle<engine::GameObject> OwnerOf(const engine::Handle<T>& component)
    {
        const T* c = component.get();
        return c == nullptr ? engine::Handle<engine::GameObject>{} : c->game_object_handle();
    }

};

}  // namespace Kavendro::Util
