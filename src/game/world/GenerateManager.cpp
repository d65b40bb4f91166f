/*
 * Makes scene objects, empty or copied from a template, and logs an error line when a template
 * copy fails. The path overload loads the template and hands it to Copy; a failure of either step
 * is logged with the same NO_PREFAB text, so the log alone does not tell which step failed.
 */
#include "game/world/GenerateManager.h"

#include "app/LogClassPrinter.h"

namespace Zuzeze {

namespace {

// Built on the first error and kept for the rest of the process, so nothing depends on static
// initialisation order.
Kavendro::Util::LogClassPrinter& printer()
{
    static Kavendro::Util::LogClassPrinter instance("GenerateManager", "#7FD1AE");
    return instance;
}

}  // namespace

GenerateManager::GameObjectHandle GenerateManager::GenerateObject(const std::string& name)
{
    return engine::runtime().create_object(name);
}

GenerateManager::GameObjectHandle GenerateManager::GenerateObject(const std::string& name, const std::string& path,
                                                                  const GameObjectHandle& parent)
{
    const GameObjectHandle prefab = engine::resources().load_template(path);
    if (!prefab) {
        Error("GenerateObject", NO_PREFAB + path);
        return {};
    }
    const GameObjectHandle made = Copy(prefab, name, parent);
    if (!made) {
        Error("GenerateObject", NO_PREFAB + path);
    }
    return made;
}

void GenerateManager::Error(const std::string& funcName, const std::string& text)
{
    printer().Error(funcName, text);
}

// Logs nothing itself: an empty answer leaves the error line to the caller, and the name is set
// only on a copy that exists.
GenerateManager::GameObjectHandle GenerateManager::Copy(const GameObjectHandle& prefab, const std::string& name,
                                                        const GameObjectHandle& parent)
{
    const GameObjectHandle made = engine::runtime().instantiate(prefab.get(), parent.get());
    if (made) {
        made->set_name(name);
    }
    return made;
}

}  // namespace Zuzeze
