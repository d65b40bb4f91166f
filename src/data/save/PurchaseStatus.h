#pragma once
// The saved state of one purchase place: paid, how much has been paid in
// towards the current price, first appearance shown, and its step in the
// stage's unlock sequence (set by the stage world).

#include "engine/compat/Record.h"

#include <string>

namespace Zuzeze::Data {

class PurchaseStatus {
public:
    using Json = engine::compat::Json;

    enum class STATUS : int { None = 0, NotOpen = 1, OpenedPlatform = 2, OpenedPurchase = 3, OpenedBoth = 4, Done = 5, Max = 6 };

    static constexpr const char* KEY_ID = "id";
    static constexpr const char* KEY_IS_PURCHASE = "is_purchase";
    static constexpr const char* KEY_REMAIN_COST = "remain_cost";
    static constexpr const char* KEY_FIRST_SHOW = "first_show";
    static constexpr const char* KEY_CURRENT_STATUS = "current_status";

    explicit PurchaseStatus(int id = -1) : _id(id) {}
    /// Read from `node`; an absent node, or one that is not an object, keeps
    /// the new status of id -1.
    explicit PurchaseStatus(const Json* node) { Load(node); }

    void Load(const Json* node);
    [[nodiscard]] Json Save() const;

    void PurchaseSuccecs() { _isPurchased = true; }
    void FirstShowSuccecs() { _firstShow = true; }
    void ChangedPlaymentCost(int amount) { _paymentCost = amount; }

    [[nodiscard]] STATUS Status() const { return _curStatus; }
    void Status(STATUS value) { _curStatus = value; }
    [[nodiscard]] int ID() const { return _id; }
    [[nodiscard]] bool IsPurchased() const { return _isPurchased; }
    [[nodiscard]] int PaymentCost() const { return _paymentCost; }
    [[nodiscard]] bool FirstShow() const { return _firstShow; }

    [[nodiscard]] std::string ToString() const;

private:
    int _id = -1;
    bool _isPurchased = false;
    int _paymentCost = 0;
    bool _firstShow = false;
    STATUS _curStatus = STATUS::NotOpen;
};

}  // namespace Zuzeze::Data
