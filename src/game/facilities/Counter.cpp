/*
 * Runs a queue of prisoners up to a desk and checks in the one at its head. Arrivals come in
 * through AddPrisoner, InsertPrisoner or the VIP spawners, which keep _arrestPrisoners in queue
 * order. Co_Trigger waits for the head to reach the first spot and for room behind the desk, then
 * calls Interaction, which throws the uniform. Callback finishes the check-in at landing, moves
 * the line up and restarts the desk. _targetPrisoner and _isChangedUniform carry the check-in
 * between these steps, and an empty _coTrigger tells Callback that the desk is no longer in use.
 */
#include "game/facilities/Counter.h"

#include <algorithm>

#include "app/BuildSetting.h"
#include "app/LogClassPrinter.h"
#include "framework/pool/PoolManager.h"
#include "game/boosts/RVPlatformManager.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerManager.h"
#include "game/characters/kinds/PrisonerVip.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/InteractionFootHoleInfo.h"
#include "game/facilities/WatingLine.h"
#include "game/facilities/dev/CounterVipKey.h"
#include "game/world/currency/CurrencyPlace.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::Common {

namespace {

using Zuzeze::Pool::EPool;
using Zuzeze::Pool::PoolManager;
using Zuzeze::Prisoner::EPrisonerCondition;

const Kavendro::Util::LogClassPrinter& Printer()
{
    // A function-local static is built on the first call, so logging does not depend on the order
    // in which globals are initialised.
    static const Kavendro::Util::LogClassPrinter printer("Counter", "#68A0B4");
    return printer;
}

// A handle that is not set yields a default vector, so optional template references can be passed
// without a test.
engine::Vector3 PositionOf(const engine::Handle<engine::GameObject>& tr)
{
    return tr ? tr->transform().position() : engine::Vector3{};
}

}  // namespace

// --- queries ---------------------------------------------------------------------------

Counter::PrisonerHandle Counter::FirstPrisoner() const
{
    return _arrestPrisoners.empty() ? PrisonerHandle{} : _arrestPrisoners.front();
}

// Each call takes one more spot, so it is made once per arrival; Callback gives a spot back with
// RemoveIndex. A desk without a line hands out its own position.
engine::Vector3 Counter::CurrnetWatingLine()
{
    return _watingLine ? _watingLine->SetWatingFollowLine() : transform().position();
}

int Counter::CurrnetLineLength() const { return _watingLine ? _watingLine->GetLineLength() : 0; }

engine::Vector3 Counter::GetWatingLine(int index) const
{
    return _watingLine ? _watingLine->GetLine(index) : engine::Vector3{};
}

// The result is squared, so the limits compared with it are squared too: a prisoner 0.4 away gives
// 0.16, which is within ARRIVAL_DISTANCE (0.25) but not yet within CHECK_IN_DISTANCE (0.1).
float Counter::GetDistance(engine::Vector3 point) const
{
    const engine::Vector3 first = _watingLine ? _watingLine->FirstLine() : transform().position();
    return (point - first).sqr_magnitude();
}

// An empty line leaves the current target in place; clearing it is left to Callback.
void Counter::CheckTargetPrisoner()
{
    if (!_arrestPrisoners.empty()) _targetPrisoner = _arrestPrisoners.front();
}

// The result may be empty, so each caller tests it before use.
engine::Handle<FollowZone> Counter::PickUpZone() const
{
    return _followZone ? _followZone->get_handle<FollowZone>() : engine::Handle<FollowZone>{};
}

// --- line ------------------------------------------------------------------------------

void Counter::SetVipPlatform(const PrisonerHandle& prisoner) const
{
    // The cast gives null for an ordinary prisoner, so this can be called for whoever joins the
    // line.
    if (auto* vip = dynamic_cast<Zuzeze::Prisoner::PrisonerVip*>(prisoner.get())) vip->_platformId = PlatformID();
}

