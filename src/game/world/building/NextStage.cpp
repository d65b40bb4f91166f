/*
 * Unlocks this gate's stage in OnInit, then uses the routine handle as the record of one visit:
 * EnterEvent stores it, ExitEvent stops the routine and clears it. The world map opens from the
 * tween's completion callback.
 */
#include "game/world/building/NextStage.h"

#include "data/save/UserData.h"
#include "engine/ui/Image.h"
#include "game/progression/IWorldMap.h"
#include "game/progression/WorldMapManager.h"
#include "game/ui/PopupManager.h"
#include "game/world/WorldManager.h"
#include "game/world/transition/TransitionScreen.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::Common {

void NextStage::OnInit()
{
    using Zuzeze::Data::UserData;
    if (!UserData::IsLoaded()) {
        return;
    }
    // Unlock first, then refresh: the popup is passed the highest unlocked stage as it stands
    // after this call.
    UserData::UnlcokUserStageLevel(_nextStageLevel);
    auto* worldMap =
        Zuzeze::UI::Popup::PopupManager::GetPopup<Zuzeze::WorldMap::IWorldMap>(Zuzeze::UI::Popup::EPopupType::WorldMap);
    if (worldMap != nullptr) {
        worldMap->Refresh(UserData::Stage(), UserData::UnLockStageLevel());
    }
}

void NextStage::EnterEvent()
{
    // The handle stays set after the gauge has filled, so a second enter event in the same visit
    // does not start the tween again.
    if (!_coFillAmount.empty()) {
        return;
    }
    _coFillAmount = start_routine(Zuzeze::Util::Tween::FillAmount(_uiInfo.IMG_Fill, KEY_FILL_DURATION, [] {
        Zuzeze::WorldMap::WorldMapManager::ShowWorldMap();
    }));
}

void NextStage::ExitEvent()
{
    if (_coFillAmount.empty()) {
        return;
    }
    engine::stop(_coFillAmount);
    if (engine::Image* fill = _uiInfo.IMG_Fill.get()) {
        fill->set_fill_amount(0.0f);
    }
    // Clearing the handle lets the next EnterEvent start a new gauge.
    _coFillAmount = {};
}

void NextStage::MoveNextStage()
{
    Zuzeze::WorldManager::Instance().ReleaseWorld(_nextStageLevel);
    Zuzeze::TransitionScreen::TransitionScreen::Instance().Hide();
}

void NextStage::visit_refs(engine::RefVisitor& v)
{
    BuildingBase::visit_refs(v);
    v(_uiInfo.IMG_Background);
    v(_uiInfo.IMG_Fill);
}

}  // namespace Zuzeze::Common
