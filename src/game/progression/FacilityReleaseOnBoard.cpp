/*
 * Leads the player through returning a served prisoner to a cell. CheckReleaseTarget stores him
 * and starts Co_Search, which waits for two conditions in turn and then awaits Co_Return; that one
 * joins the guide queue, follows him to the cell, stores the mark and closes the step. Show can
 * start the same search through _tryShowEvent. _coOnBoard is the shared guard against a second
 * search, so the routines clear it when they end.
 */
#include "game/progression/FacilityReleaseOnBoard.h"

#include "data/save/UserData.h"
#include "framework/util/CallJournal.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/progression/OnBoardManager.h"

namespace Zuzeze::Onboard {

namespace {

using Zuzeze::Data::UserData;

// True also while no user data is loaded. With a minimum of 1, stages 0 and 1 pass and stage 2
// does not.
bool OnFirstStage(int minimum) { return !UserData::IsLoaded() || UserData::Stage() <= minimum; }

}  // namespace

void FacilityReleaseOnBoard::CheckReleaseTarget(const PrisonerHandle& prisoner)
{
    if (!prisoner) return;
    Kavendro::Util::CallJournal::Record("FacilityReleaseOnBoard.CheckReleaseTarget", prisoner->name());
    // Replaced even while a search runs: the loops read this field afresh on every pass, so they
    // carry on with the new prisoner.
    _targetPrisoner = prisoner;
    if (!_coOnBoard.running()) _coOnBoard = start_routine(Co_Search());
}

// The getters are read as done when true, while StoreTypeDone passes false to the setters of the
// same names. Keep the two directions apart.
bool FacilityReleaseOnBoard::IsTypeDone() const
{
    if (!UserData::IsLoaded()) return false;
    switch (_facilityType) {
    case FacilityType::Mine: return UserData::OnBoard::IsFirstReturnRoomOnBoard();
    case FacilityType::Food: return UserData::OnBoard::IsFirstReturnRoomOnBoardFood();
    case FacilityType::PlayGround: return UserData::OnBoard::IsFirstReturnRoomOnBoardPlayGround();
    case FacilityType::Use: return UserData::OnBoard::IsFirstReturnRoomOnBoardUse();
    case FacilityType::Visitation: return UserData::OnBoard::IsFirstReturnRoomOnBoardVisitaion();
    default: return false;
    }
}

void FacilityReleaseOnBoard::StoreTypeDone()
{
    if (!UserData::IsLoaded()) return;
    // The preferences store a done mark as false (0). Each type stores its
    // own mark: one facility's return finished first must not skip another's.
    switch (_facilityType) {
    case FacilityType::Mine: UserData::OnBoard::IsFirstReturnRoomOnBoard(false); break;
    case FacilityType::Food: UserData::OnBoard::IsFirstReturnRoomOnBoardFood(false); break;
    case FacilityType::PlayGround: UserData::OnBoard::IsFirstReturnRoomOnBoardPlayGround(false); break;
    case FacilityType::Use: UserData::OnBoard::IsFirstReturnRoomOnBoardUse(false); break;
    case FacilityType::Visitation: UserData::OnBoard::IsFirstReturnRoomOnBoardVisitaion(false); break;
    default: break;
    }
}

engine::Routine FacilityReleaseOnBoard::Co_Search()
{
    // The step can be destroyed during a wait, so this handle is tested after an await, before
    // members are touched.
    const engine::Handle<FacilityReleaseOnBoard> me = self<FacilityReleaseOnBoard>();
    while (true) {
        const PrisonerHandle prisoner = _targetPrisoner;
        if (!prisoner) {
            // Nobody to take back any more: the step ends without a mark,
            // and the next prisoner handed over starts it again.
            _coOnBoard = {};
            co_return;
        }
        if (prisoner->Condition() == _targetConditon) break;
        if (OnFirstStage(CHECK_MINIMUM_STAGE)) {
            if (!OnBoardManager::CheckOnboarderble()) {
                engine::Routine inRoom = OnBoardManager::Co_PrisonerInRoom();
                co_await inRoom;
                if (!me) co_return;
            } else if (OnBoardManager::CurrentLocation() != _watingLineTR) {
                // Comparing first keeps the arrow from being set again each frame. The text comes
                // second because moving the arrow hides it.
                OnBoardManager::Location(_watingLineTR);
                OnBoardManager::ShowText(OB_PICPUP_PRISONER);
            }
        }
        co_await engine::next_frame();
        if (!me) co_return;
    }
    while (_targetPrisoner && _targetPrisoner->ReleaseCondition() != _releaseCondition) {
        co_await engine::next_frame();
        if (!me) co_return;
    }
    engine::Routine back = Co_Return();
    co_await back;
}

engine::Routine FacilityReleaseOnBoard::Co_Return()
{
    const engine::Handle<FacilityReleaseOnBoard> me = self<FacilityReleaseOnBoard>();
    // Joins the queue only now, when the prisoner is ready to be led. A Show that follows finds
    // the search running and starts no other.
    OnBoardManager::RegistOnboard(this, false);
    // IsFollowing is false both before the pick-up and after the drop, so the start must be seen
    // before the end is awaited.
    while (_targetPrisoner && !_targetPrisoner->IsFollowing) {
        co_await engine::next_frame();
        if (!me) co_return;
    }
    OnBoardManager::Location(Zuzeze::Prisoner::PrisonerStateHelper::SearchEmptyRoom());
    OnBoardManager::ShowText(OB_PUT_CELL);
    while (_targetPrisoner && _targetPrisoner->IsFollowing) {
        co_await engine::next_frame();
        if (!me) co_return;
    }
    // Cleared before Close, since Release stops all routines while this handle runs, and that
    // would include this one.
    _coOnBoard = {};
    StoreTypeDone();
    OnBoardManager::OnboardTarget(game_object_handle());
    OnBoardManager::Close(game_object_handle(), this, false);
}

void FacilityReleaseOnBoard::Show()
{
    if (IsTypeDone()) return;
    OnBoardManager::OnboardTarget(game_object_handle());
    OnBoardManager::Location(_watingLineTR);
    OnBoardManager::ShowText(OB_PICPUP_PRISONER);
    // Show can be called repeatedly; a second subscription would call PlayOnboard twice per
    // invoke.
    if (!_tryShowEvent.contains(this, engine::compat::member_key<&FacilityReleaseOnBoard::PlayOnboard>())) {
        _tryShowEvent.add<&FacilityReleaseOnBoard::PlayOnboard>(this);
    }
    _tryShowEvent.invoke();
}

void FacilityReleaseOnBoard::PlayOnboard()
{
    if (!_coOnBoard.running()) _coOnBoard = start_routine(Co_Search());
}

// _targetPrisoner is kept, so a later Show searches on with the same prisoner.
void FacilityReleaseOnBoard::Release()
{
    if (_coOnBoard.running()) stop_all_routines();
    _coOnBoard = {};
    _tryShowEvent.remove<&FacilityReleaseOnBoard::PlayOnboard>(this);
}

void FacilityReleaseOnBoard::on_destroy()
{
    // The queue holds steps by pointer: leave it before dying.
    OnBoardManager::RemoveOnboard(this);
}

void FacilityReleaseOnBoard::visit_refs(engine::RefVisitor& v)
{
    BehaviourBase::visit_refs(v);
    v(_watingLineTR);
    v(_targetPrisoner);
}

}  // namespace Zuzeze::Onboard
