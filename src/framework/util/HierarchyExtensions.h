#pragma once
// Layer masks, layers of whole sub-trees and searches in the object
// hierarchy. Name comparisons are exact and case-sensitive; every walk is
// depth first, a child before its own children.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace Kavendro::Util {

class HierarchyExtensions {
public:
    HierarchyExtensions() = delete;

    [[nodiscard]] static bool HasLayer(std::uint32_t mask, int layer);

    /// An absent object logs "[SetLayerWithChildren] This object is null !".
    static void SetLayerWithChildren(const engine::Handle<engine::GameObject>& gobj, int layer);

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
};

}  // namespace Kavendro::Util
