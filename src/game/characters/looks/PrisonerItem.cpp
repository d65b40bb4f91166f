/*
 * Copies the template's prop arrays into a table by item kind and hides the props; Items then
 * looks a kind up there.
 */
#include "game/characters/looks/PrisonerItem.h"

namespace Zuzeze::Prisoner {

void PrisonerItem::Init()
{
    if (!ItemDic.empty()) {
        return;
    }
    // These are copies of the handle lists: an array changed after Init does not reach Items. All
    // six kinds get an entry, even for an empty array, so one run blocks the next.
    ItemDic[EItemType::Hat] = OBJ_HAT;
    ItemDic[EItemType::HandCuff] = OBJ_HandCuff;
    ItemDic[EItemType::Bedding] = OBJ_Bedding;
    ItemDic[EItemType::MiningUnifome] = OBJ_MiningUniform;
    ItemDic[EItemType::PrisonBreckUniform] = OBJ_PrisonBreckUniform;
    ItemDic[EItemType::PrisonLetters] = OBJ_PrisonLetters;
    AllInActiveItem();
}

void PrisonerItem::AllInActiveItem()
{
    for (Objects* objects : {&OBJ_HAT, &OBJ_HandCuff, &OBJ_Bedding, &OBJ_MiningUniform, &OBJ_PrisonBreckUniform,
                             &OBJ_PrisonLetters}) {
        for (const auto& object : *objects) {
            if (object) object->set_active(false);
        }
    }
}

const PrisonerItem::Objects* PrisonerItem::Items(EItemType type) const
{
    const auto it = ItemDic.find(type);
    return it == ItemDic.end() ? nullptr : &it->second;
}

void PrisonerItem::visit_refs(engine::RefVisitor& v)
{
    // The table has its own handles, apart from the arrays', so both sets are visited.
    for (auto& [type, objects] : ItemDic) {
        for (auto& object : objects) v(object);
    }
    for (Objects* objects : {&OBJ_HAT, &OBJ_HandCuff, &OBJ_Bedding, &OBJ_MiningUniform, &OBJ_PrisonBreckUniform,
                             &OBJ_PrisonLetters}) {
        for (auto& object : *objects) v(object);
    }
}

}  // namespace Zuzeze::Prisoner
