/*
 * Copies object templates into the scene and changes layers through whole hierarchies. The typed
 * overloads in the header funnel into the one Instantiate here, which logs and returns an empty
 * handle on failure.
 */
#include "framework/util/ObjectUtil.h"

namespace Kavendro::Util {

void ObjectUtil::LogError(const std::string& text) { engine::log(engine::LogType::Error, text); }

ObjectUtil::GameObjectHandle ObjectUtil::Instantiate(const GameObjectHandle& prefab, const GameObjectHandle& parent,
                                                     engine::Vector3 pos, engine::Vector3 scale,
                                                     engine::Quaternion rot)
{
    // The typed overload also calls in with an empty prefab, just to get this line logged.
    if (!prefab) {
        LogError("[ObjectUtil.Instantiate] 프리팹을 찾을 수 없습니다.");
        return {};
    }
    GameObjectHandle made = engine::instantiate(prefab);
    if (!made) {
        LogError("[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다.");
        return {};
    }
    if (parent) {
        made->set_parent(parent, false);
    }
    // Written after parenting, so the caller's local values are the ones that stand.
    engine::Transform& t = made->transform();
    t.set_local_position(pos);
    t.set_local_scale(scale);
    t.set_local_rotation(rot);
    return made;
}

void ObjectUtil::ChangeLayerWithAllChilds(engine::GameObject* go, int layer)
{
    if (go == nullptr) {
        return;
    }
    go->set_layer(layer);
    for (engine::GameObject* child : go->children()) {
        ChangeLayerWithAllChilds(child, layer);
    }
}

}  // namespace Kavendro::Util
