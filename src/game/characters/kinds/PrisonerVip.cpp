/*
 * Keeps a purse and turns it into recorded piles on the floor. The state hooks choose between a
 * slow routine of single coins and emptying the purse at once; both pay through DropVipCurrency,
 * which lowers the purse, and LoadVipCurrency, which records the pile and spawns the bill. A
 * second routine adds up the cell stay and then hands the prisoner over for release. Initialize
 * must run first, since it sets the purse and clears the records and the stay.
 */
#include "game/characters/kinds/PrisonerVip.h"

#include <algorithm>
#include <memory>

#include "app/LogClassPrinter.h"
#include "data/sheets/VipRewardData.h"
#include "engine/Engine.h"
#include "engine/compat/Format.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/characters/states/PrisonerLaterStates.h"
#include "game/characters/states/PrisonerStateIdle.h"
#include "game/characters/states/VipStates.h"
#include "game/facilities/FacilityManager.h"
#include "game/world/WorldManager.h"
#include "game/world/currency/AcquireableMoney.h"

namespace Zuzeze::Prisoner {

namespace {

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("PrisonerVip", "#E0C050");
    return printer;
}

}  // namespace

// A purse of 237 gives two piles of 100, three of 10 and seven of 1. A purse of exactly 50 skips
// both larger sizes and gives fifty single coins; zero or less gives an empty list. The piles
// always add up to a positive purse.
std::vector<int> PrisonerVip::ReleaseDropAmounts(int purse)
{
    std::vector<int> piles;
    if (purse > MIN_ALL_DROP_MONEY) {
        for (; purse >= HUNDRED; purse -= HUNDRED) piles.push_back(HUNDRED);
        for (; purse >= TEN; purse -= TEN) piles.push_back(TEN);
    }
    for (; purse > 0; --purse) piles.push_back(1);
    return piles;
}

void PrisonerVip::Initialize()
{
    HideBubbleCanvas();
    const engine::Handle<PrisonerVip> me = self<PrisonerVip>();
    // The callback goes through a handle because it may run after this prisoner is gone.
    SetMoveDone([me] {
        if (me) me->StopDropVipCurrency();
    });
    const int reward =
        Kavendro::Statics::VipRewardData::GetCurrentReward(Zuzeze::WorldManager::Instance().GetCurrentExpandedLevel());
    // Both start equal, so the difference between them is what has been paid out, and the first
    // pile gets index 0.
    MaxDroppableMoney = reward;
    _money = reward;
    _acquireableMoneys.clear();
    _effectPlays = 0;
    _stayTime = 0.0f;
    // Without the stop, a second set-up would leave two loops counting effects.
    if (_coEffect.running()) stop_routine(_coEffect);
    _coEffect = start_routine(Co_Effect(me));
}

void PrisonerVip::AddState(StateTable& table)
{
    PrisonerBase& base = *this;
    table.emplace(EPrisonerState::Idle, std::make_unique<VipStateIdle>(*this));
    table.emplace(EPrisonerState::Wating, std::make_unique<VipStateWait>(*this));
    table.emplace(EPrisonerState::Follow, std::make_unique<VipStateFollow>(*this));
    table.emplace(EPrisonerState::Release, std::make_unique<VipStateRelease>(*this));
    // The two event states take the plain prisoner base, the four above need the VIP itself. There
    // is no Event_2_sub entry.
    table.emplace(EPrisonerState::Event_1_sub, std::make_unique<PrisonerStateEvent_Riot_sub>(base));
    table.emplace(EPrisonerState::Event_3_sub, std::make_unique<PrisonerStateEvent_Brawl_sub>(base));
}

// For the log only. The result is "None" without a state machine or a current state, and also in
// the riot and brawl states.
std::string PrisonerVip::CurrentStateName() const
{
    const State* current = GetFSM() != nullptr ? GetFSM()->CurrentState() : nullptr;
    if (dynamic_cast<const VipStateWait*>(current) != nullptr) return "VipStateWait";
    if (dynamic_cast<const VipStateFollow*>(current) != nullptr) return "VipStateFollow";
    if (dynamic_cast<const VipStateRelease*>(current) != nullptr) return "VipStateRelease";
    if (dynamic_cast<const VipStateIdle*>(current) != nullptr) return "VipStateIdle";
    return "None";
}

void PrisonerVip::OnEnter()
{
    Printer().Log("OnEnter", engine::compat::format("VIP_Enter_{0}", CurrentStateName()));
    const State* current = GetFSM() != nullptr ? GetFSM()->CurrentState() : nullptr;
    // Anything but the release state, even no state at all, starts the walking drops.
    if (dynamic_cast<const VipStateRelease*>(current) != nullptr) {
        DropAllVipCurrency();
    } else {
        StartDropVipCurrency();
    }
}

void PrisonerVip::OnExit() { Printer().Log("OnExit", engine::compat::format("VIP_Exit_{0}", CurrentStateName())); }

void PrisonerVip::StartDropVipCurrency()
{
    // Stopping first keeps it to one drop routine. An inactive prisoner ends up with none.
    StopDropVipCurrency();
    if (!game_object().active_in_hierarchy()) return;
    _coEnter = start_routine(Co_Drop(self<PrisonerVip>()));
}

void PrisonerVip::StopDropVipCurrency()
{
    if (_coEnter.running()) stop_routine(_coEnter);
    _coEnter = {};
}

