/*
 * Assembles the hospital's object tree and equips the cook and the doctor, in separate build and
 * link steps. BuildHospital creates the building with its beds switched off, and AddHospitalTables
 * hands each bed's TablePlatform to the facility platform. AddFacilityStaff gives a person what
 * needs nothing from the facility, and LinkFacilityStaff fills in the facility and the spots once
 * the stage's objects can be looked up by name. The link step finds the worker by its staff
 * component and the doctor's home by its child name, so both builders must have run before it.
 */
#include "world/CareTemplates.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/world/Animator.h"
#include "engine/world/AnimatorController.h"
#include "engine/world/BoxCollider.h"
#include "engine/world/CapsuleCollider.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/NavAgent.h"
#include "game/characters/staff/HospitalStaff.h"
#include "game/characters/staff/RestaurantStaff.h"
#include "game/facilities/FacilityPlatform.h"
#include "game/facilities/FoodFacility.h"
#include "game/facilities/HospitalSeat.h"
#include "game/facilities/InteractionFootHoleInfo.h"
#include "game/facilities/PrisonerStatusTrigger.h"
#include "game/facilities/UseFacility.h"
#include "game/facilities/WatingLine.h"
#include "game/progression/FacilityReleaseOnBoard.h"
#include "game/world/currency/CurrencyPlace.h"
#include "game/world/stack/StackPlace.h"
#include "settings/LayerNames.h"
#include "world/WorldKit.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using Kavendro::Statics::ECharacterType;
using Zuzeze::Common::ForFacility::FoodFacility;
using Zuzeze::Common::ForFacility::HospitalSeat;
using Zuzeze::Common::ForFacility::TablePlatform;
using Zuzeze::Common::ForFacility::UseFacility;

constexpr int kHospitalBeds = 3;
constexpr float kBedSpacing = 1.8f;
constexpr const char* kCookHome = "CookHome";
constexpr const char* kCookPick = "CookPick";
// BuildHospital creates a child under this name and LinkFacilityStaff searches for the same name,
// so the spot is lost to the doctor if the two stop sharing the constant.
constexpr const char* kDoctorHome = "DoctorHome";

/// The worker's walk, its treatment or serving, and its run.
std::shared_ptr<const engine::AnimatorController> StaffController()
{
    // Built on the first call and shared by every worker afterwards; it is handed out as const so
    // that one worker cannot alter the controller of the others.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "FacilityStaff";
        c->parameters = {{"IsMove", engine::AnimatorParamType::Bool},
                         {"IsRun", engine::AnimatorParamType::Bool},
                         {"IsOn", engine::AnimatorParamType::Bool}};
        c->layers = {{"Base", "Idle", {{"Idle", 1.0f, true}}, {}, {}, 1.0f}};
        return c;
    }();
    return controller;
}

Handle<Zuzeze::Currency::CurrencyPlace> BuildMoneyPile(GameObject& obj, Vector3 at)
{
    Handle<GameObject> pileObj = Child(obj, "Pile", at);
    Handle<Zuzeze::Currency::CurrencyPlace> pile = pileObj->add<Zuzeze::Currency::CurrencyPlace>();
    pile->_layerMask = engine::LayerMask::of_layer(kPlayableLayer);
    // The two lines stand a quarter of the trigger's 1.5 width from its middle, at x -0.375 and
    // 0.375, so each is centred in its own half.
    GroundTrigger(*pileObj, 1.5f, 1.5f);
    for (int k = 0; k < 2; ++k) {
        pile->_defaultPos.push_back(Child(*pileObj, "Line_" + std::to_string(k + 1), {(k == 0 ? -0.375f : 0.375f), 0.0f, 0.0f}));
    }
    return pile;
}

/// The building object of a stage platform ("<name>/Building").
GameObject* FacilityBuilding(const std::map<std::string, Handle<GameObject>>& objects, const std::string& name)
{
    // A name that is not in the map and an entry with an empty handle both give null, so callers
    // have a single case to test.
    const auto it = objects.find(name);
    return it != objects.end() && it->second ? it->second->find("Building") : nullptr;
}

}  // namespace

