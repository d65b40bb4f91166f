/*
 * Shows the stages as pins on a map, colours the areas by progress and plays the sequence that
 * reveals a newly unlocked pin. Stages count from 1 and pins from 0, and most methods convert
 * between the two at their start. Init fills in the texts and opens the pins already earned;
 * afterwards Unlock opens the view, unlocks one more pin and starts the coroutine
 * Co_PinOpenEffect. A pressed button comes in through OnButtonEvent and either closes the map or
 * goes to SelectPin, which asks WorldMapManager for the info panel. The onboarding hint is shared
 * by these paths: _onboardPin holds the pin it points at, or -1.
 */
#include "game/progression/WorldMapPopupView.h"

#include <cmath>

#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "engine/compat/Format.h"
#include "framework/util/CallJournal.h"
#include "framework/util/CoroutineUtil.h"
#include "game/characters/PrisonEventManager.h"
#include "game/progression/WorldInfo.h"
#include "game/progression/WorldMapManager.h"
#include "game/progression/WorldProgressRewardData.h"
#include "game/ui/DialogManager.h"
#include "game/world/sound/SoundManager.h"
#include "game/world/util/CoroutineUtil.h"
#include "game/progression/OnBoardManager.h"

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

bool OnboardPlayed(int stage) { return Zuzeze::Data::UserData::WorldMapOnboard::GetPlayedWorldOnboard(stage); }

// Before the save is loaded this counts one stage, so the first pin can still be opened.
int UnlockedStages() { return Zuzeze::Data::UserData::IsLoaded() ? Zuzeze::Data::UserData::UnLockStageLevel() : 1; }

/// Moves and scales the map and slides the text box between the two ends
/// along the view's zoom-in or zoom-out curve, one step a frame, the first a
/// frame from now, until the zoom's time has passed.
engine::Routine Co_Zoom(engine::Handle<WorldMapPopupView> me, bool zoomIn, engine::Vector2 fromPos, engine::Vector2 toPos,
                        engine::Vector2 fromScale, engine::Vector2 toScale, engine::Vector2 fromBox, engine::Vector2 toBox)
{
    float elapsed = 0.0f;
    do {
        // The view can be destroyed during any wait, so the handle is tested after each one before
        // it is used. The curve and both rects are fetched anew each frame for the same reason.
        co_await engine::next_frame();
        if (!me) co_return;
        elapsed += engine::time::delta_time();
        const engine::AnimationCurve& curve = zoomIn ? me->_changeCurveZoomIn : me->_changeCurveZoomOut;
        // The last frame usually overshoots, so elapsed / TIME_LENGTH can pass 1; the clamp keeps
        // the interpolation between its two ends whatever the curve returns.
        const float t = engine::Mathf::clamp01(curve.evaluate(elapsed / WorldMapPopupView::TIME_LENGTH));
        if (engine::UiRect* map = me->_rectTrWorldView.get()) {
            map->set_anchored_position(engine::Vector2::lerp(fromPos, toPos, t));
            const engine::Vector2 scale = engine::Vector2::lerp(fromScale, toScale, t);
            map->game_object().transform().set_local_scale({scale.x, scale.y, 0.0f});
        }
        if (engine::UiRect* box = me->_rectTrWorldTextBox.get()) {
            box->set_anchored_position(engine::Vector2::lerp(fromBox, toBox, t));
        }
    } while (elapsed < WorldMapPopupView::TIME_LENGTH);
}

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
    // The order has to be ascending, because UnlockPin also locks the pin after the one it opens
    // and the next round undoes that. With three stages unlocked, pins 0, 1 and 2 end up open and
    // pin 3 is shown locked.
    for (int i = 0; i < UnlockedStages(); ++i) {
        UnlockPin(i);
    }
}

// Opens one pin and shows its successor as the next locked one. Calling it for an earlier pin
// again would therefore disable the button of a following pin that was already open. An index
// outside the list changes nothing.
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

// The argument is the last open pin, not the one to lock: Lock(2) changes pin 3. For the last pin
// there is no successor and nothing happens.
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
    // The progress becomes a palette index by cutting off the fraction. Progress may exceed 1,
    // which is why the index goes through the clamping ColorAt instead of straight into colors.
    const int colour = static_cast<int>(std::trunc(progress * static_cast<float>(ProgressToPercent)));
    if (engine::Image* area = pin.targetArea.get()) {
        if (const engine::Color* c = ColorAt(colour)) area->set_color(*c);
    }
    SetActive(pin.RedDot, WorldProgressRewardData::HasReward(progress, stage));
    if (engine::RichLabel* text = pin.StageProgress.get()) {
        if (progress * 100.0f >= 100.0f) text->set_color(_maxProgressTextColor);
        text->set_text(engine::compat::format("{0:0}%", progress * 100.0f));
    }
    SetNearAreaColor(index, static_cast<int>(std::trunc(progress * static_cast<float>(ProgressToNearPercent))));
}

