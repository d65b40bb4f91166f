/*
 * Runs the timed cleaning of one pooled mess. Entering starts a routine that adds frame time to a
 * progress value from 0 to 1 and mirrors it on the gauge; leaving stops the routine, and the next
 * entry starts from zero. At full progress the routine ends the character's cleaning, runs the
 * done action through ReturnPool, hands the object to the pool and shows the effect. ReturnPool
 * uses up the done action, so each use of the mess needs a new Init.
 */
#include "game/facilities/PoopItem.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "framework/pool/EPool.h"
#include "framework/pool/PoolManager.h"
#include "game/world/character/CharacterBase.h"
#include "game/world/character/CharacterColliderData.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/fx/VFXManager.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::Toilet {

namespace {
using Zuzeze::Character::CharacterBase;
}  // namespace

void PoopItem::Init(DoneAction done) { _doneCallback = std::move(done); }

void PoopItem::OnStart()
{
    _curTime = 0.0f;
    ShowGauge();
}

void PoopItem::EnterEvent()
{
    // A second entry during a cleaning keeps the running routine and its progress.
    if (_coFill.running()) return;
    _curTime = 0.0f;
    // The cleaning belongs to the stage, not to the mess: a mess handed back
    // mid-way stops it through ExitEvent or its own check.
    _coFill = Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_Fill());
}

void PoopItem::ExitEvent()
{
    StopCleaningAnimation();
    if (_coFill.running()) Zuzeze::Util::CoroutineUtil::CoroutineStop(_coFill);
    _coFill = {};
}

engine::Routine PoopItem::Co_Fill()
{
    // The mess may be gone after a wait, so the routine goes through a handle and tests it each
    // time it resumes.
    const engine::Handle<PoopItem> self = this->self<PoopItem>();
    // Held by value, so the end of the routine asks for the character that started it even if
    // TargetCollider has changed.
    const engine::Handle<engine::Collider> entered = TargetCollider;
    co_await engine::next_frame();
    if (!self) co_return;
    if (const engine::Handle<CharacterBase> who = CharacterColliderData::GetCharacter(entered)) {
        if (who->CharacterType() == CharacterBase::ECharacterType::Cleaner) {
            who->AnimationOnTrigger(true, {});
        } else if (who->CharacterType() == CharacterBase::ECharacterType::Player) {
            if (auto warden = who->self<Zuzeze::Playable::PlayableCharacter>()) warden->AnimationOnTriggerAtCleaning(true);
        }
    }
    while (self && self->game_object().active_in_hierarchy() && self->_curTime < 1.0f) {
        self->ShowGauge();
        // With a duration of 2 s, a frame of 0.1 s adds 0.05. The cap keeps the gauge from growing
        // past full width on a long last frame.
        self->_curTime = std::min(1.0f, self->_curTime + engine::time::delta_time() / Fill_DURATION);
        co_await engine::next_frame();
    }
    // The loop also ends when the mess is hidden halfway; that must not count as cleaned.
    if (!self || !self->game_object().active_in_hierarchy()) co_return;
    self->ShowGauge();
    if (const engine::Handle<CharacterBase> who = CharacterColliderData::GetCharacter(entered)) {
        if (who->CharacterType() == CharacterBase::ECharacterType::Cleaner) who->ClearEventPrisoner();
    }
    self->StopCleaningAnimation();
    // Cleared before the pool calls, so an ExitEvent raised by hiding the object finds no routine
    // to stop.
    self->_coFill = {};
    // Read before the mess goes back, while it still has its place.
    const engine::Vector3 at = self->transform().position() + engine::Vector3{0.0f, 1.0f, 0.0f};
    self->ReturnPool();
    Zuzeze::Pool::PoolManager::ReturnObject(Zuzeze::Pool::EPool::PrisonerPoop, self->game_object_handle());
    Zuzeze::FX::VFXManager::Show(Zuzeze::FX::EParticle::FX_Clean, at);
}

void PoopItem::ReturnPool()
{
    if (_doneCallback) {
        // The action is moved out and the member emptied before the call, so it runs once even if
        // it leads back into ReturnPool.
        const DoneAction done = std::move(_doneCallback);
        _doneCallback = {};
        done(game_object_handle());
    }
    _curTime = 0.0f;
    ShowGauge();
    transform().set_local_scale({1.0f, 1.0f, 1.0f});
    transform().set_rotation(engine::Quaternion::identity());
    game_object().set_active(false);
}

void PoopItem::ShowGauge() const
{
    if (!_imgFill) return;
    _imgFill->transform().set_local_scale({std::max(_curTime, 0.0f), 1.0f, 1.0f});
}

void PoopItem::StopCleaningAnimation() const
{
    if (const engine::Handle<CharacterBase> who = CharacterColliderData::GetCharacter(TargetCollider)) {
        if (auto warden = who->self<Zuzeze::Playable::PlayableCharacter>()) warden->AnimationOnTriggerAtCleaning(false);
    }
}

void PoopItem::visit_refs(engine::RefVisitor& v)
{
    TriggerBase::visit_refs(v);
    v(_imgFill);
}

}  // namespace Zuzeze::Toilet
