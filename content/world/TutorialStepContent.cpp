/*
 * Connects the tutorial steps to a world whose platforms and buildings already exist. Cell
 * platforms get a newly created step, while facilities only have the step they already carry
 * filled in from their own need and waiting line. The links are taken as they stand at the time of
 * the call, so the world's platform lists and pick-up zone must be set beforehand. The first-flow
 * links are made last.
 */
#include "world/TutorialStepContent.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "game/characters/EPrisonerCondition.h"
#include "game/facilities/Facility.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/WatingLine.h"
#include "game/progression/FacilityReleaseOnBoard.h"
#include "game/progression/RoomOnboard.h"
#include "game/world/World.h"
#include "game/world/platform/BuildingPlatform.h"
#include "game/world/platform/PlatformKinds.h"
#include "world/FirstFlowContent.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using Zuzeze::Onboard::FacilityReleaseOnBoard;
using Zuzeze::Prisoner::EPrisonerCondition;

// The two values that depend on a facility's need, looked up together so that they cannot get out
// of step.
struct ReturnValues {
    EPrisonerCondition release;
    FacilityReleaseOnBoard::FacilityType type;
};

/// The release need a served prisoner of `need` is left with, and the
/// facility type that serves it.
bool ValuesOf(EPrisonerCondition need, ReturnValues& out)
{
    using Type = FacilityReleaseOnBoard::FacilityType;
    // A Hungry facility, for example, gives Release_Hungry and Food. For a need not listed here
    // the result is false and `out` keeps what it held, so callers must check the result before
    // using it.
    switch (need) {
    case EPrisonerCondition::Mining: out = {EPrisonerCondition::Release_Mining, Type::Mine}; return true;
    case EPrisonerCondition::Hungry: out = {EPrisonerCondition::Release_Hungry, Type::Food}; return true;
    case EPrisonerCondition::Health: out = {EPrisonerCondition::Release_Health, Type::PlayGround}; return true;
    case EPrisonerCondition::Sick: out = {EPrisonerCondition::Release_Sick, Type::Use}; return true;
    case EPrisonerCondition::Visit: out = {EPrisonerCondition::Release_Visit, Type::Visitation}; return true;
    default: return false;
    }
}

void LinkCellStep(Zuzeze::Building::RoomPlatform& cell, const Handle<Zuzeze::Common::FollowZone>& pickUp)
{
    // A cell that already has a step keeps it, so linking the world a second time adds no
    // duplicates.
    if (cell._onboard) return;
    Handle<GameObject> obj = cell.game_object().create_child("RoomOnboard");
    Handle<Zuzeze::Onboard::RoomOnboard> step = obj->add<Zuzeze::Onboard::RoomOnboard>();
    // The arrow shows the middle of the cell, which is there before its
    // building is.
    step->_roomTR = obj->create_child("RoomPoint");
    // A cell may have no building yet; the step then gets an empty handle as its target room and
    // has only RoomPoint to show the place.
    step->_targetRoom = cell._building ? cell._building->game_object_handle() : Handle<GameObject>{};
    step->_followZone = pickUp;
    cell._onboard = step;
}

// Creates nothing: a facility without a step, or whose need has no release counterpart, is left
// exactly as it was.
void LinkReturnStep(Zuzeze::Common::ForFacility::Facility& facility)
{
    FacilityReleaseOnBoard* step = facility._releaseOnboard.get();
    ReturnValues values{};
    if (step == nullptr || !ValuesOf(facility._recoveryTypeBuilding, values)) return;
    // Without a waiting line the step points at the facility itself, so the target is set either
    // way.
    step->_watingLineTR = facility._waitingLine ? facility._waitingLine->game_object_handle() : facility.game_object_handle();
    step->_targetConditon = facility._recoveryTypeBuilding;
    step->_releaseCondition = values.release;
    step->_facilityType = values.type;
}

}  // namespace

void LinkTutorialSteps(Zuzeze::World& world)
{
    for (const auto& platform : world._arrRooms) {
        // The list can hold other kinds of platform, and the cast yields null for those as well as
        // for an empty handle, so one test skips both.
        if (auto* cell = dynamic_cast<Zuzeze::Building::RoomPlatform*>(platform.get())) LinkCellStep(*cell, world._followZone);
    }
    for (const auto& platform : world._arrPurchase) {
        if (!platform || !platform->_building) continue;
        // Purchase platforms can carry buildings that are not facilities; these have no way-back
        // step to fill and are passed over.
        if (auto* facility = dynamic_cast<Zuzeze::Common::ForFacility::Facility*>(platform->_building.get())) {
            LinkReturnStep(*facility);
        }
    }
    LinkFirstFlow(world);
}

}  // namespace content
