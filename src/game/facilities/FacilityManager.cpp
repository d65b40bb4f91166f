/*
 * Static functions work on one State record per runtime, whose tables are reached by three keys:
 * the need, the row's object id and the facility kind. Initialize has to come first, because
 * weights, action counts, rewards and shares are looked up in the rows it keeps. Opening a
 * facility then adds a need and a weight to two lists that Draw joins by position, so both must
 * grow in the same order. Callers test a drawn need with TryFacilityShare, and the add and remove
 * functions move the counts that this test and the indicator queries read. A lookup that misses
 * gives a neutral value or changes nothing.
 */
#include "game/facilities/FacilityManager.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "app/LogClassPrinter.h"
#include "data/DataBase.h"
#include "data/ExtensionMethod.h"
#include "data/RemoteConfig.h"
#include "data/save/UserData.h"
#include "data/sheets/FacilityData.h"
#include "data/sheets/MapData.h"
#include "engine/PerRuntime.h"
#include "engine/ui/UiRect.h"
#include "engine/compat/Format.h"
#include "framework/CollectionExtensions.h"
#include "framework/util/CallJournal.h"
#include "game/characters/PrisonerManager.h"
#include "game/facilities/IAutomatedInfo.h"
#include "game/facilities/IFacilityInfo.h"
#include "game/progression/PlayablePrograssController.h"
#include "game/ui/FacilityView.h"
#include "game/ui/Indicator.h"
#include "game/ui/UIManager.h"
#include "game/world/GenerateManager.h"
#include "game/world/util/RandomResult.h"