// With five colours, index 7 gives entry 4 and index -2 gives entry 0. Null is returned only for
// an empty palette, so callers test for it.
const engine::Color* WorldMapPopupView::ColorAt(int index) const
{
    if (colors.empty()) return nullptr;
    const int last = static_cast<int>(colors.size()) - 1;
    return &colors[static_cast<std::size_t>(index < 0 ? 0 : (index > last ? last : index))];
}

void WorldMapPopupView::SetNearAreaColor(int index, int colourIndex)
{
    if (index < 0 || index >= static_cast<int>(_prisonPin.size())) return;
    const PinInfo& pin = _prisonPin[static_cast<std::size_t>(index)];
    int c = colourIndex;
    for (std::size_t i = 0; i < pin.nearbyArea.size(); ++i) {
        // The offsets add up along the list: with colourIndex 3 and offsets 1 and 2, the first
        // area takes colour 4 and the second colour 6. Areas beyond the end of the offsets reuse
        // the last index reached.
        if (i < pin.nearAreaDefaultIndex.size()) c += pin.nearAreaDefaultIndex[i];
        engine::Image* area = pin.nearbyArea[i].get();
        const engine::Color* colour = ColorAt(c);
        if (area != nullptr && colour != nullptr) area->set_color(*colour);
    }
}

// Clears the selection on every pin before marking one, so at most one is selected. An index
// outside the list just leaves none selected.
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
    // Nothing is repeated when the view already has the wanted state, so opening an open map does
    // not point the hint again.
    if (game_object().active_self() == active) return;
    game_object().set_active(active);
    if (!active) {
        HideOnboard();
        return;
    }
    const int unlocked = UnlockedStages();
    const int pin = unlocked + StageLevelToIndex;
    if (pin >= 0 && pin < static_cast<int>(_prisonPin.size()) && !OnboardPlayed(unlocked)) PointOnboard(pin);
}

// The index is used unchecked; SetActiveView and PinOpenEffect test the range before it gets here.
void WorldMapPopupView::PointOnboard(int index)
{
    _onboardPin = index;
    Zuzeze::Onboard::PopupViewOnboardManager::Show(_prisonPin[static_cast<std::size_t>(index)].rtOnbord);
    Kavendro::Util::CallJournal::Record("WorldMapPopupView.PointOnboard", std::to_string(index));
}

void WorldMapPopupView::HideOnboard()
{
    _onboardPin = -1;
    Zuzeze::Onboard::PopupViewOnboardManager::Hide();
    Kavendro::Util::CallJournal::Record("WorldMapPopupView.HideOnboard");
}

// The event block set here is lifted by CloseWorldMap, so the map has to be closed through that
// method; hiding it with SetActiveView alone would leave the block on.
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

// The pin is unlocked before the effect starts, so its state is right even when the effect is
// refused because another is still running.
void WorldMapPopupView::Unlock(int stage)
{
    Kavendro::Util::CallJournal::Record("WorldMapPopupView.Unlock", std::to_string(stage));
    OpenWorldMap();
    UnlockPin(stage + StageLevelToIndex);
    PinOpenEffect(stage + StageLevelToIndex);
}

void WorldMapPopupView::PinOpenEffect(int index)
{
    if (_coPinOpenEffect.running()) return;
    if (index < 0 || index >= static_cast<int>(_prisonPin.size())) return;
    // Opening the view may just have pointed the hint at a pin; it is taken away for the effect,
    // which puts it back at its end if the stage's hint was not yet played.
    HideOnboard();
    _coPinOpenEffect = Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_PinOpenEffect(index));
}

