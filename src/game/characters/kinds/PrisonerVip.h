#pragma once
// The VIP prisoner: a reduced state table (it never leads an event nor uses
// a facility), 20 s of need draw in its cell before release (summed over
// the draws its cell acts restart), and a purse of the
// expansion level's VIP reward that it drops as single coins while it walks
// (at most purse / 5 + 1 of them, one every 0.3 s) and empties at the release
// desk in piles of 100, 10 and 1 (single coins for a purse up to 50). Each
// dropped pile is recorded until it is collected, for the VIP save.

#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "game/characters/kinds/TouchPickUpPrisoner.h"

namespace Zuzeze::Currency {
class AcquireableMoney;
}

namespace Zuzeze::Prisoner {

struct VipDropMoneyInfo {
    int index = 0;
    engine::Vector3 pos{};
    int amount = 0;
    [[nodiscard]] static VipDropMoneyInfo CreateMoney(int index, engine::Vector3 pos_, int amount)
    {
        return {index, pos_, amount};
    }
};

class PrisonerVip : public TouchPickUpPrisoner {
public:
    static constexpr const char* FILE_NAME = "Vip_Prisoner_Data";
    static constexpr float VipConsumerDelay = 20.0f;
    static constexpr float EffectDelay = 2.0f;
    static constexpr float DropDelay = 0.3f;
    static constexpr int MIN_ALL_DROP_MONEY = 50;
    static constexpr int HUNDRED = 100;
    static constexpr int TEN = 10;

    /// The piles the release desk drop makes of `purse`, in order.
    [[nodiscard]] static std::vector<int> ReleaseDropAmounts(int purse);
    /// How many single coins a walk may drop of a full purse `maxDroppable`.
    [[nodiscard]] static int MaxWalkDrops(int maxDroppable) { return maxDroppable / 5 + 1; }

    void Follow(Zuzeze::Character::FollowingSystem& followTarget, const Transform& target) override
    {
        FollowInOrder(followTarget, target, true);
    }

    /// The VIP states' enter hook: coin drops, or the release desk drop.
    void OnEnter();
    void OnExit();
    void StartDropVipCurrency();
    void StopDropVipCurrency();
    /// Empties the purse at the release desk.
    void DropAllVipCurrency();
    /// One pile out of the purse; its collection removes its record. The
    /// bill, or none when the purse is empty or the pool has no bill.
    engine::Handle<Zuzeze::Currency::AcquireableMoney> DropVipCurrency(int index, engine::Vector3 pos_, int amount);
    /// A saved pile back on the floor: recorded like a dropped one, but the
    /// purse, saved after the drop, is left as it is.
    engine::Handle<Zuzeze::Currency::AcquireableMoney> LoadVipCurrency(int index, engine::Vector3 pos_, int amount);
    void PlayEffect();

    [[nodiscard]] int Money() const { return _money; }
    [[nodiscard]] const std::vector<VipDropMoneyInfo>& AcquireableMoneys() const { return _acquireableMoneys; }
    [[nodiscard]] bool IsDropping() const { return _coEnter.running(); }
    /// Sparkles played since the last set-up (the template has no particles yet).
    [[nodiscard]] int EffectPlays() const { return _effectPlays; }
    /// The purse from now on (a restored VIP).
    void SetPurse(int maxDroppable, int money)
    {
        MaxDroppableMoney = maxDroppable;
        _money = money;
    }

    EPrisonerCondition LastCondition = EPrisonerCondition::None;
    int MaxDroppableMoney = 100;
    int _platformId = 0;

protected:
    void Initialize() override;
    void AddState(StateTable& table) override;
    engine::Routine ConsumeCondition(Action donecallback) override;
    void BeforeTrainTakes(const Zuzeze::Character::CharacterBase& picker) override;
    void RestartDrops() override { StartDropVipCurrency(); }
    void OnTakenIntoRoom() override { LastCondition = EPrisonerCondition::Room; }

private:
    [[nodiscard]] std::string CurrentStateName() const;
    static engine::Routine Co_Drop(engine::Handle<PrisonerVip> self);
    static engine::Routine Co_Effect(engine::Handle<PrisonerVip> self);
    static engine::Routine Co_Consume(engine::Handle<PrisonerVip> self, Action done);

    /// Slack for the frame-by-frame sum of the stay.
    static constexpr float STAY_EPSILON = 1e-3f;

    std::vector<VipDropMoneyInfo> _acquireableMoneys;
    /// Seconds the need draw has run in this life's cell stay.
    float _stayTime = 0.0f;
    int _money = 100;
    int _effectPlays = 0;
    engine::RoutineHandle _coEnter;
};

}  // namespace Zuzeze::Prisoner