Handle<Zuzeze::Building::BuildingBase> BuildHospital(GameObject& obj, const Vector3& size)
{
    Handle<UseFacility> hospital = obj.add<UseFacility>();
    hospital->_recoveryTypeBuilding = Zuzeze::Prisoner::EPrisonerCondition::Sick;
    // Local z runs from the front edge (negative) to the back, and the bed row is pulled 1.5 in
    // from the rear edge. A size.z of 8 gives front -4 and back 2.5.
    const float front = -size.z / 2.0f;
    const float back = size.z / 2.0f - 1.5f;

    const FacilityEntrance entrance = BuildFacilityEntrance(obj, Zuzeze::Prisoner::EPrisonerCondition::Sick, front);
    hospital->_statusCollider = entrance.zone;
    hospital->_waitingLine = entrance.line;

    hospital->_trPrisonerSpawn = Child(obj, "SpawnPoint", {1.5f, 0.0f, front - 1.0f});
    hospital->_indicatorTR = Child(obj, "Indicator", {0.0f, 3.0f, 0.0f});
    hospital->_indicatorArrow = Child(*hospital->_indicatorTR, "Arrow", {});
    hospital->_indicatorArrow->set_active(false);
    hospital->_releaseOnboard = Child(obj, "ReleaseOnboard", {})->add<Zuzeze::Onboard::FacilityReleaseOnBoard>();
    Child(obj, kDoctorHome, {-size.x / 2.0f + 0.7f, 0.0f, front + 1.0f});

    // One pile serves the whole hospital. It is made before the loop because each bed stores its
    // handle.
    const Handle<Zuzeze::Currency::CurrencyPlace> money = BuildMoneyPile(obj, {size.x / 2.0f - 0.75f, 0.0f, front + 1.0f});
    for (int b = 0; b < kHospitalBeds; ++b) {
        // Centres the row on x = 0 for any number of beds: three beds at a spacing of 1.8 stand at
        // -1.8, 0 and 1.8.
        const float x = (static_cast<float>(b) - (kHospitalBeds - 1) / 2.0f) * kBedSpacing;
        Handle<GameObject> bedObj = Child(obj, "Bed_" + std::to_string(b + 1), {x, 0.0f, back});
        Handle<HospitalSeat> bed = bedObj->add<HospitalSeat>();
        bed->_moneyPlace = money;
        // The patient lies facing the room; the doctor stands at the foot.
        bed->_seatTR = Child(*bedObj, "Lie", {0.0f, 0.0f, 0.0f});
        // Shares its position with the lying spot but carries a half turn about the up axis, so
        // the facing is read from this object and not from "Lie".
        bed->_location = Child(*bedObj, "Location", {0.0f, 0.0f, 0.0f});
        bed->_location->transform().set_rotation(engine::Quaternion::angle_axis(180.0f, Vector3::up()));
        bed->_nursePoint = Child(*bedObj, "NursePoint", {0.0f, 0.0f, -1.3f});
        Handle<GameObject> model = Child(*bedObj, "Model", {});
        model->add<engine::MeshRenderer>();
        model->set_active(false);
        bed->_activeChild.push_back(model);
        // The platform sits on the same object as the seat; AddHospitalTables relies on that when
        // it asks the seat's object for its TablePlatform.
        Handle<TablePlatform> platform = bedObj->add<TablePlatform>();
        platform->_building = bed;
        platform->_openWithFacility = true;
        // Switched off only after everything is attached. The beds stay reachable through _tables,
        // so later steps need no search for inactive objects.
        bedObj->set_active(false);
        hospital->_tables.push_back(bed);
    }
    return hospital;
}

// An exact, case-sensitive match. The two names stand for the two kinds AddFacilityStaff handles,
// so a new worker kind has to be added in both places.
bool IsFacilityStaff(const std::string& staff) { return staff == "RestaurantStaff" || staff == "Doctor"; }

