#pragma once
// The ore sale place. A miner walks up with its pieces; they are unloaded
// onto the pile point one by one, 0.1 s apart, and the sale pays one reward
// into the money pile, however many pieces there were (none included). A
// miner from a plain mine seat then waits in the place's follow zone to be
// picked up; one from the other kind walks back to its seat.

#include <functional>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/world/Animator.h"
#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Currency {
class CurrencyPlace;
}

namespace Zuzeze::Prisoner {
class PrisonerBase;
}

namespace Zuzeze::Common {

class FollowZone;

class OreSalePlace : public Kavendro::Util::BehaviourBase {
public:
    using PrisonerHandle = engine::Handle<Zuzeze::Prisoner::PrisonerBase>;

    static constexpr const char* KEY_IS_ON = "is_on";
    static constexpr float _delay = 0.1f;

    /// Unloads, pays, calls back, then the prisoner waits in the follow zone.
    void GetPiece(const PrisonerHandle& prisoner, const std::function<void()>& callback);
    /// Unloads, pays and calls back.
    void SalePiece(const PrisonerHandle& prisoner, const std::function<void()>& callback);
    void SaleAnimationPlay(bool isOn);

    [[nodiscard]] engine::Handle<engine::GameObject> Destination() const
    {
        return _destination ? _destination : game_object_handle();
    }
    [[nodiscard]] engine::Handle<Zuzeze::Currency::CurrencyPlace> MoneyPlace() const { return _moneyplace; }
    [[nodiscard]] engine::Handle<FollowZone> Zone() const { return _followZone; }
    [[nodiscard]] bool IsSelling() const { return _isSelling; }

    void on_start() override;
    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------------
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::GameObject> _destination;
    engine::Handle<engine::GameObject> _parent;
    engine::Handle<Zuzeze::Currency::CurrencyPlace> _moneyplace;
    engine::Handle<FollowZone> _followZone;

private:
    static engine::Routine Co_Sale(engine::Handle<OreSalePlace> self, PrisonerHandle prisoner,
                                   std::function<void()> callback, bool toZone);

    bool _isSelling = false;
};

}  // namespace Zuzeze::Common