namespace Zuzeze::Common::ForFacility {

namespace {

using Kavendro::Statics::DataBase;
using Kavendro::Util::CallJournal;
using Zuzeze::Prisoner::EPrisonerCondition;

/// The kinds whose shares add up to the total, with their needs.
constexpr std::pair<EFacility, EPrisonerCondition> kShareKinds[] = {
    {EFacility::Restaurant, EPrisonerCondition::Hungry}, {EFacility::Mine, EPrisonerCondition::Mining},
    {EFacility::Hospital, EPrisonerCondition::Sick},     {EFacility::PlayGround, EPrisonerCondition::Health},
    {EFacility::Visitation, EPrisonerCondition::Visit},
};

// Initialize clears the first group field by field, so a new per-stage container has to be added
// there as well. The second group keeps its values until some function overwrites them.
struct State {
    // Cleared by Initialize.
    std::vector<std::int32_t> facilityWeightList;
    // Position i here belongs to position i of facilityWeightList. The release desk is not
    // entered, so it cannot be drawn.
    std::vector<EPrisonerCondition> activeFacilitys;
    // False from the opening until GetFacilityCondition has sent the first prisoner there, then
    // true.
    std::map<EPrisonerCondition, bool> firstUseFacilityDic;
    std::map<std::int32_t, FacilityManager::Data> dataDic;
    // A need without a row in the stage has no entry, and its prisoners are then not counted.
    std::map<EPrisonerCondition, FacilityManager::Occupancy> occupancyDic;
    /// In registration order: the indicator's tie goes to the first.
    std::vector<FacilityManager::Info> infoList;
    // Filled by AddFacility, one object id per kind; its size decides how the total share is
    // computed.
    std::map<EFacility, std::int32_t> facilityDic;
    // Kept across stages.
    EPrisonerCondition lastOpendFacility = EPrisonerCondition::None;
    // Release counts reported before their need had an Info. AddFacilityCondition moves a count
    // into the new entry and erases it here.
    std::optional<std::map<EPrisonerCondition, std::int32_t>> conditionCountForInitWait;
    std::pair<std::int32_t, std::int32_t> facilityActionCount{0, 0};
    // The divisor in TryFacilityShare: 100 with one kind open, otherwise the sum of the open
    // kinds' shares.
    float totalFacilityShare = 0.0f;
    EPrisonerCondition indicatorCondition = EPrisonerCondition::None;
    engine::Handle<Zuzeze::UI::FacilityView> view;
    std::int32_t releaseCountForQuickCheck = 0;
};

// Ask for the state on each call instead of keeping the reference, since the record belongs to
// whichever runtime is current.
State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("FacilityManager", "#F468B1");
    return printer;
}

int Value(EPrisonerCondition condition) { return static_cast<int>(condition); }

std::string Name(EPrisonerCondition condition)
{
    switch (condition) {
        case EPrisonerCondition::None: return "None";
        case EPrisonerCondition::Arrest: return "Arrest";
        case EPrisonerCondition::Release: return "Release";
        case EPrisonerCondition::Room: return "Room";
        case EPrisonerCondition::Hungry: return "Hungry";
        case EPrisonerCondition::Mining: return "Mining";
        case EPrisonerCondition::Sick: return "Sick";
        case EPrisonerCondition::Health: return "Health";
        case EPrisonerCondition::Visit: return "Visit";
        default: return std::to_string(Value(condition));
    }
}

// There is no default label, so a compiler that checks switches can point out a new enumerator; a
// value outside the list is written as its number.
std::string Name(EFacility type)
{
    switch (type) {
        case EFacility::Mine: return "Mine";
        case EFacility::Restaurant: return "Restaurant";
        case EFacility::PlayGround: return "PlayGround";
        case EFacility::Hospital: return "Hospital";
        case EFacility::Visitation: return "Visitation";
    }
    return std::to_string(static_cast<int>(type));
}

// The two registering functions search here before they append, which keeps one entry per need.
// The pointer goes into a vector, so a later push_back or Initialize can leave it dangling; use it
// at once and do not store it.
FacilityManager::Info* FindInfo(EPrisonerCondition condition)
{
    for (FacilityManager::Info& info : state().infoList) {
        if (info.Condition == condition) return &info;
    }
    return nullptr;
}

// Null means the stage has no row for the need. Map nodes do not move, so the pointer holds until
// Initialize clears or replaces the entry.
FacilityManager::Occupancy* FindOccupancy(EPrisonerCondition condition)
{
    const auto it = state().occupancyDic.find(condition);
    return it == state().occupancyDic.end() ? nullptr : &it->second;
}

const FacilityManager::Data* FindData(std::int32_t objectId)
{
    const auto it = state().dataDic.find(objectId);
    return it == state().dataDic.end() ? nullptr : &it->second;
}

void InitializeFailed()
{
    Printer().Error("Initialize", engine::compat::format(
                                      "{0}Static Sheet - Facility Data를 받아오지 못해 초기화 진행이 안됩니다",
                                      "FacilityManager"));
}

// Does nothing for an unregistered need, for the release desk, whose Owner is empty, and for a
// facility whose onboarding is already cleared.
void CheckOnboardFacility(EPrisonerCondition condition)
{
    const FacilityManager::Info* info = FindInfo(condition);
    if (info == nullptr) return;
    if (IFacilityInfo* facility = info->OwnerFacility(); facility != nullptr && !facility->IsClearOnboard()) {
        facility->ShowOnboard();
    }
}

// Creates the view once and reuses it on later stages, but calls Init on it each time so that the
// remote interval is read again. Without a HUD the parent handle stays empty.
void MakeView()
{
    State& s = state();
    if (!s.view) {
        engine::Handle<engine::GameObject> parent;
        if (Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance(); hud != nullptr && hud->Rect() != nullptr) {
            parent = hud->Rect()->game_object_handle();
        }
        s.view = Zuzeze::GenerateManager::GenerateObject<Zuzeze::UI::FacilityView>("FacilityView",
                                                                                    FacilityManager::VIEW_PATH, parent);
    }
    // GenerateObject may hand back an empty handle; the stage then runs without an indicator,
    // which is why the other functions test the view before using it.
    if (!s.view) return;
    const float interval = Kavendro::Util::CollectionExtensions::FloatValue(
        Kavendro::Statics::ExtensionMethod::RemoteConfigAsString(Kavendro::Statics::RemoteConfig::INDICATOR_TIME), 0.0f);
    s.view->Init(interval);
}

}  // namespace

// --- Info -----------------------------------------------------------------------------------

IFacilityInfo* FacilityManager::Info::OwnerFacility() const { return dynamic_cast<IFacilityInfo*>(Owner.get()); }