void AddFacilityStaff(GameObject& person, ECharacterType kind)
{
    Handle<Zuzeze::FacilityStaff::StaffBase> staff;
    if (kind == ECharacterType::RestaurantStaff) {
        staff = person.add<Zuzeze::FacilityStaff::RestaurantStaff>();
    } else if (kind == ECharacterType::Doctor) {
        staff = person.add<Zuzeze::FacilityStaff::HospitalStaff>();
    } else {
        // Leaves before the layer or any component is touched, so a person of another kind stays
        // exactly as it was.
        return;
    }
    person.set_layer(kStaffLayer);
    staff->_characterType = kind;
    Handle<engine::CapsuleCollider> body = person.add<engine::CapsuleCollider>();
    body->set_radius(0.3f);
    body->set_height(1.8f);
    // Half of the 1.8 height, which puts the bottom of the capsule at the person's origin, the
    // feet.
    body->set_center({0.0f, 0.9f, 0.0f});
    staff->_agent = person.add<engine::NavAgent>();
    // The agent is off while the worker is being set up; LinkFacilityStaff still moves the worker
    // home by writing its position directly.
    staff->_agent->set_enabled(false);
    staff->_animator = person.add<engine::Animator>();
    staff->_animator->set_controller(StaffController());
    Handle<GameObject> stackRoot = Child(person, "StackRoot", {0.0f, 1.2f, 0.35f});
    staff->_stacking._parent = stackRoot;
    staff->_stacking._defaultStackTr = Child(*stackRoot, "StackTop", {});
}

void AddHospitalTables(GameObject& building, Zuzeze::Common::ForFacility::FacilityPlatform& platform)
{
    auto* hospital = building.get<UseFacility>();
    if (hospital == nullptr) return;
    // Appends in bed order without clearing the list, so a second call for the same platform would
    // enter each bed twice.
    for (const Handle<HospitalSeat>& bed : hospital->_tables) {
        platform._childTables.push_back(bed->game_object().get_handle<TablePlatform>());
    }
}

void LinkFacilityStaff(GameObject& postBuilding, const std::map<std::string, Handle<GameObject>>& objects)
{
    // A cook ends the method on every path through this block, so the doctor is looked for only
    // when the building has no cook.
    if (auto* cook = postBuilding.get_in_children<Zuzeze::FacilityStaff::RestaurantStaff>(true)) {
        GameObject* building = FacilityBuilding(objects, "Platforms/Canteen");
        auto* canteen = building != nullptr ? building->get<FoodFacility>() : nullptr;
        if (canteen == nullptr) return;
        cook->_facility = canteen->self<FoodFacility>();
        // Beside the counter pile, on the tables' side of it, clear of the
        // entry zone.
        const Vector3 pile = canteen->_stackPlace ? canteen->_stackPlace->transform().local_position() : Vector3{};
        // The offset is added to the pile's position under its own parent, which fits a pile
        // placed directly under the building. A pile at (2, 0, 1) gives a spot at (1.7, 0, 1.9);
        // without a pile the offset counts from the building's origin.
        Handle<GameObject> pick = Child(*building, kCookPick, pile + Vector3{-0.3f, 0.0f, 0.9f});
        cook->_itemPickPos = pick;
        cook->_spawnTr = Child(*building, kCookHome, pile + Vector3{-0.3f, 0.0f, 0.9f});
        // World positions are used because the worker hangs under its post while the home spot
        // hangs under the canteen.
        cook->transform().set_position(cook->_spawnTr->transform().position());
        return;
    }
    if (auto* doctor = postBuilding.get_in_children<Zuzeze::FacilityStaff::HospitalStaff>(true)) {
        GameObject* building = FacilityBuilding(objects, "Platforms/Hospital");
        auto* hospital = building != nullptr ? building->get<UseFacility>() : nullptr;
        if (hospital == nullptr) return;
        doctor->_facility = hospital->self<UseFacility>();
        // Without a home spot the doctor still has its facility, but keeps its present position
        // and gets no spawn point.
        if (GameObject* home = building->find(kDoctorHome)) {
            doctor->_spawnTr = home->handle();
            doctor->transform().set_position(home->transform().position());
        }
    }
}

}  // namespace content
