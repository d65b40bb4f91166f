#include "game/progression/FacilityOnBoard.h"

#include <utility>

#include "framework/util/CallJournal.h"

namespace Zuzeze::Onboard {

FacilityOnBoard::FacilityOnBoard(Zuzeze::Prisoner::EPrisonerCondition condition, std::optional<std::string> searchText,
                                 std::optional<std::string> targetText)
    : _condition(condition), _searchText(std::move(searchText)), _targetText(std::move(targetText))
{
}

void FacilityOnBoard::GetTarget(const engine::Handle<engine::GameObject>& facility, ClearCallback clear)
{
    Kavendro::Util::CallJournal::Record("FacilityOnBoard.GetTarget", std::to_string(static_cast<int>(_condition)));
    _facility = facility;
    _clear = std::move(clear);
    _isRunning = true;
}

void FacilityOnBoard::Complete(const PrisonerHandle& prisoner)
{
    if (!_isRunning) return;
    _isRunning = false;
    ClearCallback clear = std::move(_clear);
    _clear = {};
    if (clear) clear(prisoner);
}

}  // namespace Zuzeze::Onboard
