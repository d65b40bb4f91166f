/*
 * Keeps one station's taken flag, its service time and the way its prisoner leaves or comes back
 * from a save. CheckUseSeat claims the station and ReleaseSeat frees it; MoveWatingLine ends the
 * exercise between them. The plain station frees itself there and passes the prisoner to the
 * follow zone, while the Ex variant leaves the claim standing and keeps the prisoner in place.
 * Loading follows the same split, with WorkAt putting the prisoner back on the spot in its Health
 * state.
 */
#include "game/facilities/PlayGroundSeat.h"

#include <string>
#include <string_view>
#include <vector>

#include "app/LogClassPrinter.h"
#include "data/DataBase.h"
#include "data/sheets/FacilityData.h"
#include "engine/compat/Format.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/FacilityRestore.h"
#include "game/facilities/FollowZone.h"
#include "game/world/ResourceHelper.h"

namespace Zuzeze::Common::ForFacility {

namespace {

using DefaultAni = Zuzeze::Prisoner::PrisonerAnimations::DefaultAni;
using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Prisoner::EPrisonerState;

// The printer is built on first use and shared by all stations.
const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("PlayGroundSeat", "#78B45A");
    return printer;
}

/// The sheet's list, split at every comma (an empty text is one empty entry).
std::vector<std::string> Split(const std::string& text)
{
    // Empty entries are kept, because an entry's position is what ties it to a station kind:
    // "5,,8" gives "5", "" and "8", so the 8 stays at index 2. A trailing comma adds one more
    // empty entry.
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

/// A decimal number, blanks around it allowed ("3", " 2.5").
bool ParseFloat(std::string_view text, float& value)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;
    const auto last = text.find_last_not_of(" \t");
    const std::string trimmed(text.substr(first, last - first + 1));
    std::size_t used = 0;
    try {
        // std::stof throws on text without a number and on values out of range; both count as not
        // parsed.
        value = std::stof(trimmed, &used);
    } catch (...) {
        return false;
    }
    // stof stops at the first character it cannot use, so the whole text must have been consumed.
    // "2.5" uses 3 of 3 characters and passes; "3s" uses 1 of 2 and fails, although `value`
    // already holds 3 by then.
    return used == trimmed.size();
}

}  // namespace

void PlayGroundSeat::SeatInfo::ReleaseItem()
{
    if (Zuzeze::Common::PlayGroundItem* item = Item()) item->DestroyItem();
}

const char* PlayGroundSeat::SeatTypeName(ESeatType type)
{
    switch (type) {
        case ESeatType::Pullup: return "Pullup";
        case ESeatType::BasketBall: return "BasketBall";
        case ESeatType::Barbell: return "Barbell";
        case ESeatType::Soccer: return "Soccer";
    }
    // Reached only by a number outside the enum.
    return "Pullup";
}

void PlayGroundSeat::SeatFacilityActionTime()
{
    const std::int32_t objectId = FacilityManager::GetFacilityID(_facilityType);
    const Kavendro::Statics::FacilityData* row =
        Kavendro::Statics::DataBase::Get<Kavendro::Statics::FacilityData>(Kavendro::Statics::FacilityData::GetID(objectId));
    const std::vector<std::string> times = Split(row != nullptr ? row->action_time : std::string());
    // The kind's number is the index: with "5,3,8,2" a Barbell, 2, gets 8. Reordering ESeatType
    // would silently give stations each other's values. When the row is missing the list is one
    // empty entry, so a Pullup fails at the parse and gets 0, while the other kinds fail the size
    // test and get the default.
    const auto index = static_cast<std::size_t>(_info.SeatType());
    if (index >= times.size()) {
        Printer().Error("SeatFacilityActionTime",
                        engine::compat::format("{0}의 액션타임값이 시트에 없습니다. 시트를 확인해주세요.",
                                               SeatTypeName(_info.SeatType())));
        _actionTime = DEFAULT_ACTION_TIME;
        return;
    }
    float value = 0.0f;
    if (!ParseFloat(times[index], value)) {
        Printer().Error("SeatFacilityActionTime", engine::compat::format("{0} 숫자가 아닙니다", 0));
        // A failed parse can leave a partly read number behind, so it is reset here.
        value = 0.0f;
    }
    _actionTime = value;
}

FacilitySeatBase::Transform PlayGroundSeat::CheckUseSeat(const PrisonerHandle& prisoner)
{
    // The test and the claim belong to one call: a returned place means the station is now taken,
    // and it stays so until ReleaseSeat. The claim is made even without a prisoner; only the
    // listing needs one.
    if (!_isOpendTable || _info.IsUseSeat()) return {};
    _info.UseSeat(true);
    if (prisoner) AddPrisoner(prisoner);
    return _info.TR_Seat() ? _info.TR_Seat() : game_object_handle();
}