// The cast gives null for an entry made by AddFacilityCondition, because its Release handle is
// empty.
Zuzeze::Common::IAutomatedInfo* FacilityManager::Info::ReleaseFacility() const
{
    return dynamic_cast<Zuzeze::Common::IAutomatedInfo*>(Release.get());
}

std::int32_t FacilityManager::Info::CurrencyCount() const
{
    const Zuzeze::Common::IAutomatedInfo* desk = ReleaseFacility();
    return desk == nullptr ? 0 : desk->CurCurrencyAmount();
}

// --- start of a stage -----------------------------------------------------------------------

void FacilityManager::Initialize()
{
    CallJournal::Record("FacilityManager.Initialize");
    State& s = state();
    s.facilityWeightList.clear();
    s.activeFacilitys.clear();
    s.firstUseFacilityDic.clear();
    s.dataDic.clear();
    s.occupancyDic.clear();
    s.infoList.clear();
    s.facilityDic.clear();
    // The tables are already empty at this point, so a stage without map data leaves no rows of
    // the previous stage behind. Both failure returns also skip MakeView and the release count.
    const Kavendro::Statics::MapData* map = DataBase::Get<Kavendro::Statics::MapData>(Zuzeze::Data::UserData::Stage());
    if (map == nullptr) {
        InitializeFailed();
        return;
    }
    // Counts the rows kept so far and so picks the need. Rows of other groups do not advance it:
    // if the ids give a foreign row, then two rows of this group, those two become Arrest and
    // Release.
    std::size_t kept = 0;
    bool overflowLogged = false;
    // The order of the ids decides which need a row stands for, so reordering the sheet changes
    // the meaning of its rows.
    for (const std::int32_t id : DataBase::GetIds<Kavendro::Statics::FacilityData>()) {
        const Kavendro::Statics::FacilityData* row = DataBase::Get<Kavendro::Statics::FacilityData>(id);
        if (row == nullptr) {
            InitializeFailed();
            return;
        }
        if (row->map_id != map->facility_data_group) continue;
        // Every need has its row; a further one would stand for no need.
        if (kept >= std::size(ROW_NEEDS)) {
            if (!overflowLogged) {
                Printer().Error("Initialize",
                                engine::compat::format("{0}: more than {1} facility rows; row {2} and those after it are left out",
                                                       map->facility_data_group, std::size(ROW_NEEDS), row->id));
                overflowLogged = true;
            }
            continue;
        }
        // When two kept rows share an object id, the later one replaces the reward data, yet each
        // still takes its own need below.
        s.dataDic.insert_or_assign(row->object_id,
                                   Data{row->reward_type, row->reward_value, row->action_count_min, row->action_count_max,
                                        row->action_weight, row->vip_reward_value, row->vip_action_weight});
        const EPrisonerCondition need = ROW_NEEDS[kept];
        s.occupancyDic.insert_or_assign(need, Occupancy{0, row->occupancy, need});
        ++kept;
    }
    MakeView();
    // Later first releases are counted up from this number and written back to the record, so it
    // has to start from the saved value.
    s.releaseCountForQuickCheck = Zuzeze::Data::UserData::IsLoaded()
                                      ? Zuzeze::Data::UserData::PrisonerData::PrisonerReleaseCount()
                                      : 0;
}

void FacilityManager::RefreshFacilityView()
{
    CallJournal::Record("FacilityManager.RefreshFacilityView");
    if (state().view) state().view->Refresh();
}

engine::Handle<Zuzeze::UI::FacilityView> FacilityManager::View() { return state().view; }

// --- opening ------------------------------------------------------------------------------