// Pays one coin per pass until the purse is empty, the limit is reached or the prisoner is gone.
// For a full purse of 100 the limit is 100 / 5 + 1 = 21. The count n belongs to this run and
// begins at 0 again when the drops are restarted.
engine::Routine PrisonerVip::Co_Drop(engine::Handle<PrisonerVip> self)
{
    const int limit = MaxWalkDrops(self->MaxDroppableMoney);
    for (int n = 0; self && self->_money > 0 && n < limit; ++n) {
        co_await engine::next_frame();
        if (!self) co_return;
        const Transform foot = self->GetPrisnerParts(EPartsType::Foot);
        const engine::Vector3 at = foot ? foot->transform().position() : self->transform().position();
        // The index is the money paid out so far: with 97 left of 100 the next coin gets 3. As the
        // purse shrinks with each coin, no two drops from it share an index.
        self->DropVipCurrency(self->MaxDroppableMoney - self->_money, at, 1);
        co_await engine::wait_seconds(DropDelay);
    }
    if (self) self->_coEnter = {};
}

void PrisonerVip::DropAllVipCurrency()
{
    // The walking routine must not take coins while the piles are paid out.
    StopDropVipCurrency();
    const Transform foot = GetPrisnerParts(EPartsType::Foot);
    const engine::Vector3 at = foot ? foot->transform().position() : transform().position();
    // The piles are worked out once from the purse as it stands here; the loop then lowers _money,
    // so the index moves on by the size of each pile.
    for (const int amount : ReleaseDropAmounts(_money)) {
        DropVipCurrency(MaxDroppableMoney - _money, at, amount);
    }
}

engine::Handle<Zuzeze::Currency::AcquireableMoney> PrisonerVip::DropVipCurrency(int index, engine::Vector3 pos_,
                                                                                int amount)
{
    // Never pays more than is left: asked for 10 with 7 in the purse, it drops 7. An empty purse
    // or a request of zero or less drops nothing and makes no record.
    amount = std::min(amount, _money);
    if (amount <= 0) return {};
    _money -= amount;
    return LoadVipCurrency(index, pos_, amount);
}

engine::Handle<Zuzeze::Currency::AcquireableMoney> PrisonerVip::LoadVipCurrency(int index, engine::Vector3 pos_,
                                                                                int amount)
{
    if (amount <= 0) return {};
    // Recorded before the bill is dropped, so its collect callback finds the entry.
    _acquireableMoneys.push_back(VipDropMoneyInfo::CreateMoney(index, pos_, amount));
    const engine::Handle<PrisonerVip> me = self<PrisonerVip>();
    // The bill starts one unit above the prisoner and goes to pos_. Its callback looks the record
    // up by index, because positions in the list shift as other piles are collected, and does
    // nothing if the prisoner or the record is gone.
    return Zuzeze::Currency::AcquireableMoney::DropCurrency(transform().position() + engine::Vector3{0.0f, 1.0f, 0.0f}, pos_,
                                                     amount, [me, index] {
                                                         if (!me) return;
                                                         auto& list = me->_acquireableMoneys;
                                                         const auto it = std::find_if(
                                                             list.begin(), list.end(),
                                                             [index](const VipDropMoneyInfo& i) { return i.index == index; });
                                                         if (it != list.end()) list.erase(it);
                                                     });
}

void PrisonerVip::PlayEffect() { ++_effectPlays; }

// Has no end of its own: it runs until it is stopped or the prisoner is gone. The first effect
// comes after one full delay.
engine::Routine PrisonerVip::Co_Effect(engine::Handle<PrisonerVip> self)
{
    for (;;) {
        co_await engine::wait_seconds(EffectDelay);
        if (!self) co_return;
        self->PlayEffect();
    }
}

engine::Routine PrisonerVip::ConsumeCondition(Action donecallback)
{
    // The routine gets a handle, not this, so it can notice between frames that the prisoner is
    // gone.
    return Co_Consume(self<PrisonerVip>(), std::move(donecallback));
}

engine::Routine PrisonerVip::Co_Consume(engine::Handle<PrisonerVip> self, Action done)
{
    // The cell restarts the draw at each of its short acts; the stay counts
    // on from where the last draw was stopped, so the VIP does leave.
    while (self && self->_stayTime < VipConsumerDelay - STAY_EPSILON) {
        co_await engine::next_frame();
        if (!self) co_return;
        self->_stayTime += engine::time::delta_time();
    }
    if (!self) co_return;
    self->ChangeCondition(EPrisonerCondition::Release);
    self->LastCondition = EPrisonerCondition::Release;
    Zuzeze::Common::ForFacility::FacilityManager::AddFacilityPrisoner(EPrisonerCondition::Release, true);
    PrisonerStateHelper::AddPrisoner(EPrisonerCondition::Release, self->self<PrisonerBase>());
    if (self->_bubbleCanvas) self->_bubbleCanvas->IsActivityExpIcon(true);
    if (done) done();
    // Checked again because the callback may have removed the prisoner.
    if (self) self->SetInitCondition(EPrisonerCondition::None);
}

// Called before the picker's train takes the prisoner. A picker other than the player leaves
// _platformId as it was.
void PrisonerVip::BeforeTrainTakes(const Zuzeze::Character::CharacterBase& picker)
{
    if (picker.CharacterType() == Kavendro::Statics::ECharacterType::Player) _platformId = Zuzeze::WorldManager::PlayerID;
}

}  // namespace Zuzeze::Prisoner
