/*
 * Drives the guide step with one coroutine chain: Co_Search finds a prisoner and registers the
 * step, then Co_Delivery follows him until he is handed over, lost or in need of something else.
 * GetTarget starts the chain directly, while Show restarts it through the try-show event. Both
 * paths end in TryShow, which does nothing unless the step is running. The step closes through
 * Clear, reached from Co_Delivery or from the facility's call to Complete.
 */
#include "game/progression/FacilityOnBoard.h"

#include <utility>

#include "data/save/UserData.h"
#include "framework/util/CallJournal.h"
#include "game/characters/EPartsType.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/progression/OnBoardManager.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::Onboard {

namespace {

using Zuzeze::Prisoner::EPrisonerCondition;

const char* ConditionName(EPrisonerCondition condition)
{
    switch (condition) {
    case EPrisonerCondition::Hungry: return "Hungry";
    case EPrisonerCondition::Mining: return "Mining";
    case EPrisonerCondition::Sick: return "Sick";
    case EPrisonerCondition::Health: return "Health";
    case EPrisonerCondition::Visit: return "Visit";
    case EPrisonerCondition::Release: return "Release";
    case EPrisonerCondition::Room: return "Room";
    default: return "None";
    }
}

// Without loaded user data this counts as the first stage, and Stage() is not read. With a minimum
// of 1, stage 1 passes and stage 2 does not.
bool OnFirstStage(int minimum) { return !Zuzeze::Data::UserData::IsLoaded() || Zuzeze::Data::UserData::Stage() <= minimum; }

// A prisoner whose object is inactive counts as gone, even though the handle still resolves.
bool Alive(const FacilityOnBoard::PrisonerHandle& prisoner)
{
    return prisoner && prisoner->game_object().active_in_hierarchy();
}

// Dereferences the handle unchecked, so call it only after Alive has passed with no wait in
// between.
engine::Handle<engine::GameObject> OnboardPoint(const FacilityOnBoard::PrisonerHandle& prisoner)
{
    return prisoner->GetPrisnerParts(Zuzeze::Prisoner::EPartsType::Onboard);
}

}  // namespace

FacilityOnBoard::FacilityOnBoard(EPrisonerCondition condition, std::optional<std::string> searchText,
                                 std::optional<std::string> targetText)
    : _facilityCondition(condition), _strSearchPrisoner(std::move(searchText)), _strTargetPrisoner(std::move(targetText))
{
}

FacilityOnBoard::~FacilityOnBoard()
{
    // The coroutines use this object's members across frames, so they have to end before it does.
    StopRoutine();
    // The queue holds steps by pointer: leave it before dying.
    OnBoardManager::RemoveOnboard(this);
}

std::string FacilityOnBoard::Name() const { return std::string(ConditionName(_facilityCondition)) + " : FacilityOnboard"; }

void FacilityOnBoard::StopRoutine()
{
    if (_hasRoutine) Zuzeze::Util::CoroutineUtil::CoroutineStop(_coOnBoard);
    _coOnBoard = {};
    _hasRoutine = false;
}

void FacilityOnBoard::StartRoutine(engine::Routine routine)
{
    StopRoutine();
    // Raised before the start so that the new search reads its own number. If the first search
    // holds 1 and a restart makes it 2, the first one sees the difference and leaves.
    ++_generation;
    _hasRoutine = true;
    _coOnBoard = Zuzeze::Util::CoroutineUtil::CoroutineStart(std::move(routine));
}

void FacilityOnBoard::GetTarget(const engine::Handle<engine::GameObject>& facility, ClearCallback clear)
{
    Kavendro::Util::CallJournal::Record("FacilityOnBoard.GetTarget", std::to_string(static_cast<int>(_facilityCondition)));
    _target = facility;
    _clearCallback = std::move(clear);
    // Must be set before TryShow, which returns at once otherwise.
    _isRunning = true;
    TryShow();
}

void FacilityOnBoard::TryShow()
{
    if (!_isRunning) return;
    _endPointTR = Zuzeze::Prisoner::PrisonerStateHelper::GetWorldLocation(_facilityCondition);
    StartRoutine(Co_Search());
}

void FacilityOnBoard::Show()
{
    OnBoardManager::OnboardTarget(_target);
    OnBoardManager::Location({});
    // Keeps TryShow subscribed once over repeated shows, until Release removes it.
    if (!isShow) {
        isShow = true;
        _tryShowEvent.add<&FacilityOnBoard::TryShow>(this);
    }
    _tryShowEvent.invoke();
}

