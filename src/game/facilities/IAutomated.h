#pragma once
// A desk that a bought jailer post works on its own.

namespace Zuzeze::Common {

class IAutomated {
public:
    virtual ~IAutomated() = default;
    virtual void SetAutomatic() = 0;

protected:
    IAutomated() = default;
    IAutomated(const IAutomated&) = default;
    IAutomated& operator=(const IAutomated&) = default;
};

}  // namespace Zuzeze::Common