void Counter::AddPrisoner(const PrisonerHandle& prisoner)
{
    if (_isAutomatic && !_coTrigger.running()) StartDesk();
    if (!prisoner) return;
    // A prisoner entered twice would hold two indexes and be sent to two spots.
    if (std::find(_arrestPrisoners.begin(), _arrestPrisoners.end(), prisoner) != _arrestPrisoners.end()) return;
    SetVipPlatform(prisoner);
    _arrestPrisoners.push_back(prisoner);
    _prisoners.push_back(prisoner);
    // A size of 1 after the insert means the line was empty, so the new head has to be watched on
    // its way in. A second or third arrival starts nothing.
    if (_arrestPrisoners.size() <= 1 && !_coWating.running()) StartArrivalWatch();
}

// Takes the same steps as AddPrisoner, but at the head. The others keep their old spots until
// RetargetLine next runs.
void Counter::InsertPrisoner(const PrisonerHandle& prisoner)
{
    if (_isAutomatic && !_coTrigger.running()) StartDesk();
    if (!prisoner) return;
    if (std::find(_arrestPrisoners.begin(), _arrestPrisoners.end(), prisoner) != _arrestPrisoners.end()) return;
    _arrestPrisoners.insert(_arrestPrisoners.begin(), prisoner);
    _prisoners.insert(_prisoners.begin(), prisoner);
    if (_arrestPrisoners.size() <= 1 && !_coWating.running()) StartArrivalWatch();
}

// Erasing a prisoner that is not queued does nothing. The waiting line's own count is not touched
// here, which is why Callback calls RemoveIndex right after this.
void Counter::RemovePrisoner(const PrisonerHandle& prisoner)
{
    std::erase(_arrestPrisoners, prisoner);
    BuildingBase::RemovePrisoner(prisoner);
}

void Counter::RetargetLine(const engine::Handle<engine::GameObject>& target)
{
    // The index in the list is the spot number: once A has left A, B, C, B gets spot 0 and C spot
    // 1. An empty handle is skipped but still uses up its index.
    for (std::size_t i = 0; i < _arrestPrisoners.size(); ++i) {
        const PrisonerHandle& p = _arrestPrisoners[i];
        if (!p || p->GetFSM() == nullptr) continue;
        p->GetFSM()->ChangeTarget(target, GetWatingLine(static_cast<int>(i)));
        p->ExecuteFSM();
    }
}

// Also makes the head of the line the target. Callback uses RetargetLine alone, since it clears
// the target right afterwards.
void Counter::LineUpdate()
{
    RetargetLine(game_object_handle());
    CheckTargetPrisoner();
}

void Counter::SpawnVip() { SpawnVipAt(Zuzeze::RV::RVPlatformManager::GetDetctAreaPos(Zuzeze::RV::EPlatformType::VipPrisoner)); }

void Counter::SpawnVipAt(engine::Vector3 from)
{
    const PrisonerHandle vip =
        PoolManager::SpawnObject<Zuzeze::Prisoner::PrisonerBase>(EPool::RV_VIP, from, transform().rotation());
    // Nothing has been queued, registered or reserved yet, so a failed spawn leaves the line as it
    // was.
    if (!vip) {
        Printer().Error("SpawnVip", "생성된 죄수가 없습니다.");
        return;
    }
    Zuzeze::Prisoner::PrisonerManager::RegistVipPrisoner(vip);
    // The spot reserved here is the next one at the tail. With A and B queued the VIP gets the
    // third spot, and LineUpdate below then sends it to spot 0, A to 1 and B to 2.
    vip->Spawn(EPool::RV_VIP, game_object_handle(), CurrnetWatingLine());
    vip->ChangeCondition(EPrisonerCondition::None);
    vip->ExecuteFSM();
    _arrestPrisoners.insert(_arrestPrisoners.begin(), vip);
    _prisoners.insert(_prisoners.begin(), vip);
    SetVipPlatform(vip);
    LineUpdate();
    if (_arrestPrisoners.size() <= 1 && !_coWating.running()) StartArrivalWatch();
}

// --- desk ------------------------------------------------------------------------------

void Counter::StartDesk()
{
    // Stopping first keeps one desk routine at a time; ExitEvent can only stop the one that
    // _coTrigger refers to.
    if (_coTrigger.running()) stop_routine(_coTrigger);
    _coTrigger = start_routine(Co_Trigger(self<Counter>()));
}