void FacilityManager::AddFacilityCondition(EPrisonerCondition condition,
                                           const engine::Handle<Kavendro::Util::BehaviourBase>& facility)
{
    CallJournal::Record("FacilityManager.AddFacilityCondition", Name(condition));
    State& s = state();
    Info* info = FindInfo(condition);
    if (info == nullptr) {
        s.infoList.push_back(Info{0, condition, facility, {}});
        info = &s.infoList.back();
    }
    // Takes over prisoners that were reported before the facility registered. With 2 waiting, a
    // new entry starts at 2; erasing the record keeps a second registration from adding them
    // again.
    if (s.conditionCountForInitWait) {
        if (const auto it = s.conditionCountForInitWait->find(condition); it != s.conditionCountForInitWait->end()) {
            info->ReleaseCount += it->second;
            s.conditionCountForInitWait->erase(it);
        }
    }
    // Two openings before the next draw leave just the later need here, so the first-use rule
    // sends a prisoner to that one.
    s.lastOpendFacility = condition;
    // Appended on each call, even when the Info already existed. Call this once per opened
    // facility and follow it with one AddWeightFacility, or the positions of needs and weights
    // drift apart.
    s.activeFacilitys.push_back(condition);
    s.firstUseFacilityDic.insert_or_assign(condition, false);
}

void FacilityManager::AddAutomatedCondition(EPrisonerCondition condition,
                                            const engine::Handle<Kavendro::Util::BehaviourBase>& desk)
{
    if (FindInfo(condition) != nullptr) return;
    state().infoList.push_back(Info{0, condition, {}, desk});
}

// Appends the row's weight for the facility whose need was registered last. An id without a row
// adds nothing, which leaves the weight list one shorter than the need list.
void FacilityManager::AddWeightFacility(std::int32_t objectId)
{
    const Data* data = FindData(objectId);
    if (data == nullptr) {
        Printer().Error("AddWeightFacility", engine::compat::format("{0} 키 값이 등록되어있지 않습니다", objectId));
        return;
    }
    state().facilityWeightList.push_back(data->ActionWeight);
}

// Despite its name this stores a value: the row's range replaces the current one, so the facility
// initialized last decides. An id without a row keeps the earlier range.
void FacilityManager::GetFacilityActionCount(std::int32_t objectId)
{
    const Data* data = FindData(objectId);
    if (data == nullptr) {
        Printer().Error("GetFacilityActionCount", engine::compat::format("{0} 키 값이 등록되어있지 않습니다", objectId));
        return;
    }
    state().facilityActionCount = {data->ActionCount_Min, data->ActionCount_Max};
}

// Registers the kind and recomputes the divisor used by TryFacilityShare. A kind that is already
// present is refused and keeps its first id and the current total.
void FacilityManager::AddFacility(EFacility type, std::int32_t objectId)
{
    State& s = state();
    if (s.facilityDic.contains(type)) {
        Printer().Error("AddFacility",
                        engine::compat::format("{0}의 Key 값이 이미 존재합니다. \n  ID : {1}", Name(type), objectId));
        return;
    }
    s.facilityDic.emplace(type, objectId);
    // A lone facility is measured against 100, so a share of 30 lets it hold about 30 percent of
    // the prison. When a second with share 20 opens, the total becomes 50 and the two may hold 0.6
    // and 0.4.
    if (s.facilityDic.size() == 1) {
        s.totalFacilityShare = 100.0f;
        return;
    }
    float total = 0.0f;
    // The new kind is already in the map, so its own share is part of the sum. Arrest and Release
    // are not in the table and do not count.
    for (const auto& [kind, need] : kShareKinds) {
        if (!s.facilityDic.contains(kind)) continue;
        if (const Occupancy* occupancy = FindOccupancy(need)) total += static_cast<float>(occupancy->Share);
    }
    s.totalFacilityShare = total;
}

// The reverse of kShareKinds. Needs without a facility of their own, such as Room or Release, also
// come back as Mine, so the result alone does not prove a mining need.
EFacility FacilityManager::GetEFacility(EPrisonerCondition condition)
{
    switch (condition) {
        case EPrisonerCondition::Hungry: return EFacility::Restaurant;
        case EPrisonerCondition::Mining: return EFacility::Mine;
        case EPrisonerCondition::Sick: return EFacility::Hospital;
        case EPrisonerCondition::Health: return EFacility::PlayGround;
        case EPrisonerCondition::Visit: return EFacility::Visitation;
        default: return EFacility::Mine;
    }
}

// --- draws --------------------------------------------------------------------------------