void PlayGroundSeat::ReleaseSeat(const Transform& /*seat*/, Zuzeze::Prisoner::EPrisonerType /*type*/,
                                 const PrisonerHandle& prisoner)
{
    _info.UseSeat(false);
    RemovePrisoner(prisoner);
}

void PlayGroundSeat::MoveWatingLine(const PrisonerHandle& prisoner, const Action& callback)
{
    if (!prisoner) return;
    // The target is read before anything changes the prisoner. This class's ReleaseSeat ignores
    // it, but the call is virtual and its signature asks for it.
    const Transform target = prisoner->GetFSM() != nullptr ? prisoner->GetFSM()->Target() : Transform{};
    // The station is freed and the prisoner's record of it cleared before the callback, so a
    // callback that looks for a free station already finds this one.
    ReleaseSeat(target, prisoner->PrisonerType, prisoner);
    prisoner->GetFacilitySeat({});
    prisoner->PlayStandIdleAnim();
    if (callback) callback();
    FollowZone* zone = _followZone ? _followZone->get<FollowZone>() : nullptr;
    if (zone == nullptr) {
        // Without a zone to wait in it waits where it stands, ready to be led away.
        Printer().Error("MoveWatingLine", name() + " : _followZone");
        prisoner->FollowPrisoner();
        return;
    }
    zone->RegistPrisoner(prisoner);
}

void PlayGroundSeat::WorkAt(const PrisonerHandle& prisoner, const Transform& place, bool enter)
{
    if (!prisoner || !place) return;
    // The prisoner is placed first, so the Health state starts with it already at the spot it is
    // given as target. Does nothing without a prisoner or a place.
    prisoner->transform().set_position(place->transform().position());
    if (enter) {
        prisoner->ChangeFSM(EPrisonerState::Health, place, place->transform().position());
    } else {
        prisoner->SetCurrentState(EPrisonerState::Health, place, place->transform().position());
    }
}

void PlayGroundSeat::_LoadSeatPrisoner(const PrisonerHandle& prisoner, EPrisonerCondition need, const Transform& place)
{
    if (!place) return;
    // A served prisoner gets its upper-body idle set before the state change; then it enters
    // Health in the same way as one still to be served.
    if (need == EPrisonerCondition::None) {
        prisoner->AnimatorController().AnimatorSetTrigger(DefaultAni::UPPER_BODY_TYPE);
        prisoner->AnimatorController().SetAnimatorParam_Int(DefaultAni::UPPER_LAYER_VALUE, DefaultAni::UPPER_IDLE);
    }
    WorkAt(prisoner, place);
}

void PlayGroundSeat::on_destroy()
{
    // The prop can be a separate object that would outlive the station, so it is destroyed here,
    // before the base class tears down the rest.
    _info.ReleaseItem();
    FacilitySeatBase::on_destroy();
}

void PlayGroundSeat::visit_refs(engine::RefVisitor& v)
{
    FacilitySeatBase::visit_refs(v);
    // SeatInfo is a plain struct without a visitor of its own, so the station reports the handles
    // inside it. A handle added to SeatInfo has to be added here too.
    v(_info._itemComponent);
    v(_info._seatTR);
}

void PlayGroundSeatEx::MoveWatingLine(const PrisonerHandle& prisoner, const Action& callback)
{
    // Unlike the base version this neither releases the seat nor clears the prisoner's record of
    // it, so CheckUseSeat keeps refusing others. The bubble then shows the Room icon, and the prop
    // is let go before the prisoner is made ready to follow.
    if (!prisoner) return;
    if (callback) callback();
    prisoner->ShowBubbleCanvas(Zuzeze::ResourceHelper::PrisonerIcon::GetConditionSprite(EPrisonerCondition::Room));
    prisoner->ReleaseItem();
    prisoner->FollowPrisoner();
    prisoner->PlayStandIdleAnim();
}

void PlayGroundSeatEx::_LoadSeatPrisoner(const PrisonerHandle& prisoner, EPrisonerCondition need, const Transform& place)
{
    if (!place) return;
    if (need != EPrisonerCondition::None) {
        WorkAt(prisoner, place);
        return;
    }
    // The served condition is restored first; the Health state is then set without its enter step,
    // since this prisoner's exercise is already over and it only has to stand at the station.
    RestoreServed(*prisoner, EPrisonerCondition::Health, EPrisonerCondition::Release_Health);
    WorkAt(prisoner, place, false);
}

}  // namespace Zuzeze::Common::ForFacility
