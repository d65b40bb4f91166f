/*
 * Runs one waiting routine per indicator kind that looks for something to point at and ends once
 * its view shows. Init maps each kind to its entry and starts the routines; a look asks
 * FacilityManager for a record and hands its target, arrow and count to the IndicatorView. While
 * the facility indicator shows, update() keeps its count current and hides it at zero. Hiding
 * clears the entry and starts the wait again, so the entry's routine handle, its DataInfo and the
 * view's showing state have to change together.
 */
#include "game/ui/FacilityView.h"

#include <string>

#include "data/ExtensionMethod.h"
#include "data/RemoteConfig.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/UiRect.h"
#include "framework/CollectionExtensions.h"
#include "game/facilities/FacilityManager.h"
#include "game/facilities/IAutomatedInfo.h"
#include "game/facilities/IFacilityInfo.h"
#include "game/ui/Indicator.h"
#include "game/world/character/PlayableCharacter.h"

namespace Zuzeze::UI {

namespace {

using IndicatorSystem::IndicatorView;
using Kavendro::Statics::RemoteConfig;
using Zuzeze::Common::ForFacility::FacilityManager;
using Zuzeze::Prisoner::EPrisonerCondition;

std::string Remote(std::string_view key) { return Kavendro::Statics::ExtensionMethod::RemoteConfigAsString(key); }

// With no warden the handle is empty, and Indicator::_Show then returns before it places anything.
engine::Handle<engine::GameObject> Warden()
{
    const auto warden = Zuzeze::Playable::PlayableCharacter::Instance();
    return warden ? warden->game_object_handle() : engine::Handle<engine::GameObject>{};
}

}  // namespace

void FacilityView::Init(float indicatorCoolTime)
{
    _rtf = game_object().get_handle<engine::UiRect>();
    _indicatorCoolTime = indicatorCoolTime;
    // Both switches are read only here. A repeated Init reads them again but leaves entries whose
    // routine handle is set alone, so an experience check that ended while switched off needs
    // HideIndicator or Refresh to start.
    _useExpIndicator = Kavendro::Util::CollectionExtensions::BoolValue(Remote(RemoteConfig::IS_EXP_IC), false);
    _minIndicateCount = Kavendro::Util::CollectionExtensions::IntValue(Remote(RemoteConfig::EXP_IC_AT), 0);
    for (std::size_t i = 0; i < _indicatorInfo.size(); ++i) {
        const EIndicateType type = _indicatorInfo[i].IndicateType;
        // The map keeps indices into _indicatorInfo, so entries must not be reordered or removed
        // after Init. With two entries of one kind the first wins: the second is not mapped, and
        // VisibleIndicator finds the first one's handle already set.
        _indicatorInfoDict.try_emplace(type, i);
        VisibleIndicator(type);
    }
}

FacilityView::IndicatorInfo* FacilityView::Find(EIndicateType type)
{
    const auto it = _indicatorInfoDict.find(type);
    return it == _indicatorInfoDict.end() ? nullptr : &_indicatorInfo[it->second];
}

const FacilityView::IndicatorInfo* FacilityView::Info(EIndicateType type) const
{
    const auto it = _indicatorInfoDict.find(type);
    return it == _indicatorInfoDict.end() ? nullptr : &_indicatorInfo[it->second];
}

IndicatorView* FacilityView::GetIndicatorView(EIndicateType type) const
{
    const IndicatorInfo* info = Info(type);
    return info == nullptr ? nullptr : info->IndicatorView.get();
}

bool FacilityView::IsChecking(EIndicateType type) const
{
    const IndicatorInfo* info = Info(type);
    return info != nullptr && info->CoIndicatorVisible.running();
}

void FacilityView::VisibleIndicator(EIndicateType type)
{
    IndicatorInfo* info = Find(type);
    // Tests whether a handle is stored, not whether the routine still runs. A check that ended
    // because its indicator shows therefore blocks a new one until StopCheck clears the handle;
    // IsChecking is the test for a running one.
    if (info != nullptr && !info->CoIndicatorVisible.empty()) return;
    engine::RoutineHandle started;
    if (type == EIndicateType::Exp) {
        started = start_routine(Co_ExpIndicator(self<FacilityView>()));
    } else if (type == EIndicateType::Facility) {
        started = start_routine(Co_FacilityIndicator(self<FacilityView>()));
    } else {
        return;
    }
    // The routine may have ended inside the call (no entry, switched off):
    // its handle is kept all the same, so the check is not started again.
    if (IndicatorInfo* again = Find(type)) again->CoIndicatorVisible = started;
}

void FacilityView::StopCheck(IndicatorInfo& info)
{
    stop_routine(info.CoIndicatorVisible);
    info.CoIndicatorVisible = {};
}

void FacilityView::HideIndicator(EIndicateType type)
{
    if (IndicatorInfo* info = Find(type)) {
        // The order matters. The view is hidden first because a new check ends at once while
        // IsShowing() is true, and StopCheck has to empty the handle or VisibleIndicator below
        // would return without starting anything.
        if (IndicatorView* view = info->IndicatorView.get()) view->HideIndicator();
        StopCheck(*info);
        info->DataInfo.reset();
    }
    // Without an entry the check only reports the missing view.
    VisibleIndicator(type);
}

void FacilityView::Refresh()
{
    for (IndicatorInfo& info : _indicatorInfo) {
        info.DataInfo.reset();
        IndicatorView* view = info.IndicatorView.get();
        // An entry without a view loses its DataInfo but keeps its routine handle as it is.
        if (view == nullptr) continue;
        view->HideIndicator();
        StopCheck(info);
        VisibleIndicator(info.IndicateType);
    }
}

engine::Vector2 FacilityView::ScreenSize() const
{
    const engine::UiRect* rect = _rtf.get();
    if (rect == nullptr) return {};
    const engine::Rect r = rect->rect();
    return {r.width, r.height};
}

bool FacilityView::LookFacility(IndicatorInfo& info)
{
    IndicatorView* view = info.IndicatorView.get();
    if (view == nullptr) return false;
    // Null when no facility reaches the minimum; the false result then keeps the calling routine
    // looking.
    const FacilityManager::Info* record = FacilityManager::MostFacilityWatingInfoCount(MINIMUM_INDICATOR_COUNT);
    const Zuzeze::Common::ForFacility::IFacilityInfo* facility = record ? record->OwnerFacility() : nullptr;
    if (facility == nullptr) {
        view->HideIndicator();
        return false;
    }
    // Copies the need out of the record; update() uses it as the key for the live count, and an
    // empty DataInfo makes update() skip the entry.
    info.DataInfo = record->Condition;
    view->WaitCount(record->ReleaseCount);
    view->ShowIndicator(record->Condition, facility->Thumnail(), facility->TR_Indicator(), Warden(),
                        facility->OBJ_IndicatorArrow(), ScreenSize());
    return true;
}

bool FacilityView::LookExp(IndicatorInfo& info)
{
    IndicatorView* view = info.IndicatorView.get();
    if (view == nullptr) return false;
    const FacilityManager::Info* record = FacilityManager::GetExpInfo(_minIndicateCount);
    const Zuzeze::Common::IAutomatedInfo* desk = record ? record->ReleaseFacility() : nullptr;
    if (desk == nullptr) return false;
    info.DataInfo = record->Condition;
    view->WaitCount(record->CurrencyCount());
    view->ShowIndicator(record->Condition, desk->Thumnail(), desk->TR_Indicator(), Warden(), desk->OBJ_IndicatorArrow(),
                        ScreenSize());
    return true;
}

// Static and given a handle, so that it can notice after a wait that the view is gone. With an
// interval of 5 s it looks at 5 s, 10 s and so on until a look succeeds or the indicator is
// already showing.
engine::Routine FacilityView::Co_FacilityIndicator(engine::Handle<FacilityView> self)
{
    if (!self || self->Find(EIndicateType::Facility) == nullptr) {
        engine::log(engine::LogType::Error, NO_VIEW);
        co_return;
    }
    for (;;) {
        IndicatorInfo* info = self->Find(EIndicateType::Facility);
        IndicatorView* view = info ? info->IndicatorView.get() : nullptr;
        if (view == nullptr || view->IsShowing()) co_return;
        co_await engine::wait_seconds(self->_indicatorCoolTime);
        if (!self) co_return;
        // The entry is looked up again because pointers taken before the wait may no longer hold.
        info = self->Find(EIndicateType::Facility);
        if (info == nullptr) co_return;
        if (self->LookFacility(*info)) co_return;
    }
}

engine::Routine FacilityView::Co_ExpIndicator(engine::Handle<FacilityView> self)
{
    if (!self || self->Find(EIndicateType::Exp) == nullptr) {
        engine::log(engine::LogType::Error, NO_VIEW);
        co_return;
    }
    // Ends before the first wait when the indicator is switched off or the minimum is negative; a
    // minimum of 0 still looks.
    if (!self->_useExpIndicator || self->_minIndicateCount < 0) co_return;
    for (;;) {
        IndicatorInfo* info = self->Find(EIndicateType::Exp);
        IndicatorView* view = info ? info->IndicatorView.get() : nullptr;
        if (view == nullptr || view->IsShowing()) co_return;
        co_await engine::wait_seconds(self->_indicatorCoolTime);
        if (!self) co_return;
        info = self->Find(EIndicateType::Exp);
        if (info == nullptr) co_return;
        if (self->LookExp(*info)) co_return;
    }
}

void FacilityView::update()
{
    IndicatorInfo* info = Find(EIndicateType::Facility);
    if (info == nullptr || !info->DataInfo.has_value()) return;
    IndicatorView* view = info->IndicatorView.get();
    if (view == nullptr) return;
    // The minimum of 3 only decides when the indicator appears. If the count then falls from 3 to
    // 2 it stays and shows 2; at 0 it is hidden, and the next look comes one interval later.
    const int count = FacilityManager::FacilityReleaseCount(*info->DataInfo);
    if (count <= 0) {
        HideIndicator(EIndicateType::Facility);
    } else {
        view->WaitCount(count);
    }
}

void FacilityView::visit_refs(engine::RefVisitor& v)
{
    BehaviourBase::visit_refs(v);
    for (IndicatorInfo& info : _indicatorInfo) v(info.IndicatorView);
    v(_rtf);
}

}  // namespace Zuzeze::UI