void Counter::StartArrivalWatch() { _coWating = start_routine(Co_Wating(self<Counter>())); }

// The routines are static and take the handle by value, because the desk may be gone when they
// resume; the handle is tested after a wait before the desk is used again.
engine::Routine Counter::Co_Wating(engine::Handle<Counter> self)
{
    if (self->_isAutomatic && !self->_coTrigger.running()) self->StartDesk();
    while (self && !self->_targetPrisoner) {
        self->CheckTargetPrisoner();
        if (self->_targetPrisoner) break;
        co_await engine::next_frame();
    }
    // Waits until the target is within half a unit of the first spot. A target that is cleared
    // meanwhile, as Callback does, ends the wait too.
    while (self && self->_targetPrisoner &&
           self->GetDistance(self->_targetPrisoner->transform().position()) > ARRIVAL_DISTANCE) {
        co_await engine::next_frame();
    }
    if (!self) co_return;
    (void)Zuzeze::Prisoner::PrisonerManager::IsMaximumPrisoner();
    // Emptying the handle lets the next arrival at an empty line start a new watch.
    self->_coWating = {};
}

// One run serves one prisoner: it ends after a single Interaction, and Callback starts the next
// run.
engine::Routine Counter::Co_Trigger(engine::Handle<Counter> self)
{
    for (;;) {
        if (!self) co_return;
        if (!self->_targetPrisoner) self->CheckTargetPrisoner();
        if (self->_targetPrisoner &&
            self->GetDistance(self->_targetPrisoner->transform().position()) <= CHECK_IN_DISTANCE) {
            break;
        }
        co_await engine::next_frame();
    }
    // While there is no room the prisoner stays at the desk and the test is repeated every frame.
    // Without a zone only the prison's total counts.
    for (;;) {
        if (!self) co_return;
        const engine::Handle<FollowZone> zone = self->PickUpZone();
        if (!(zone && zone->IsMaximumZone()) && !Zuzeze::Prisoner::PrisonerManager::IsMaximumPrisoner()) break;
        co_await engine::next_frame();
    }
    self->Interaction();
    // This wait is 1 s and the throw 0.5 s, so Callback normally finds the routine still waiting
    // here and StartDesk replaces it. The landing, not this delay, then sets the pace.
    co_await engine::wait_seconds(_delay);
}

engine::Routine Counter::Co_StartDeskNextFrame(engine::Handle<Counter> self)
{
    co_await engine::next_frame();
    // Tested only after the frame has passed, since AddPrisoner may have started the desk in
    // between.
    if (self && !self->_coTrigger.running()) self->StartDesk();
}

void Counter::Interaction()
{
    // A desk that is left and entered again during a throw gets here a second time; without this
    // return another uniform would be thrown.
    if (_isChangedUniform) return;
    if (!_isAutomatic && _interactionInfo) _interactionInfo->Interaction();
    if (!_targetPrisoner) {
        Printer().Error("Interaction", NO_TARGET);
        return;
    }
    // Raised before the throw and lowered in Callback, so both paths below have to lead there.
    _isChangedUniform = true;
    const engine::Handle<engine::GameObject> uniform = PoolManager::SpawnObject(EPool::Uniform_Common, PositionOf(_uniformTr));
    const engine::Handle<Counter> me = self<Counter>();
    if (!uniform) {
        // No uniform to throw: the check-in still goes through.
        Callback({});
        return;
    }
    // Callback runs at landing. The lambda holds copies of both handles, so a desk that is gone by
    // then is skipped.
    Zuzeze::Util::Tween::Jump(uniform, _targetPrisoner->GetPrisnerParts(Zuzeze::Prisoner::EPartsType::Uniform),
                              JMUP_DISTANCE, JUMP_HEIGHT, JUMP_TIME, Zuzeze::Util::Tween::ECurveType::Linear,
                              [me, uniform] {
                                  if (me) me->Callback(uniform);
                              });
}

