/*
 * Brings a staff member up after its start wait and switches it between Search and Work. Co_Init
 * waits, then Init has the kind fill FsmArray through RegistDicinoary and enters Search; from
 * there the states call SetState themselves. FsmArray owns the states while FsmDic and _currentFSM
 * point into it, so a changed array needs a new dictionary.
 */
#include "game/characters/staff/StaffBase.h"

#include <array>

#include "app/LogClassPrinter.h"
#include "game/characters/staff/StaffStateBase.h"

namespace Zuzeze::FacilityStaff {

namespace {

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("StaffBase", "#6FB7A8");
    return printer;
}

// Pairs with FsmArray by index: entry 0 becomes Search, entry 1 becomes Work.
constexpr std::array<EStaffState, 2> kStates{EStaffState::Search, EStaffState::Work};

}  // namespace

const char* EStaffStateName(EStaffState state)
{
    switch (state) {
    case EStaffState::Search: return "Search";
    case EStaffState::Work: return "Work";
    }
    return "Unknown";
}

StaffBase::StaffBase() = default;

// A template copy has no life yet: no states, not set up.
StaffBase::StaffBase(const StaffBase& other)
    : CharacterBase(other),
      _animator(other._animator),
      _agent(other._agent),
      _spawnTr(other._spawnTr),
      _itemPickPos(other._itemPickPos),
      _waitForInit(other._waitForInit)
{
}

StaffBase::~StaffBase() = default;

void StaffBase::on_start() { start_routine(Co_Init(self<StaffBase>())); }

engine::Routine StaffBase::Co_Init(engine::Handle<StaffBase> self)
{
    const float wait = self ? self->_waitForInit : 0.0f;
    co_await engine::wait_seconds(wait);
    // The staff can be destroyed during the wait, so the handle is tested again.
    if (self) self->Init();
}

void StaffBase::Init()
{
    if (_agent) _agent->set_enabled(true);
    _stacking.Init({});
    // On the move until it stands at a table: a table serves only from a
    // standing carrier.
    _state = EState::MOVE;
    FsmArray.value.clear();
    FsmDic.value.reset();
    RegistDicinoary();
    _isInit = true;
    const Transform home = SpawnTr();
    SetState(EStaffState::Search, home, home->transform().position());
}

void StaffBase::BuildDictionary()
{
    // A mismatch is logged, yet the matching part is still mapped: with one entry, Search is
    // found, and a later SetState to Work logs and leaves no state.
    if (FsmArray.value.size() != kStates.size()) {
        Printer().Error("RegistDicinoary", "스테이트 클래스가 스테이트 열거형 타입의 크기보다 작습니다.");
    }
    StateDictionary dictionary;
    for (std::size_t i = 0; i < kStates.size() && i < FsmArray.value.size(); ++i) {
        if (FsmArray.value[i]) dictionary[kStates[i]] = FsmArray.value[i].get();
    }
    FsmDic.value = std::move(dictionary);
}

State::StaffStateBase* StaffBase::GetState(EStaffState state) const
{
    if (!FsmDic.value) return nullptr;
    const auto it = FsmDic.value->find(state);
    return it == FsmDic.value->end() ? nullptr : it->second;
}

void StaffBase::SetState(EStaffState state, const Transform& target, engine::Vector3 destination)
{
    // Done before the lookup, so the old state is left even when the new one is missing. Entering
    // the running state again also goes through its Exit.
    if (_currentFSM != nullptr) {
        State::StaffStateBase* old = _currentFSM;
        old->StopMove();
        old->Exit();
    }
    if (!FsmDic.value) {
        Printer().Error("SetState", "딕셔너리 초기화가 안되어있습니다.");
        _currentFSM = nullptr;
        return;
    }
    State::StaffStateBase* next = GetState(state);
    if (next == nullptr) {
        Printer().Error("SetState", "스테이트 상태가 존재하지않습니다.");
        _currentFSM = nullptr;
        return;
    }
    _fsmState = state;
    _currentFSM = next;
    // Set before Enter, whose Move walks to the destination. The target is a reference read after
    // the old state's Exit, so Exit must not clear a field passed in here, such as PickSpot's
    // _tempTF.
    next->Target(target);
    next->Destination(destination);
    next->Enter();
}

void StaffBase::AnimationSetBool(int id, bool value)
{
    if (_animator) _animator->set_bool(id, value);
}

void StaffBase::visit_refs(engine::RefVisitor& v)
{
    CharacterBase::visit_refs(v);
    v(_animator);
    v(_agent);
    v(_spawnTr);
    v(_itemPickPos);
}

}  // namespace Zuzeze::FacilityStaff
