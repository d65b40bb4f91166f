#include "uikit/UIComponentUtil.h"

namespace Kavendro::UIv2 {

engine::Transform* UIComponentUtil::FindChild(const engine::Transform* self, std::string_view path)
{
    if (self == nullptr) {
        engine::log(engine::LogType::Error, FIND_CHILD_ERROR);
        return nullptr;
    }
    engine::GameObject* child = self->game_object().find(path);
    return child != nullptr ? &child->transform() : nullptr;
}

std::string UIComponentUtil::SimpleName(const std::string& typeName)
{
    // Template arguments may hold "::" too; only the outer name is cut.
    const std::size_t angle = typeName.find('<');
    const std::size_t colons = typeName.rfind("::", angle);
    return colons == std::string::npos ? typeName : typeName.substr(colons + 2);
}

}  // namespace Kavendro::UIv2