// Leaves _isRunning and _targetPrisoner alone, so a later Show resumes with the same prisoner if
// he is still active.
void FacilityOnBoard::Release()
{
    StopRoutine();
    _tryShowEvent.remove<&FacilityOnBoard::TryShow>(this);
    isShow = false;
}

void FacilityOnBoard::Clear(const PrisonerHandle& prisoner)
{
    // Without a prisoner the step stays running and keeps its callback, ready for the next search.
    if (prisoner) _isRunning = false;
    OnBoardManager::OnboardTarget(_target);
    OnBoardManager::Close(_target, this, false);
    if (_clearCallback) {
        // The callback may end this step's owner: call a copy.
        const ClearCallback clear = _clearCallback;
        if (prisoner) _clearCallback = {};
        clear(prisoner);
    }
}

void FacilityOnBoard::Complete(const PrisonerHandle& prisoner)
{
    // A second arrival, or one after Co_Delivery has closed the step, is ignored, so the callback
    // gets a delivered prisoner once.
    if (!_isRunning) return;
    StopRoutine();
    _targetPrisoner = {};
    Clear(prisoner);
}

engine::Routine FacilityOnBoard::Co_Search()
{
    const int generation = _generation;
    // The prisoner kept from before (a show restarts the search) is found at once.
    while (!Alive(_targetPrisoner)) {
        // The first listed prisoner of the need, left on the list: taken
        // off it, no jailer would ever lead him, and the step waits for
        // the warden alone.
        for (const PrisonerHandle& listed : Zuzeze::Prisoner::PrisonerStateHelper::Prisoners(_facilityCondition)) {
            if (!Alive(listed)) continue;
            _targetPrisoner = listed;
            break;
        }
        if (Alive(_targetPrisoner)) break;
        _targetPrisoner = {};
        co_await engine::next_frame();
    }
    OnBoardManager::Location(OnboardPoint(_targetPrisoner));
    OnBoardManager::ShowText(_strSearchPrisoner.value_or(std::string()));
    OnBoardManager::RegistOnboard(this, false);
    // Registering may have shown the step, which restarted the search: the
    // routine running now is the new one, this one gives way.
    if (generation != _generation) co_return;
    engine::Routine delivery = Co_Delivery();
    co_await delivery;
}

engine::Routine FacilityOnBoard::Co_Delivery()
{
    while (true) {
        // A local copy, because the member is emptied below before Clear still needs the prisoner.
        const PrisonerHandle prisoner = _targetPrisoner;
        // A living prisoner without a room is treated as picked up, so the arrow moves on to the
        // facility.
        if (!Alive(prisoner) || !prisoner->PrisonRoom()) {
            OnBoardManager::Location(_endPointTR);
            OnBoardManager::ShowText(_strTargetPrisoner.value_or(std::string()));
            while (Alive(prisoner) && prisoner->IsFollowing) {
                co_await engine::next_frame();
            }
            const bool gone = !Alive(prisoner);
            // This routine is ending by itself. Forgetting it first keeps the StopRoutine inside
            // TryShow from stopping the coroutine that is still executing.
            _hasRoutine = false;
            _coOnBoard = {};
            _targetPrisoner = {};
            Clear(gone ? PrisonerHandle{} : prisoner);
            if (gone) TryShow();
            co_return;
        }
        if (OnFirstStage(CHECK_MINIMUM_STAGE)) {
            if (!OnBoardManager::CheckOnboarderble()) {
                engine::Routine inRoom = OnBoardManager::Co_PrisonerInRoom();
                co_await inRoom;
            } else if (OnBoardManager::CurrentLocation() != OnboardPoint(prisoner)) {
                // Another step may have moved the arrow; it is set again only when it differs, not
                // every frame.
                OnBoardManager::Location(OnboardPoint(prisoner));
                OnBoardManager::ShowText(_strSearchPrisoner.value_or(std::string()));
            }
        }
        // Alive is tested again because the wait for Co_PrisonerInRoom may have outlasted him. If
        // he is gone, the next pass handles it.
        if (Alive(prisoner) && prisoner->Condition() != _facilityCondition) {
            // He has another need now: the next prisoner of this one is shown.
            _targetPrisoner = {};
            engine::Routine search = Co_Search();
            co_await search;
            co_return;
        }
        // Hands control back once per pass; without it the loop would spin within a single frame.
        co_await engine::next_frame();
    }
}

}  // namespace Zuzeze::Onboard
