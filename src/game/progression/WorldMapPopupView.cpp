#include "game/progression/WorldMapPopupView.h"

#include <cmath>

#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "engine/compat/Format.h"
#include "framework/util/CallJournal.h"
#include "game/characters/PrisonEventManager.h"
#include "game/progression/WorldInfo.h"
#include "game/progression/WorldMapManager.h"
#include "game/progression/WorldProgressRewardData.h"

namespace Zuzeze::WorldMap {

namespace {

void SetActive(const engine::Handle<engine::GameObject>& obj, bool active)
{
    if (engine::GameObject* o = obj.get()) o->set_active(active);
}

template <class T>
void SetActiveOf(const engine::Handle<T>& component, bool active)
{
    if (T* c = component.get()) c->game_object().set_active(active);
}

void SetInteractable(const engine::Handle<engine::Button>& button, bool on)
{
    if (engine::Button* b = button.get()) b->set_interactable(on);
}

int UnlockedStages() { return Zuzeze::Data::UserData::IsLoaded() ? Zuzeze::Data::UserData::UnLockStageLevel() : 1; }

}  // namespace

void WorldMapPopupView::on_create()
{
    for (const PinInfo& pin : _prisonPin) {
        if (pin.pinButton) BindButton(pin.pinButton);
    }
    if (BTN_Close) {
        if (engine::Button* close = BTN_Close->get<engine::Button>()) BindButton(close->self<engine::Button>());
    }
}

void WorldMapPopupView::OnButtonEvent(engine::Button& button)
{
    if (BTN_Close && &button == BTN_Close->get<engine::Button>()) {
        CloseWorldMap();
        return;
    }
    for (std::size_t i = 0; i < _prisonPin.size(); ++i) {
        if (&button == _prisonPin[i].pinButton.get()) {
            SelectPin(static_cast<int>(i) + 1);
            return;
        }
    }
}

void WorldMapPopupView::Init(const std::map<int, WorldInfo>& infos)
{
    Kavendro::Util::CallJournal::Record("WorldMapPopupView.Init");
    game_object().set_active(false);
    for (std::size_t i = 0; i < _prisonPin.size(); ++i) {
        const auto it = infos.find(static_cast<int>(i) + 1);
        if (it == infos.end()) continue;
        if (engine::RichLabel* name = _prisonPin[i].NameField.get()) name->set_text(it->second.MapName);
        if (engine::RichLabel* index = _prisonPin[i].IndexField.get()) {
            index->set_text(std::to_string(it->second.WorldIndex));
        }
    }
    for (int i = 0; i < UnlockedStages(); ++i) {
        UnlockPin(i);
    }
}

void WorldMapPopupView::UnlockPin(int index)
{
    if (index < 0 || index >= static_cast<int>(_prisonPin.size())) return;
    PinInfo& pin = _prisonPin[static_cast<std::size_t>(index)];
    SetActive(pin.Root, true);
    SetActive(pin.PinGroup, true);
    SetActive(pin.IMG_Unlock, false);
    SetInteractable(pin.pinButton, true);
    pin.IsUnlocked = true;
    Lock(index);
}

void WorldMapPopupView::Lock(int index)
{
    const int next = index + 1;
    if (next < 0 || next >= static_cast<int>(_prisonPin.size())) return;
    PinInfo& pin = _prisonPin[static_cast<std::size_t>(next)];
    SetActive(pin.Root, true);
    SetActive(pin.PinGroup, false);
    SetActive(pin.IMG_Unlock, true);
    SetInteractable(pin.pinButton, false);
    if (engine::Image* base = pin.baseGroundImage.get()) base->set_enabled(false);
    if (engine::Image* overlay = pin.overlayGroundImage.get()) overlay->set_enabled(true);
}

void WorldMapPopupView::UpdateMapInfo(int stage, float progress)
{
    const int index = stage - 1;
    if (index < 0 || index >= static_cast<int>(_prisonPin.size())) return;
    PinInfo& pin = _prisonPin[static_cast<std::size_t>(index)];
    SetActive(pin.Root, true);
    const int colour = static_cast<int>(std::trunc(progress * static_cast<float>(ProgressToPercent)));
    if (engine::Image* area = pin.targetArea.get(); area != nullptr && colour >= 0 &&
                                                   colour < static_cast<int>(colors.size())) {
        area->set_color(colors[static_cast<std::size_t>(colour)]);
    }
    SetActive(pin.RedDot, WorldProgressRewardData::HasReward(progress, stage));
    if (engine::RichLabel* text = pin.StageProgress.get()) {
        if (progress * 100.0f >= 100.0f) text->set_color(_maxProgressTextColor);
        text->set_text(engine::compat::format("{0:0}%", progress * 100.0f));
    }
}

void WorldMapPopupView::ActivePin(int index)
{
    for (PinInfo& pin : _prisonPin) {
        if (engine::RichLabel* name = pin.NameField.get()) name->set_color(_deselectTextColor);
        SetActive(pin.IMG_pin, false);
        SetActive(pin.IMG_bubble_select, false);
        if (engine::Animator* anim = pin.selectPinAnim.get()) anim->set_enabled(false);
    }
    if (index < 0 || index >= static_cast<int>(_prisonPin.size())) return;
    PinInfo& pin = _prisonPin[static_cast<std::size_t>(index)];
    if (engine::RichLabel* name = pin.NameField.get()) name->set_color(_selectTextColor);
    SetActive(pin.IMG_pin, true);
    if (engine::Animator* anim = pin.selectPinAnim.get()) anim->set_enabled(true);
    SetActive(pin.IMG_Unlock, false);
    SetActive(pin.IMG_bubble_select, true);
}

void WorldMapPopupView::SetActiveView(bool active)
{
    if (game_object().active_self() == active) return;
    game_object().set_active(active);
}

void WorldMapPopupView::OpenWorldMap()
{
    Kavendro::Util::CallJournal::Record("WorldMapPopupView.OpenWorldMap");
    Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent(true);
    SetActiveView(true);
}

void WorldMapPopupView::CloseWorldMap()
{
    Kavendro::Util::CallJournal::Record("WorldMapPopupView.CloseWorldMap");
    Zuzeze::PrisonEvent::PrisonEventManager::BlockEvent(false);
    SetActiveView(false);
}

void WorldMapPopupView::Unlock(int stage)
{
    Kavendro::Util::CallJournal::Record("WorldMapPopupView.Unlock", std::to_string(stage));
    OpenWorldMap();
    UnlockPin(stage + StageLevelToIndex);
}

void WorldMapPopupView::SelectPin(int stage)
{
    Kavendro::Util::CallJournal::Record("WorldMapPopupView.SelectPin", std::to_string(stage));
    WorldMapManager::ShowWorldInfo(stage);
    const int index = stage - 1;
    if (index >= 0 && index < static_cast<int>(_prisonPin.size())) {
        if (engine::Animator* anim = _prisonPin[static_cast<std::size_t>(index)].pinAnimator.get()) {
            anim->set_trigger(PinSelect);
        }
    }
    Zuzeze::Data::UserData::WorldMapOnboard::SetPlayedWorldOnboard(stage, false);
}

bool WorldMapPopupView::IsOpen() const { return game_object().active_self(); }

const WorldMapPopupView::PinInfo* WorldMapPopupView::Pin(int stage) const
{
    const int index = stage - 1;
    if (index < 0 || index >= static_cast<int>(_prisonPin.size())) return nullptr;
    return &_prisonPin[static_cast<std::size_t>(index)];
}

void WorldMapPopupView::visit_refs(engine::RefVisitor& v)
{
    for (PinInfo& pin : _prisonPin) {
        v(pin.Root);
        v(pin.PinGroup);
        v(pin.IMG_Unlock);
        v(pin.IMG_bubble_select);
        v(pin.IMG_pin);
        v(pin.IndexField);
        v(pin.NameField);
        v(pin.targetArea);
        v(pin.pinAnimator);
        v(pin.pinButton);
        v(pin.baseGroundImage);
        v(pin.overlayGroundImage);
        v(pin.StageProgress);
        v(pin.RedDot);
        v(pin.rectTransform);
        v(pin.selectPinAnim);
    }
    v(BTN_Close);
}

}  // namespace Zuzeze::WorldMap
