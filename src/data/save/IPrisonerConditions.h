#pragma once
// What the world records read of a prisoner, which lives above them: the
// prisoner classes implement it. Conditions are the numbers of the
// prisoner-condition list (0 none).

namespace Zuzeze::Data {

class IPrisonerConditions {
public:
    virtual ~IPrisonerConditions() = default;

    /// The prisoner's need or status now.
    [[nodiscard]] virtual int CurrentCondition() const = 0;
    /// The condition it was given when spawned or respawned.
    [[nodiscard]] virtual int InitCondition() const = 0;
};

}  // namespace Zuzeze::Data