void Counter::Callback(const engine::Handle<engine::GameObject>& uniform)
{
    const PrisonerHandle target = _targetPrisoner;
    if (uniform) PoolManager::ReturnObject(EPool::Uniform_Common, uniform);
    if (target) {
        target->ActivateItemType(Zuzeze::Prisoner::EItemType::Bedding, true);
        target->ActivateItemType(Zuzeze::Prisoner::EItemType::Hat, true);
        // Has to come before RetargetLine, so that those behind have already moved up one index
        // when spots are given out.
        RemovePrisoner(target);
        if (_watingLine) _watingLine->RemoveIndex();
        // The old condition must be read before it is set to Arrest below: a prisoner that arrives
        // as Arrest adds nothing to the pile.
        if (target->Condition() != EPrisonerCondition::Arrest && _moneyPlace) {
            _moneyPlace->AddCurrenecy(static_cast<int>(target->PrisonerType), 0);
        }
        target->ChangeCondition(EPrisonerCondition::Arrest);
        if (const engine::Handle<FollowZone> zone = PickUpZone()) zone->RegistPrisoner(target);
        Zuzeze::Prisoner::PrisonerManager::ChangedCurrentPrisonerCount(1);
        const engine::Handle<engine::GameObject> line = _watingLine ? _watingLine->game_object_handle() : game_object_handle();
        RetargetLine(line);
    }
    // With the target empty, the next desk run takes the new head of the line.
    _targetPrisoner = {};
    _isChangedUniform = false;
    // A handle that is still set means the desk is in use and goes on to the next prisoner.
    if (!_coTrigger.empty()) StartDesk();
}

void Counter::EnterEvent()
{
    if (_interactionInfo) _interactionInfo->EnterFootHole();
    if (!_coTrigger.running()) StartDesk();
}

void Counter::ExitEvent()
{
    if (_interactionInfo) _interactionInfo->ExitFootHole();
    if (_isAutomatic) return;
    if (_coTrigger.running()) stop_routine(_coTrigger);
    // Emptied as well as stopped, because Callback reads an empty handle as the sign not to start
    // the desk again.
    _coTrigger = {};
}

void Counter::SetAutomatic()
{
    // Set first: from here on ExitEvent returns before it reaches the part that stops the desk.
    _isAutomatic = true;
    if (_triggerCollider) _triggerCollider->set_enabled(false);
    if (_interactionInfo) _interactionInfo->ExitFootHole();
    if (!_coTrigger.running()) start_routine(Co_StartDeskNextFrame(self<Counter>()));
}

// --- building ----------------------------------------------------------------------------

namespace {

/// The developer aid: a VIP to the head of the line at each release of the
/// Space key. Instantiated in developer builds only.
template <bool IsDev>
void AddVipKey([[maybe_unused]] Counter& counter)
{
    if constexpr (IsDev) {
        // The test keeps a second call from adding another key component.
        if (counter.game_object().get<CounterVipKey>() == nullptr) {
            counter.game_object().add<CounterVipKey>()->_counter = counter.self<Counter>();
        }
    }
}

}  // namespace

void Counter::OnInit()
{
    _hasLine = true;
    AddVipKey<Kavendro::BuildTools::BuildSetting::IS_DEV()>(*this);
}

// The condition only decides whether anything comes back: Arrest with 3 restores three prisoners,
// None with 3 restores nobody. Those restored are given Arrest.
void Counter::LoadPrisoner(int prisonerCondition, int prisonerAmount)
{
    if (static_cast<EPrisonerCondition>(prisonerCondition) == EPrisonerCondition::None || prisonerAmount <= 0) return;
    start_routine(Co_LoadPrisoner(self<Counter>(), prisonerAmount));
}