// Waits for the view to open, zooms in on the pin, plays its unlock animation, shows the story
// dialog if there is one, and zooms back out. The pin is looked up through the view's handle each
// time, so a call to pin() is valid only after me has been tested since the last wait.
engine::Routine WorldMapPopupView::Co_PinOpenEffect(int index)
{
    const engine::Handle<WorldMapPopupView> me = self<WorldMapPopupView>();
    const auto pin = [me, index]() -> PinInfo& { return me->_prisonPin[static_cast<std::size_t>(index)]; };
    // The view's own opening animation first.
    while (me && me->_viewAnimator && me->_viewAnimator->controller() != nullptr &&
           me->_viewAnimator->current_state_info().normalized_time < ViewOpenedTime) {
        co_await engine::next_frame();
    }
    if (!me) co_return;

    engine::UiRect* map = _rectTrWorldView.get();
    engine::UiRect* box = _rectTrWorldTextBox.get();
    const engine::UiRect* pinRect = pin().rectTransform.get();
    const engine::Vector2 startPos = map ? map->anchored_position() : engine::Vector2{};
    // Moves the map against the scaled pin position so that the pin lands on the centre point. If
    // the factor were 2, a pin at (100, 50) would put the map at (-200, -100), and 100 * 2 - 200
    // is 0.
    const engine::Vector2 endPos = pinRect ? pinRect->anchored_position() * -ScaleFactor : engine::Vector2{};
    const engine::Vector3 scale = map ? map->game_object().transform().local_scale() : engine::Vector3::one();
    const engine::Vector2 startScale{scale.x, scale.y};
    const engine::Vector2 endScale{ScaleFactor, ScaleFactor};
    const engine::Vector2 startBox = box ? box->anchored_position() : engine::Vector2{};
    // The text box slides by its own height: one 200 high ends at y -200. Without a box the target
    // is never applied.
    const engine::Vector2 endBox{0.0f, box ? -box->rect().height : 0.0f};
    // Hidden during the zoom so that the pin first appears together with its unlock animation.
    SetActive(pin().PinGroup, false);

    engine::Routine zoomIn = Co_Zoom(me, true, startPos, endPos, startScale, endScale, startBox, endBox);
    co_await zoomIn;
    if (!me) co_return;

    co_await engine::wait_seconds(EFFECT_SWAP_WAIT_TIME);
    if (!me) co_return;
    if (engine::Animator* anim = pin().pinAnimator.get()) anim->set_bool(PinUnlock, true);
    SetActive(pin().PinGroup, true);
    // Keeps the loop below from reading the animator's state in the same step in which the bool
    // was set.
    co_await engine::end_of_frame();
    if (!me) co_return;

    bool sounded = false;
    while (me && pin().pinAnimator && pin().pinAnimator->controller() != nullptr) {
        const float time = pin().pinAnimator->current_state_info().normalized_time;
        if (time >= PinAnimationFinish) break;
        // The flag limits the sound to once, as the time stays past the middle for many frames.
        if (!sounded && time > PinAnimationMiddle) {
            sounded = true;
            Kavendro::Util::CallJournal::Record("WorldMapPopupView.UnlockSound");
            Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::UnlockSound);
        }
        co_await engine::next_frame();
    }
    if (!me) co_return;

    co_await engine::wait_seconds(EFFECT_SWAP_WAIT_TIME);
    if (!me) co_return;
    using Zuzeze::UI::DialogManager;
    // The pin index doubles as the dialog number, so the order of BasicDialog has to match the
    // order of the pins.
    const auto dialog = static_cast<DialogManager::BasicDialog>(index);
    // The first pin has no story text: nothing to wait for then.
    if (!DialogManager::DialogText(dialog).empty()) {
        DialogManager::ShowDialog(dialog);
        engine::Routine closed = Kavendro::Util::CoroutineUtil::WaitUntil([] { return DialogManager::IsDone(); });
        co_await closed;
        if (!me) co_return;
    }

    // Runs with the ends swapped, back to the position, scale and box place read before the zoom
    // in.
    engine::Routine zoomOut = Co_Zoom(me, false, endPos, startPos, endScale, startScale, endBox, startBox);
    co_await zoomOut;
    if (!me) co_return;

    if (!OnboardPlayed(index + 1)) PointOnboard(index);
    _coPinOpenEffect = {};
}

void WorldMapPopupView::SelectPin(int stage)
{
    Kavendro::Util::CallJournal::Record("WorldMapPopupView.SelectPin", std::to_string(stage));
    WorldMapManager::ShowWorldInfo(stage);
    const int index = stage - 1;
    // The range test guards only the animation trigger; the info panel has been asked for by then,
    // and the hint is hidden in either case.
    if (index >= 0 && index < static_cast<int>(_prisonPin.size())) {
        if (engine::Animator* anim = _prisonPin[static_cast<std::size_t>(index)].pinAnimator.get()) {
            anim->set_trigger(PinSelect);
        }
    }
    HideOnboard();
    Zuzeze::Data::UserData::WorldMapOnboard::SetPlayedWorldOnboard(stage, false);
}

bool WorldMapPopupView::IsOpen() const { return game_object().active_self(); }

// Takes a stage, not an index: stage 1 is the first pin, and stage 0 gives null. The pointer leads
// into _prisonPin and holds only until that vector is changed.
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
        for (auto& area : pin.nearbyArea) v(area);
        v(pin.pinAnimator);
        v(pin.pinButton);
        v(pin.baseGroundImage);
        v(pin.overlayGroundImage);
        v(pin.rtOnbord);
        v(pin.StageProgress);
        v(pin.RedDot);
        v(pin.rectTransform);
        v(pin.selectPinAnim);
    }
    v(_worldView);
    v(_rectTrWorldView);
    v(_rectTrWorldTextBox);
    v(_viewAnimator);
    v(BTN_Close);
}

}  // namespace Zuzeze::WorldMap
