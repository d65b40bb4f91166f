/*
 * Moves one purchase status to and from a JSON object, using the same keys in both directions; a
 * node that is not an object changes no member.
 */
#include "data/save/PurchaseStatus.h"

#include "data/save/SaveNode.h"
#include "engine/compat/Format.h"

namespace Zuzeze::Data {

void PurchaseStatus::Load(const Json* node)
{
    if (!SaveNode::IsObject(node)) {
        return;
    }
    _id = SaveNode::Int(node, KEY_ID);
    _isPurchased = SaveNode::Bool(node, KEY_IS_PURCHASE);
    _paymentCost = SaveNode::Int(node, KEY_REMAIN_COST);
    _firstShow = SaveNode::Bool(node, KEY_FIRST_SHOW);
    // The step is stored as its number, so 2 comes back as OpenedPlatform. Renumbering STATUS
    // would change the meaning of existing saves.
    _curStatus = static_cast<STATUS>(SaveNode::Int(node, KEY_CURRENT_STATUS));
}

PurchaseStatus::Json PurchaseStatus::Save() const
{
    Json object = Json::object();
    object[KEY_ID] = _id;
    object[KEY_IS_PURCHASE] = _isPurchased;
    object[KEY_REMAIN_COST] = _paymentCost;
    object[KEY_FIRST_SHOW] = _firstShow;
    object[KEY_CURRENT_STATUS] = static_cast<int>(_curStatus);
    return object;
}

std::string PurchaseStatus::ToString() const
{
    // The unlock step is not part of this text, so two statuses that differ only in _curStatus
    // print alike.
    return engine::compat::format("{{ID : {0}, IsPurchased : {1}, PaiedValue : {2}, FirstShow : {3}}}", _id,
                                  _isPurchased, _paymentCost, _firstShow);
}

}  // namespace Zuzeze::Data
