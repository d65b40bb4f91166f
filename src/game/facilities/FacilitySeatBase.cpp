/*
 * Does the work that seats of different facility kinds share: reading the service time, paying
 * rewards and bringing saved prisoners back. The facility kind selects the sheet row and the
 * facility id goes along with each payment, so the kind has to be set before OnInit and the id
 * before Pay. LoadPrisoner leaves two steps to the derived seat: CheckUseSeat claims a place, then
 * _LoadSeatPrisoner finishes the restore.
 */
#include "game/facilities/FacilitySeatBase.h"

#include <string>

#include "app/LogClassPrinter.h"
#include "data/DataBase.h"
#include "data/sheets/FacilityData.h"
#include "engine/compat/Format.h"
#include "framework/CollectionExtensions.h"
#include "framework/pool/PoolManager.h"
#include "framework/util/CallJournal.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerManager.h"
#include "game/facilities/FacilityManager.h"
#include "game/world/currency/CurrencyPlace.h"

namespace Zuzeze::Common::ForFacility {

namespace {

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("FacilitySeatBase", "#B4A068");
    return printer;
}

const char* KindName(EFacility type)
{
    switch (type) {
        case EFacility::Mine: return "Mine";
        case EFacility::Restaurant: return "Restaurant";
        case EFacility::PlayGround: return "PlayGround";
        case EFacility::Hospital: return "Hospital";
        case EFacility::Visitation: return "Visitation";
    }
    return "Mine";
}

/// A whole decimal number, as the sheet writes it ("6", "2.5", "-1").
bool ParseFloat(const std::string& text, float& value)
{
    if (text.empty()) return false;
    std::size_t used = 0;
    try {
        value = std::stof(text, &used);
    } catch (...) {
        // Text that does not start with a number, or one too large for a float, makes stof throw;
        // both end as false, so the caller takes its default.
        return false;
    }
    // stof stops at the first character it cannot use: "2.5s" yields 2.5 with 3 of 4 characters
    // used and is refused here.
    return used == text.size();
}

}  // namespace

void FacilitySeatBase::OnInit()
{
    // Read before the flag is raised, so a seat that reports itself open already has its service
    // time.
    SeatFacilityActionTime();
    _isOpendTable = true;
}

void FacilitySeatBase::SeatFacilityActionTime()
{
    const std::int32_t objectId = FacilityManager::GetFacilityID(_facilityType);
    const Kavendro::Statics::FacilityData* row =
        Kavendro::Statics::DataBase::Get<Kavendro::Statics::FacilityData>(Kavendro::Statics::FacilityData::GetID(objectId));
    float value = 0.0f;
    if (row != nullptr && ParseFloat(row->action_time, value)) {
        // Any number is kept, even zero or below: "-1" is stored as -1 and logged, while "abc" or
        // a missing row falls through to the 10 second default.
        _actionTime = value;
        if (value <= 0.0f) {
            Printer().Error("SeatFacilityActionTime",
                            "액션 딜레이가 0초로 설정되어 있습니다. \n 시트에서 정확한 데이터를 입력 및 받아오기가 잘못되었습니다");
        }
        return;
    }
    Printer().Error("SeatFacilityActionTime",
                    engine::compat::format("{0}의 액션 타임이 {1} 숫자가 아닙니다", KindName(_facilityType), 0));
    _actionTime = DEFAULT_ACTION_TIME;
}

// A setter in spite of its name. The pile gets the id only during this call, so it has to be
// attached beforehand.
void FacilitySeatBase::GetFacilityID(std::int32_t id)
{
    _facilityID = id;
    if (_moneyPlace) _moneyPlace->GetChildBuildingID(id);
}

// Without a pile the payment is still journaled but nothing is added.
void FacilitySeatBase::Pay(Zuzeze::Prisoner::EPrisonerType type)
{
    Kavendro::Util::CallJournal::Record("FacilitySeatBase.Pay", name() + ", " + std::to_string(static_cast<int>(type)));
    if (_moneyPlace) _moneyPlace->AddCurrenecy(static_cast<int>(type), _facilityID);
}

void FacilitySeatBase::LoadPrisoner(int prisonerCondition, int prisonerAmount)
{
    using Zuzeze::Prisoner::PrisonerBase;
    const auto need = static_cast<Zuzeze::Prisoner::EPrisonerCondition>(prisonerCondition);
    for (int k = 0; k < prisonerAmount; ++k) {
        const engine::Handle<PrisonerBase> prisoner = Zuzeze::Pool::PoolManager::SpawnObject<PrisonerBase>(
            Zuzeze::Pool::EPool::Common_Prisoner, transform().position());
        // One failed spawn ends the whole restore: if the third of five fails, two prisoners are
        // back and counted.
        if (!prisoner) return;
        prisoner->Spawn(Zuzeze::Pool::EPool::Common_Prisoner, game_object_handle(), transform().position());
        prisoner->LoadRoom(game_object_handle());
        Zuzeze::Prisoner::PrisonerManager::ChangedCurrentPrisonerCount(1);
        // A full seat gives no place. The prisoner then stays spawned and counted but is not tied
        // to this seat, and the hook below receives the empty place.
        const Transform place = CheckUseSeat(prisoner);
        if (place) prisoner->GetFacilitySeat(self<FacilitySeatBase>());
        // With None the prisoner keeps the condition it was spawned with, and the hook still runs.
        if (need != Zuzeze::Prisoner::EPrisonerCondition::None) {
            prisoner->ChangeCondition(need);
            prisoner->SetFacilityCondition(need);
        }
        _LoadSeatPrisoner(prisoner, need, place);
        // Switched off after the hook, so both items end hidden whatever the hook showed.
        prisoner->ActivateItemType(Zuzeze::Prisoner::EItemType::HandCuff, false);
        prisoner->ActivateItemType(Zuzeze::Prisoner::EItemType::Bedding, false);
    }
}

void FacilitySeatBase::visit_refs(engine::RefVisitor& v)
{
    BuildingBase::visit_refs(v);
    v(_moneyPlace);
    v(_location);
}

}  // namespace Zuzeze::Common::ForFacility
