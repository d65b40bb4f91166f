#pragma once
// What the facility manager reads of the release desk: the experience lying
// in its pile.

namespace Zuzeze::Common {

class IAutomatedInfo {
public:
    virtual ~IAutomatedInfo() = default;
    [[nodiscard]] virtual int CurCurrencyAmount() const = 0;

protected:
    IAutomatedInfo() = default;
    IAutomatedInfo(const IAutomatedInfo&) = default;
    IAutomatedInfo& operator=(const IAutomatedInfo&) = default;
};

}  // namespace Zuzeze::Common