engine::Routine Counter::Co_LoadPrisoner(engine::Handle<Counter> self, int amount)
{
    const engine::Handle<FollowZone> zone = self->PickUpZone();
    const engine::Handle<engine::GameObject> zoneTr = zone ? zone->game_object_handle() : self->game_object_handle();
    for (int i = 0; i < amount; ++i) {
        const PrisonerHandle p =
            PoolManager::SpawnObject<Zuzeze::Prisoner::PrisonerBase>(EPool::Common_Prisoner, PositionOf(zoneTr));
        if (!p) {
            Printer().Error("LoadPrisoner", "생성된 죄수가 없습니다.");
            // Leaves the loop and not the routine, so the foot hole exit below still runs after a
            // partial restore.
            break;
        }
        p->Spawn(EPool::Common_Prisoner, zoneTr, PositionOf(zoneTr));
        p->ActivateItemType(Zuzeze::Prisoner::EItemType::Bedding, true);
        p->ActivateItemType(Zuzeze::Prisoner::EItemType::Hat, true);
        p->ChangeCondition(EPrisonerCondition::Arrest);
        if (zone) zone->RegistPrisoner(p);
        // Restored prisoners never pass through Callback, so they are counted here.
        Zuzeze::Prisoner::PrisonerManager::ChangedCurrentPrisonerCount(1);
    }
    co_await engine::next_frame();
    if (self && self->_interactionInfo) self->_interactionInfo->ExitFootHole();
}

// The line comes first, then the zone without repeats: a line of A, B and a zone of B, C give A,
// B, C. Before OnInit has set _hasLine the result is empty.
std::vector<Counter::PrisonerHandle> Counter::GetPrisonersInPlatform() const
{
    if (!_hasLine) return {};
    std::vector<PrisonerHandle> all = _arrestPrisoners;
    if (const engine::Handle<FollowZone> zone = PickUpZone()) {
        for (const PrisonerHandle& p : zone->FollowPrisoner()) {
            if (std::find(all.begin(), all.end(), p) == all.end()) all.push_back(p);
        }
    }
    return all;
}

void Counter::_SpawnVipPrisoner(const PrisonerHandle& vipPrisoner)
{
    if (!vipPrisoner) return;
    const engine::Handle<FollowZone> zone = PickUpZone();
    const engine::Handle<engine::GameObject> here = game_object_handle();
    // The set-up below starts a fresh status: read the saved condition first.
    const EPrisonerCondition saved = vipPrisoner->Condition();
    if (saved == EPrisonerCondition::Arrest) {
        // The VIP replaces one prisoner of the zone: -1 here and +1 below leave the total
        // unchanged. If the zone gave nobody up, the total rises by one.
        if (zone && zone->TryRemoveLastPrisoner()) Zuzeze::Prisoner::PrisonerManager::ChangedCurrentPrisonerCount(-1);
        vipPrisoner->Spawn(EPool::RV_VIP, here, transform().position());
        if (vipPrisoner->Agent()) vipPrisoner->Agent()->warp(transform().position());
        vipPrisoner->ActivateItemType(Zuzeze::Prisoner::EItemType::Bedding, true);
        vipPrisoner->ActivateItemType(Zuzeze::Prisoner::EItemType::Hat, true);
        vipPrisoner->ChangeCondition(EPrisonerCondition::Arrest);
        if (zone) zone->RegistPrisoner(vipPrisoner);
        Zuzeze::Prisoner::PrisonerManager::ChangedCurrentPrisonerCount(1);
    } else if (saved == EPrisonerCondition::None) {
        vipPrisoner->Spawn(EPool::RV_VIP, here, CurrnetWatingLine());
        if (vipPrisoner->Agent()) vipPrisoner->Agent()->warp(transform().position());
        vipPrisoner->ExecuteFSM();
        _arrestPrisoners.insert(_arrestPrisoners.begin(), vipPrisoner);
        _prisoners.insert(_prisoners.begin(), vipPrisoner);
    }
    // Reached for every saved condition. A VIP with one other than Arrest or None joins neither
    // the zone nor the line here.
    SetVipPlatform(vipPrisoner);
    LineUpdate();
}

// A handle member added to this class needs its own entry here, or the visitor is not shown it.
void Counter::visit_refs(engine::RefVisitor& v)
{
    BuildingBase::visit_refs(v);
    v(_moneyPlace);
    v(_uniformTr);
    v(_watingLine);
    v(_interactionInfo);
    v(_targetPrisoner);
    for (auto& p : _arrestPrisoners) v(p);
}

}  // namespace Zuzeze::Common
