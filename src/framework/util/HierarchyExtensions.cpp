/*
 * Sets layers and looks up objects by name across whole sub-trees. Work that must reach each
 * object goes through one recursive walk with a visitor, while first-match searches use a
 * recursion of their own that stops at the first hit. Handles are tested before they are followed,
 * so an absent start gives an empty result or, when setting layers, a logged error. The other
 * SetLayerWithChildren overloads all lead to the one taking a handle and a number.
 */
#include "framework/util/HierarchyExtensions.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/world/Layers.h"

namespace Kavendro::Util {

namespace {

// The visitor is passed by reference, so one lambda and its captures serve the whole recursion. It
// has no way to stop the walk or skip a branch.
template <class F>
void walk(engine::GameObject& object, F& visit)
{
    visit(object);
    for (engine::GameObject* child : object.children()) {
        walk(*child, visit);
    }
}

std::string remove_all(std::string text, std::string_view part)
{
    // An empty part is found at every position and erases nothing, so the loop below would never
    // end.
    if (part.empty()) {
        return text;
    }
    // The search resumes where the text was cut, not before it, so a match formed by the join can
    // remain: "aabb" without "ab" gives "ab".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
    return text;
}

}  // namespace

bool HierarchyExtensions::HasLayer(std::uint32_t mask, int layer)
{
    // Shifting a 32-bit value by a negative amount or by 32 and more is undefined, so such layers
    // are turned away first. With mask 5, layer 2 is in and layer 1 is not.
    if (layer < 0 || layer > 31) {
        return false;
    }
    return (mask & (std::uint32_t{1} << static_cast<unsigned>(layer))) != 0;
}

void HierarchyExtensions::SetLayerWithChildren(const engine::Handle<engine::GameObject>& gobj, int layer)
{
    if (!gobj) {
        engine::log(engine::LogType::Error, "[SetLayerWithChildren] This object is null !");
        return;
    }
    auto set = [layer](engine::GameObject& object) { object.set_layer(layer); };
    walk(*gobj, set);
}

void HierarchyExtensions::SetLayerWithChildren(const engine::Handle<engine::GameObject>& gobj, const std::string& layerName)
{
    // Checked here as well as in the overload called below, because the error for an unknown name
    // reads the object's own name.
    if (!gobj) {
        engine::log(engine::LogType::Error, "[SetLayerWithChildren] This object is null !");
        return;
    }
    const int layer = engine::Layers::name_to_layer(layerName);
    if (layer < 0) {
        engine::log(engine::LogType::Error, "[SetLayerWithChildren] No layer is named \"" + layerName + "\"; \"" +
                                                gobj->name() + "\" keeps its layers");
        return;
    }
    SetLayerWithChildren(gobj, layer);
}

void HierarchyExtensions::SetLayerWithChildren(const engine::Transform& transform, int layer)
{
    SetLayerWithChildren(transform.game_object().handle(), layer);
}

void HierarchyExtensions::SetLayerWithChildren(const engine::Transform& transform, const std::string& layerName)
{
    SetLayerWithChildren(transform.game_object().handle(), layerName);
}

// One child's whole sub-tree is searched before the next child, so a deep match under the first
// child wins over a direct second child of the same name. Inactive objects match too.
engine::GameObject* HierarchyExtensions::ShearchChildWith(engine::GameObject& gobj, std::string_view name)
{
    if (gobj.name() == name) {
        return &gobj;
    }
    for (engine::GameObject* child : gobj.children()) {
        if (engine::GameObject* found = ShearchChildWith(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

engine::Handle<engine::GameObject> HierarchyExtensions::GetChildWith(const engine::Handle<engine::GameObject>& gobj,
                                                                     std::string_view name)
{
    if (!gobj) {
        return {};
    }
    engine::GameObject* found = ShearchChildWith(*gobj, name);
    return found != nullptr ? found->handle() : engine::Handle<engine::GameObject>{};
}

std::vector<std::string> HierarchyExtensions::GetChildNames(const engine::Handle<engine::GameObject>& gobj,
                                                            std::string_view name, bool activeOnly)
{
    std::vector<std::string> names;
    if (!gobj) {
        return names;
    }
    auto collect = [&](engine::GameObject& object) {
        // Leaves out this object only; the walk still goes on to its children, so an active child
        // of an inactive parent can be collected.
        if (activeOnly && !object.active_self()) {
            return;
        }
        if (object.name().find(name) == std::string::npos) {
            return;
        }
        // With name "Btn_", the objects "Btn_Ok", "Btn_Ok" and "Btn_Cancel" give "Ok" and
        // "Cancel". An object named just "Btn_" adds an empty string, and an empty name collects
        // full names.
        std::string stripped = remove_all(object.name(), name);
        if (std::find(names.begin(), names.end(), stripped) == names.end()) {
            names.push_back(std::move(stripped));
        }
    };
    walk(*gobj, collect);
    return names;
}

std::vector<engine::Handle<engine::GameObject>> HierarchyExtensions::GetChildsWithName(
    const engine::Handle<engine::GameObject>& gobj, std::string_view name, bool activeOnly)
{
    std::vector<engine::Handle<engine::GameObject>> found;
    if (!gobj) {
        return found;
    }
    auto collect = [&](engine::GameObject& object) {
        // The whole name must match, unlike in GetChildNames, and the starting object can be in
        // the result too.
        if ((!activeOnly || object.active_self()) && object.name() == name) {
            found.push_back(object.handle());
        }
    };
    walk(*gobj, collect);
    return found;
}

engine::Handle<engine::GameObject> HierarchyExtensions::FindTransform(const engine::Handle<engine::GameObject>& gobj,
                                                                      std::string_view path)
{
    if (!gobj) {
        return {};
    }
    engine::GameObject* found = gobj->find(path);
    return found != nullptr ? found->handle() : engine::Handle<engine::GameObject>{};
}

engine::Handle<engine::GameObject> HierarchyExtensions::FindRecursive(const engine::Handle<engine::GameObject>& trans,
                                                                      std::string_view name)
{
    if (!trans) {
        return {};
    }
    // Starting from the children leaves the object itself out, which is the difference from
    // GetChildWith.
    for (engine::GameObject* child : trans->children()) {
        if (engine::GameObject* found = ShearchChildWith(*child, name)) {
            return found->handle();
        }
    }
    return {};
}

}  // namespace Kavendro::Util