namespace {

/// The weighted draw's need; None when nothing is open or the index names no
/// opened facility.
EPrisonerCondition Draw()
{
    const State& s = state();
    if (s.activeFacilitys.empty()) return EPrisonerCondition::None;
    int index = Zuzeze::Util::RandomResult::GetRandomValue_List(s.facilityWeightList);
    // An index past the end becomes the size and is refused by the next test, so it gives None and
    // not the last facility. With three needs open, 2 picks the third and 5 ends as 3, hence None.
    index = std::min(index, static_cast<int>(s.activeFacilitys.size()));
    if (index < 0 || index >= static_cast<int>(s.activeFacilitys.size())) return EPrisonerCondition::None;
    return s.activeFacilitys[static_cast<std::size_t>(index)];
}

}  // namespace

EPrisonerCondition FacilityManager::GetFacilityCondition()
{
    State& s = state();
    if (s.activeFacilitys.empty()) return EPrisonerCondition::None;
    // Drawn before the first-use test, so a random pick is spent even when the last opened need is
    // returned instead.
    const EPrisonerCondition drawn = Draw();
    // lastOpendFacility survives Initialize but this map does not, so a need from the previous
    // stage is not found here until it opens again.
    if (const auto it = s.firstUseFacilityDic.find(s.lastOpendFacility);
        it != s.firstUseFacilityDic.end() && !it->second) {
        it->second = true;
        CheckOnboardFacility(s.lastOpendFacility);
        return s.lastOpendFacility;
    }
    if (drawn == EPrisonerCondition::None) return drawn;
    CheckOnboardFacility(drawn);
    return drawn;
}

EPrisonerCondition FacilityManager::GetConditon() { return Draw(); }

// Compares the part of the prison that would hold the need with the part its share allows. With 20
// prisoners at most, share 30 and total 100, a count of 5 gives 5.5 / 20 = 0.275 against 0.3 and
// passes, while 6 gives 0.325 and fails, so 6 can hold it.
bool FacilityManager::TryFacilityShare(EPrisonerCondition condition)
{
    const Occupancy* occupancy = FindOccupancy(condition);
    if (occupancy == nullptr) return false;
    if (Zuzeze::Progress::PlayablePrograssController::GetCurLevel() <= REMOTE_CHECK_LEVEL &&
        condition == EPrisonerCondition::Mining) {
        const std::int32_t cap = Kavendro::Util::CollectionExtensions::IntValue(
            Kavendro::Statics::ExtensionMethod::RemoteConfigAsString(Kavendro::Statics::RemoteConfig::CUSTOM_M_O), 0);
        // A cap of 0 or more replaces the share test: with 3, counts 0 to 2 pass, and with 0
        // nobody does. A negative cap falls through to the share test.
        if (cap > REMOTE_CHECK_VALUE) return occupancy->Count < cap;
    }
    // A count of 0 is raised to 1, so an empty facility is judged like one holding a single
    // prisoner. The second maximum keeps the divisor above zero.
    const float n = static_cast<float>(std::max(occupancy->Count, 1));
    const float m = static_cast<float>(std::max(Zuzeze::Prisoner::PrisonerManager::MaximumPrisonerCount(), 1));
    const float used = (n + 0.5f) / m;
    const float total = state().totalFacilityShare;
    const float allowed = static_cast<float>(occupancy->Share) / total;
    Printer().Log("TryFacilityShare", engine::compat::format("{0}, {1}, {2},{3}/{4}={5}", Name(condition),
                                                             occupancy->Count, used, occupancy->Share, total, allowed));
    // An open kind whose share is 0 (or all shares 0: 0 / 0) takes nobody.
    return used <= allowed;
}

std::pair<std::int32_t, std::int32_t> FacilityManager::FacilityActionCount() { return state().facilityActionCount; }

// Shows the onboarding without touching a count; a caller that restores a prisoner has to count it
// separately. An unregistered need is logged and ignored.
void FacilityManager::FacilityConditioning(EPrisonerCondition condition)
{
    CallJournal::Record("FacilityManager.FacilityConditioning", std::to_string(Value(condition)));
    const Info* info = FindInfo(condition);
    if (info == nullptr) {
        Printer().Warning("FacilityConditioning", engine::compat::format("not contains: {0}", Name(condition)));
        return;
    }
    CheckOnboardFacility(condition);
}

// --- counts -------------------------------------------------------------------------------

