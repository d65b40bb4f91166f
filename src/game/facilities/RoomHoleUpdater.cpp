/*
 * Turns countdown steps into the look of a cell's hole and runs its timed repair. SetHoleUpdate
 * sets gauge, cylinder and model from the step, while SetBubbleCanvas stores the completion that
 * makes a repair possible. EnterEvent starts the fill with a copy of that completion, and
 * ExitEvent stops it if the same warden leaves. _repairer marks a running repair, and
 * EndRepairLook shows the warden again before clearing that handle.
 */
#include "game/facilities/RoomHoleUpdater.h"

#include <string>
#include <utility>

#include "data/save/UserData.h"
#include "engine/GameObject.h"
#include "framework/util/CallJournal.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/characters/looks/BubbleCanvas.h"
#include "game/progression/PlayablePrograssController.h"
#include "game/world/ResourceHelper.h"
#include "game/world/character/CharacterBase.h"
#include "game/world/character/CharacterColliderData.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/fx/VFXManager.h"

namespace Zuzeze::Room {

namespace {

using Kavendro::Statics::ECharacterType;

bool IsWarden(const engine::Handle<Zuzeze::Character::CharacterBase>& character)
{
    return character && character->CharacterType() == ECharacterType::Player;
}

void SetActive(const RoomHoleUpdater::Transform& obj, bool isActive)
{
    if (obj) obj->set_active(isActive);
}

}  // namespace

// Shrinks linearly with the step: 30 gives 140, 15 gives 140 - 15 * 140 / 30 = 70, and 0 gives 0.
// Nothing is clamped, so a step above 30 gives more than the base length.
float RoomHoleUpdater::GaugeWidth(int step)
{
    return GAUGE_BASE_LENGTH - (BREAK_BASE_TIME - static_cast<float>(step)) * GAUGE_BASE_LENGTH / BREAK_BASE_TIME;
}

// The bounds are exclusive: 21 gives 0, 20 and 11 give 1, 10 gives 2.
int RoomHoleUpdater::HoleModelIndex(int step)
{
    if (step > 20) return 0;
    if (step > 10) return 1;
    return 2;
}

void RoomHoleUpdater::Init()
{
    Kavendro::Util::CallJournal::Record("RoomHoleUpdater.Init", name());
    // Runs while _repairer is still set, so a warden hidden by a running repair is shown again.
    EndRepairLook();
    _step = -1;
    _bubbleCallback = {};
    if (_bubbleCanvas) _bubbleCanvas->Hide();
    game_object().set_active(false);
    if (!_trCylinder) return;
    _trCylinder->set_active(false);
    if (_exitAnimator) {
        _exitAnimator->game_object().set_active(false);
        _exitAnimator->set_enabled(false);
    }
    if (_holeCanvas) _holeCanvas->transform().set_local_euler_angles(HOLE_DEFAULT_ROTATION);
    if (_fillCanvas) _fillCanvas->transform().set_local_euler_angles(GAUGE_DEFAULT_ROTATION);
}

void RoomHoleUpdater::SetHoleUpdate(int step)
{
    Kavendro::Util::CallJournal::Record("RoomHoleUpdater.SetHoleUpdate", std::to_string(step));
    _step = step;
    SetActive(_trCylinder, false);
    if (step < 0) {
        // The hole closes: a repair still under way ends with the warden back.
        EndRepairLook();
        _bubbleCallback = {};
        if (_bubbleCanvas) _bubbleCanvas->Hide();
        game_object().set_active(false);
        return;
    }
    game_object().set_active(true);
    if (_exitAnimator) _exitAnimator->game_object().set_active(true);
    if (_fillGauge) _fillGauge->set_size_with_current_anchors(engine::UiRect::Axis::Horizontal, GaugeWidth(step));
    // Clears the model of the previous step, so that crossing a bound, such as 11 to 10, leaves
    // one model visible.
    for (const Transform& model : _breakerHole) SetActive(model, false);
    if (_trCylinder) {
        _trCylinder->set_active(true);
        // Step 20 gives scale 1.0 and step 10 gives 0.5.
        const float scale = static_cast<float>(step) * HOLE_BASE_SIZE;
        _trCylinder->transform().set_local_scale({scale, scale, scale});
    }
    const auto index = static_cast<std::size_t>(HoleModelIndex(step));
    if (index < _breakerHole.size()) SetActive(_breakerHole[index], true);
}

void RoomHoleUpdater::SetBubbleCanvas(Action callback)
{
    Kavendro::Util::CallJournal::Record("RoomHoleUpdater.SetBubbleCanvas", name());
    if (!callback) {
        EndRepairLook();
        _bubbleCallback = {};
        if (_bubbleCanvas) _bubbleCanvas->Hide();
        return;
    }
    // A handle instead of a raw this lets the completion test whether the view is still there
    // after the action has run.
    const engine::Handle<RoomHoleUpdater> me = self<RoomHoleUpdater>();
    _bubbleCallback = [me, eventAction = std::move(callback)] {
        eventAction();
        if (me) me->OnRepairComplete();
    };
    if (_bubbleCanvas) {
        _bubbleCanvas->game_object().set_active(true);
        _bubbleCanvas->Show(Zuzeze::ResourceHelper::PrisonerIcon::GetRoomFixSprite());
    }
    SetActive(_fillCanvas, false);
}

void RoomHoleUpdater::EnterEvent()
{
    characterBase = Zuzeze::CharacterColliderData::GetCharacter(TargetCollider);
    if (!IsWarden(characterBase) || _repairer) return;
    // An offer and a visible bubble are both needed; without them the visit changes nothing but
    // characterBase.
    if (!_bubbleCallback || !_bubbleCanvas || !_bubbleCanvas->game_object().active_in_hierarchy()) return;
    _repairer = characterBase;
    SetActive(_trCylinder, false);
    // The fill keeps its own copy: the event's action may withdraw the offer.
    Action completion = _bubbleCallback;
    _bubbleCanvas->StartFillGague(FILL_TIME, std::move(completion));
    SetActive(_playerDummy, true);
    _repairer->Visible(false);
    // Ends an earlier loop before _dust is overwritten, since StopDust reaches the loop through
    // that handle.
    StopDust();
    if (_holeCanvas) {
        _dust = Zuzeze::FX::VFXManager::ShowLoop(Zuzeze::FX::EParticle::FX_Alert_Fix_Dust,
                                                 _holeCanvas->transform().position() + DUST_OFFSET, _holeCanvas, true);
    }
}

// Records who leaves before the base handles the exit, because ExitEvent compares _leaving with
// _repairer.
void RoomHoleUpdater::on_trigger_exit(engine::Collider& other)
{
    if (!Counts(other)) return;
    _leaving = Zuzeze::CharacterColliderData::GetCharacter(other);
    TriggerBase::on_trigger_exit(other);
}

// Leaves _bubbleCallback in place, so the warden can come back and start a new fill.
void RoomHoleUpdater::ExitEvent()
{
    // Only the repairing warden's leaving stops the repair.
    if (!_repairer || _leaving != _repairer) return;
    if (_bubbleCanvas) _bubbleCanvas->StopFillGauge();
    EndRepairLook();
}

void RoomHoleUpdater::OnRepairComplete()
{
    // Copied before EndRepairLook empties _repairer. If the event's action has already closed the
    // hole or withdrawn the offer, _repairer is empty here and the last character to enter is
    // used.
    const engine::Handle<Zuzeze::Character::CharacterBase> repairer = _repairer ? _repairer : characterBase;
    EndRepairLook();
    if (repairer) repairer->Visible(true);
    Zuzeze::FX::VFXManager::Show(Zuzeze::FX::EParticle::FX_Sparkle_Open, transform().position());
    // The offer is spent: a second visit of the warden repairs nothing.
    _bubbleCallback = {};
    Zuzeze::Analytics::AnalyticsHelper::SendBlockerEventFail(
        Zuzeze::Data::UserData::Stage(), Zuzeze::Progress::PlayablePrograssController::GetCurLevel(), 2);
}

// With no repair running it still hides the dummy and stops the dust, so Init and SetHoleUpdate
// call it without checking.
void RoomHoleUpdater::EndRepairLook()
{
    SetActive(_playerDummy, false);
    StopDust();
    if (_repairer) _repairer->Visible(true);
    _repairer = {};
}

void RoomHoleUpdater::StopDust()
{
    if (_dust) _dust->stop();
    _dust = {};
}

void RoomHoleUpdater::visit_refs(engine::RefVisitor& v)
{
    TriggerBase::visit_refs(v);
    for (Transform& model : _breakerHole) v(model);
    v(_holeCanvas);
    v(_fillCanvas);
    v(_fillGauge);
    v(_trCylinder);
    v(_bubbleCanvas);
    v(_exitAnimator);
    v(_playerDummy);
    v(_dust);
    v(characterBase);
    v(_repairer);
    v(_leaving);
}

// Keeps the dummy's present mesh when there is no warden or renderer to copy from.
void HoleFixEffect::on_enable()
{
    const auto warden = Zuzeze::Playable::PlayableCharacter::Current();
    if (!_mesh || !warden || !warden->SkinnedMeshRenderer()) return;
    _mesh->shared_mesh = warden->SkinnedMeshRenderer()->shared_mesh;
}

}  // namespace Zuzeze::Room
