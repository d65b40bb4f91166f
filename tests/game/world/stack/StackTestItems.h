#pragma once
// Carried items for the stack tests: canteen food as shipped, and a
// toilet-paper roll that notes its returns.

#include <string>

#include "engine/Engine.h"
#include "engine/world/MeshFilter.h"
#include "game/world/stack/Food.h"
#include "game/world/stack/StackableBase.h"

namespace stacktest {

constexpr float kItemHeight = 0.3f;

/// A roll that goes back to its maker by hiding.
class Roll final : public Zuzeze::Common::StackableBase {
public:
    Roll() { _type = Zuzeze::Common::EType::ToiletPaper; }
    void Return() override
    {
        ++returns;
        game_object().set_active(false);
    }
    void Spawn(engine::Vector3 position, engine::Quaternion rotation) override
    {
        transform().set_position_and_rotation(position, rotation);
        game_object().set_active(true);
    }
    int returns = 0;
};

/// Food with its plate and meshes, as the canteen's template makes it.
inline engine::Handle<Zuzeze::Common::Food> MakeFood(const std::string& name)
{
    engine::Handle<engine::GameObject> obj = engine::create_object(name);
    engine::Handle<Zuzeze::Common::Food> food = obj->add<Zuzeze::Common::Food>();
    food->_type = Zuzeze::Common::EType::Restaurant;
    food->_nextY_Axis = kItemHeight;
    food->_renderMesh = obj->add<engine::MeshFilter>();
    food->_mesh_Default = std::make_shared<engine::Mesh>("Food_Default");
    food->_mesh_Stage_4 = std::make_shared<engine::Mesh>("Food_Stage_4");
    food->_plate = obj->create_child("Plate");
    return food;
}

inline engine::Handle<Roll> MakeRoll(const std::string& name)
{
    engine::Handle<Roll> roll = engine::create_object(name)->add<Roll>();
    roll->_nextY_Axis = kItemHeight;
    return roll;
}

}  // namespace stacktest