void FacilityManager::AddFacilityPrisoner(EPrisonerCondition condition)
{
    CallJournal::Record("FacilityManager.AddFacilityPrisoner", std::to_string(Value(condition)));
    Occupancy* occupancy = FindOccupancy(condition);
    if (occupancy == nullptr) return;
    ++occupancy->Count;
    Printer().Log("AddFacilityPrisoner", engine::compat::format("{0}, {1}", Name(condition), occupancy->Count));
}

void FacilityManager::AddFacilityPrisoner(EPrisonerCondition condition, bool isFirst)
{
    if (condition == EPrisonerCondition::Release && isFirst) {
        State& s = state();
        // Raised before the loaded test, so GetReleaseCount moves on even when nothing can be
        // saved.
        ++s.releaseCountForQuickCheck;
        // Without a loaded stage there is no record to count into; the
        // prisoner's own need draw must not end on it.
        if (Zuzeze::Data::UserData::IsLoaded()) {
            Zuzeze::Data::UserData::PrisonerData::PrisonerReleaseCount(s.releaseCountForQuickCheck);
        } else {
            Printer().Warning("AddFacilityPrisoner", "no stage record is loaded; the release is not saved");
        }
    }
    // Runs for each call, first or not, so a first release raises both the release total and the
    // count of the need.
    AddFacilityPrisoner(condition);
}

void FacilityManager::RemoveFacilityPrisoner(EPrisonerCondition condition)
{
    CallJournal::Record("FacilityManager.RemoveFacilityPrisoner", std::to_string(Value(condition)));
    Occupancy* occupancy = FindOccupancy(condition);
    if (occupancy == nullptr) return;
    --occupancy->Count;
    // Reached when a removal has no matching add: 0 becomes -1, that value is logged, and the
    // count returns to 0 so that later adds are not swallowed.
    if (occupancy->Count < 0) {
        Printer().Log("RemoveFacilityPrisoner",
                      engine::compat::format("{0}, {1}, RemovePrisoner", Name(condition), occupancy->Count));
        occupancy->Count = 0;
    }
    Printer().Log("RemoveFacilityPrisoner", engine::compat::format("{0}, {1}", Name(condition), occupancy->Count));
}

void FacilityManager::AddFacilityReleaseCount(EPrisonerCondition condition)
{
    CallJournal::Record("FacilityManager.AddFacilityReleaseCount", std::to_string(Value(condition)));
    if (Info* info = FindInfo(condition)) {
        ++info->ReleaseCount;
        return;
    }
    // The facility is not registered yet, so the count waits under its need. The map is created at
    // the first such report and operator[] starts a new need at 0.
    State& s = state();
    if (!s.conditionCountForInitWait) s.conditionCountForInitWait.emplace();
    ++(*s.conditionCountForInitWait)[condition];
    Printer().Warning("AddFacilityReleaseCount", "condition:" + Name(condition) + " 초기화 되지 않았음");
}

// Lowers a registered entry and stops at 0; counts still waiting for their facility are left as
// they are.
void FacilityManager::RemoveFacilityReleaseCount(EPrisonerCondition condition)
{
    if (Info* info = FindInfo(condition); info != nullptr && info->ReleaseCount > 0) --info->ReleaseCount;
}

std::int32_t FacilityManager::FacilityPrisonerCount(EPrisonerCondition condition)
{
    const Occupancy* occupancy = FindOccupancy(condition);
    return occupancy == nullptr ? 0 : occupancy->Count;
}

// Reads the registered entry first and falls back to the waiting counts, so a caller sees
// prisoners reported before the opening too.
std::int32_t FacilityManager::FacilityReleaseCount(EPrisonerCondition condition)
{
    if (const Info* info = FindInfo(condition)) return info->ReleaseCount;
    const State& s = state();
    if (!s.conditionCountForInitWait) return 0;
    const auto it = s.conditionCountForInitWait->find(condition);
    return it == s.conditionCountForInitWait->end() ? 0 : it->second;
}

// --- HUD indicator ------------------------------------------------------------------------

EPrisonerCondition FacilityManager::IndicatorCondition() { return state().indicatorCondition; }

