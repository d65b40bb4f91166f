#pragma once
// A jailer post: the building a bought jailer belongs to. At its start it
// keeps a purchase record and moves each of its points to the place of its
// pair; its saved prisoners are its jailer's train. The jailers' own work
// (and the restore of their trains) comes with the jailers.

#include <optional>
#include <vector>

#include "game/world/building/BuildingBase.h"

namespace Zuzeze::Jailer {
class JailerBase;
}

namespace Zuzeze::Common {

class IJailerDatable {
public:
    virtual ~IJailerDatable() = default;
    [[nodiscard]] virtual bool IsPurchase() const = 0;
    virtual void Purchase() = 0;

protected:
    IJailerDatable() = default;
    IJailerDatable(const IJailerDatable&) = default;
    IJailerDatable& operator=(const IJailerDatable&) = default;
};

class JailerData : public IJailerDatable {
public:
    [[nodiscard]] bool IsPurchase() const override { return _isPurchase; }
    void Purchase() override { _isPurchase = true; }

private:
    bool _isPurchase = false;
};

class Jailer : public Zuzeze::Building::BuildingBase {
public:
    void EnterEvent() override {}
    void ExitEvent() override {}
    void OnInit() override;
    [[nodiscard]] ECharacterType GetCharacterType() const override { return _jailerType; }
    void LoadPrisoner(int prisonerCondition, int prisonerAmount) override;
    [[nodiscard]] std::vector<engine::Handle<Zuzeze::Prisoner::PrisonerBase>> GetPrisonersInPlatform() const override;

    void visit_refs(engine::RefVisitor& v) override;

    std::optional<JailerData> Data;

    // --- set in the template ------------------------------------------------------------
    std::vector<Transform> _targets_TR;
    std::vector<Transform> _moveToWards_TR;
    ECharacterType _jailerType = ECharacterType::Jailer;
    engine::Handle<Zuzeze::Jailer::JailerBase> _jailer;
};

}  // namespace Zuzeze::Common
