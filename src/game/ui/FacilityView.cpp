#include "game/ui/FacilityView.h"

#include "game/facilities/FacilityManager.h"

namespace Zuzeze::UI {

using Zuzeze::Common::ForFacility::FacilityManager;
using Zuzeze::Prisoner::EPrisonerCondition;

void FacilityIndicatorView::Show(EPrisonerCondition condition, std::int32_t count)
{
    _condition = condition;
    waitCount = count;
    game_object().set_active(true);
}

void FacilityIndicatorView::Hide()
{
    _condition = EPrisonerCondition::None;
    waitCount = 0;
    game_object().set_active(false);
}

void FacilityView::Init(float interval)
{
    _interval = interval;
    _isInit = true;
    Refresh();
}

void FacilityView::Refresh()
{
    for (EIndicateType type : {EIndicateType::Facility, EIndicateType::Exp}) {
        if (FacilityIndicatorView* view = GetIndicatorView(type)) view->Hide();
        stop_routine(_coCheck[Slot(type)]);
        if (_isInit) StartCheck(type);
    }
}

void FacilityView::HideIndicator(EIndicateType type)
{
    FacilityIndicatorView* view = GetIndicatorView(type);
    if (view == nullptr) return;
    view->Hide();
    stop_routine(_coCheck[Slot(type)]);
    if (_isInit) StartCheck(type);
}

FacilityIndicatorView* FacilityView::GetIndicatorView(EIndicateType type) const
{
    switch (type) {
        case EIndicateType::Facility:
            return _facilityIndicator.get();
        case EIndicateType::Exp:
            return _expIndicator.get();
        default:
            return nullptr;
    }
}

bool FacilityView::IsChecking(EIndicateType type) const
{
    return GetIndicatorView(type) != nullptr && _coCheck[Slot(type)].running();
}

void FacilityView::StartCheck(EIndicateType type)
{
    if (GetIndicatorView(type) == nullptr) return;
    _coCheck[Slot(type)] = start_routine(Co_Check(self<FacilityView>(), type));
}

engine::Routine FacilityView::Co_Check(engine::Handle<FacilityView> self, EIndicateType type)
{
    for (;;) {
        co_await engine::wait_seconds(self ? self->_interval : 0.0);
        if (!self) co_return;
        FacilityIndicatorView* view = self->GetIndicatorView(type);
        if (view == nullptr) co_return;
        if (type == EIndicateType::Facility) {
            if (const FacilityManager::Info* info = FacilityManager::MostFacilityWatingInfoCount(MIN_COUNT)) {
                view->Show(info->Condition, info->ReleaseCount);
                co_return;
            }
        } else if (const FacilityManager::Info* info = FacilityManager::GetExpInfo(MIN_COUNT)) {
            view->Show(info->Condition, info->CurrencyCount());
            co_return;
        }
    }
}

void FacilityView::visit_refs(engine::RefVisitor& v)
{
    BehaviourBase::visit_refs(v);
    v(_facilityIndicator);
    v(_expIndicator);
}

}  // namespace Zuzeze::UI