// Looks like a query but also records the need that IndicatorCondition returns. When nothing
// reaches the minimum, that need keeps its earlier value.
const FacilityManager::Info* FacilityManager::MostFacilityWatingInfoCount(std::int32_t minimum)
{
    const Info* most = nullptr;
    for (const Info& info : state().infoList) {
        if (info.Condition == EPrisonerCondition::Release || info.ReleaseCount <= 0) continue;
        // The strict comparison keeps the earlier entry on a tie: counts 2, 3, 3 with minimum 3
        // give the second entry.
        if (most == nullptr || info.ReleaseCount > most->ReleaseCount) most = &info;
    }
    if (most == nullptr || most->ReleaseCount < minimum) return nullptr;
    state().indicatorCondition = most->Condition;
    return most;
}

// The amount is read from the desk at the time of the call. With a minimum of 0, a registered desk
// qualifies even when its pile is empty.
const FacilityManager::Info* FacilityManager::GetExpInfo(std::int32_t minimum)
{
    const Info* info = FindInfo(EPrisonerCondition::Release);
    if (info == nullptr || info->CurrencyCount() < minimum) return nullptr;
    return info;
}

// Pushes the desk's current amount to the Exp indicator and does nothing while the desk, the view
// or that indicator is absent.
void FacilityManager::UpdateExpCount()
{
    const Info* info = FindInfo(EPrisonerCondition::Release);
    if (info == nullptr || !state().view) return;
    if (Zuzeze::UI::IndicatorSystem::IndicatorView* view = state().view->GetIndicatorView(Zuzeze::UI::EIndicateType::Exp)) {
        view->WaitCount(info->CurrencyCount());
    }
}

void FacilityManager::HideIndicator(Zuzeze::UI::EIndicateType type)
{
    CallJournal::Record("FacilityManager.HideIndicator", std::to_string(static_cast<int>(type)));
    if (state().view) state().view->HideIndicator(type);
}

// --- rewards and queries ------------------------------------------------------------------

std::int32_t FacilityManager::GetFacilityRewardData(std::int32_t objectId, Zuzeze::Prisoner::EPrisonerType type)
{
    const Data* data = FindData(objectId);
    if (data == nullptr) {
        Printer().Error("GetFacilityRewardData", engine::compat::format("{0} 키 값이 등록되어있지 않습니다", objectId));
        return 0;
    }
    return type == Zuzeze::Prisoner::EPrisonerType::Vip ? data->VipRewardValue : data->RewardValue;
}

std::int32_t FacilityManager::GetFacilityRewardType(std::int32_t objectId)
{
    const Data* data = FindData(objectId);
    if (data == nullptr) {
        Printer().Error("GetFacilityRewardType",
                        engine::compat::format("{0} 키 값에 등록된 {1} 클래스가 없습니다", objectId, ""));
        return 0;
    }
    return data->RewardType;
}

// Knows a kind once AddFacility has run for it, which can be later than the registration of its
// need.
std::int32_t FacilityManager::GetFacilityID(EFacility type)
{
    const auto it = state().facilityDic.find(type);
    if (it == state().facilityDic.end()) {
        Printer().Error("GetFacilityID", engine::compat::format("{0} 타입의 ID값을 찾지 못했습니다.", Name(type)));
        return 0;
    }
    return it->second;
}

// The -1 separates a need without a row from a row whose share is 0.
std::int32_t FacilityManager::OccupancyShare(EPrisonerCondition condition)
{
    const Occupancy* occupancy = FindOccupancy(condition);
    return occupancy == nullptr ? -1 : occupancy->Share;
}

float FacilityManager::TotalFacilityShare() { return state().totalFacilityShare; }

// Refers to the live list: later openings extend it and Initialize empties it, so copy it to keep
// a snapshot.
const std::vector<std::int32_t>& FacilityManager::FacilityWeightList() { return state().facilityWeightList; }

// Counts the AddFacilityCondition calls since Initialize; the release desk is not included.
int FacilityManager::OpendFacilityCount() { return static_cast<int>(state().activeFacilitys.size()); }

std::int32_t FacilityManager::GetReleaseCount() { return state().releaseCountForQuickCheck; }

}  // namespace Zuzeze::Common::ForFacility
