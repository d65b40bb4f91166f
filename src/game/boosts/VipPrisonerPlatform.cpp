/*
 * Plays the VIP scene as a chain of routines and walk callbacks. Refresh starts SpawnRV, which
 * drives the car in, sets the two figures down and sends them walking; the escort's arrival
 * signals ready and starts the idle loop. Hide plays the way back through ReturnRv and
 * Co_ReturnRV, which ends in the pool. _coSpawner holds the arrival or the departure, whichever
 * runs, so both cannot move the car at once. The routines take a handle and test it after their
 * waits, because the pad may be gone by then.
 */
#include "game/boosts/VipPrisonerPlatform.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/world/NavAgent.h"
#include "framework/pool/EPool.h"
#include "framework/pool/IPoolBase.h"
#include "game/characters/kinds/SimpleMover.h"
#include "game/characters/looks/PrisonerAnimations.h"
#include "game/characters/states/PrisonerStateIdle.h"
#include "game/world/WorldManager.h"
#include "game/world/common/ELocation.h"
#include "game/world/util/CoroutineUtil.h"
#include "game/world/util/RandomResult.h"

namespace Zuzeze::RV {

namespace {

using Zuzeze::Common::ELocation;
using Zuzeze::Prisoner::SimpleMover;
using Zuzeze::Util::CoroutineUtil;
using DefaultAni = Zuzeze::Prisoner::PrisonerAnimations::DefaultAni;

// An empty handle gives a default vector, so a missing location still yields a position to work
// with.
engine::Vector3 PositionOf(const VipPrisonerPlatform::Transform& t)
{
    return t ? t->transform().position() : engine::Vector3{};
}

/// The corner of the L-shaped path from `from` to `to`: the first axis of
/// `turnAt` with the other two of `rest`.
engine::Vector3 Corner(engine::Vector3 turnAt, engine::Vector3 rest) { return {turnAt.x, rest.y, rest.z}; }

// Looks at z alone: with equal z the way runs along x and needs no corner.
bool Straight(engine::Vector3 a, engine::Vector3 b)
{
    return std::fabs(a.z - b.z) <= VipPrisonerPlatform::STRAIGHT_TOLERANCE;
}

void SetActive(const VipPrisonerPlatform::Transform& t, bool active)
{
    if (t) {
        t->set_active(active);
    }
}

void SetFigureActive(const engine::Handle<SimpleMover>& figure, bool active)
{
    if (SimpleMover* f = figure.get()) {
        f->game_object().set_active(active);
    }
}

void StopWalk(const engine::Handle<SimpleMover>& figure)
{
    if (SimpleMover* f = figure.get()) {
        f->StopMove();
    }
}

/// Sends the figure to `target` (walked only by the caller's Move).
void Aim(const engine::Handle<SimpleMover>& figure, const VipPrisonerPlatform::Transform& target)
{
    SimpleMover* f = figure.get();
    if (f == nullptr || f->GetFSM() == nullptr) {
        return;
    }
    f->GetFSM()->ChangeTarget(target, PositionOf(target));
}

float DrawIdle()
{
    return static_cast<float>(
        Zuzeze::Util::RandomResult::GetRandomValue_Array(Zuzeze::Prisoner::PrisonerStateIdle::IDLE_MOTION_RESULT));
}

}  // namespace

void VipPrisonerPlatform::Refresh()
{
    if (engine::Collider* trigger = _collider.get()) {
        trigger->set_enabled(true);
    }
    // Asked at each refresh, so a pad reused from its pool takes the locations the world gives
    // now.
    const Zuzeze::WorldManager& world = Zuzeze::WorldManager::Instance();
    _start = world.GetWorldLocation(ELocation::VipPrisonerCarStartPos);
    _stay = world.GetWorldLocation(ELocation::VipPrisonerCarStayPos);
    _stop = world.GetWorldLocation(ELocation::VipPrisonerCarEndPos);
    if (_onGetMoneyAmount) {
        static_cast<void>(_onGetMoneyAmount());
    }
    // A scene that still runs, arrival or departure, is left to finish; no second one is started
    // over it.
    if (!_coSpawner.running()) {
        _coSpawner = CoroutineUtil::CoroutineStart(SpawnRV(self<VipPrisonerPlatform>()));
    }
}

void VipPrisonerPlatform::FaceCar(engine::Vector3 target)
{
    if (!_car) {
        return;
    }
    engine::Vector3 to = target - _car->transform().position();
    // Height is dropped so that the car stays level when it turns.
    to.y = 0.0f;
    // A target at the car's own place gives no direction, so the heading is kept.
    if (to.sqr_magnitude() > 1e-6f) {
        _car->transform().look_at(_car->transform().position() + to);
    }
}

engine::Routine VipPrisonerPlatform::Co_Drive(engine::Handle<VipPrisonerPlatform> self, engine::Vector3 from,
                                              engine::Vector3 to)
{
    float elapsed = 0.0f;
    // Each leg lasts DRIVE_SECONDS whatever its length, so a longer leg is driven faster. The
    // frame that passes the end still runs with the clamped value 1, which puts the car on the
    // curve's last point.
    while (self && elapsed < DRIVE_SECONDS) {
        elapsed += engine::time::delta_time();
        const float t = self->_changeCurve.evaluate(std::clamp(elapsed / DRIVE_SECONDS, 0.0f, 1.0f));
        if (self->_car) {
            self->_car->transform().set_position(from + (to - from) * t);
        }
        co_await engine::next_frame();
    }
}

engine::Routine VipPrisonerPlatform::SpawnRV(engine::Handle<VipPrisonerPlatform> self)
{
    // The canvas and both figures stay hidden during the drive; they may be left over from an
    // earlier use of the pad.
    SetActive(self->_fillCanvas, false);
    SetFigureActive(self->_JailerModel, false);
    SetFigureActive(self->_vipModel, false);
    const engine::Vector3 start = PositionOf(self->_start);
    const engine::Vector3 stay = PositionOf(self->_stay);
    if (self->_car) {
        self->_car->transform().set_position(start);
    }
    if (Straight(start, stay)) {
        engine::Routine leg = Co_Drive(self, start, stay);
        co_await std::move(leg);
    } else {
        // Takes x from stay and the rest from start, so the car drives along x first and then
        // along z. From (0, 0, 0) to (10, 0, 5) the corner is (10, 0, 0).
        const engine::Vector3 corner = Corner(stay, start);
        self->FaceCar(corner);
        engine::Routine first = Co_Drive(self, start, corner);
        co_await std::move(first);
        if (!self) co_return;
        self->FaceCar(stay);
        engine::Routine second = Co_Drive(self, corner, stay);
        co_await std::move(second);
    }
    if (!self) co_return;

    const engine::Vector3 out = PositionOf(self->_spawnPos);
    const engine::Handle<SimpleMover> figures[] = {self->_vipModel, self->_JailerModel};
    for (const engine::Handle<SimpleMover>& figure : figures) {
        SimpleMover* f = figure.get();
        if (f == nullptr) {
            continue;
        }
        f->transform().set_position(out);
        f->game_object().set_active(true);
        const bool isVip = figure == self->_vipModel;
        // Spawn is given the car's start position, the VIP's one unit further along x, and not the
        // place to step out. Hence the position is set again afterwards and the agent, if there is
        // one, warped there too.
        f->Spawn(Zuzeze::Pool::EPool::Common_Prisoner, self->_start,
                 isVip ? start + engine::Vector3{1.0f, 0.0f, 0.0f} : start);
        f->transform().set_position(out);
        if (f->Agent()) {
            f->Agent()->warp(out);
        }
        // Sets the goal only; the walk begins with Move, after the wait below.
        Aim(figure, isVip ? self->_trVipEnd : self->_trJailerEnd);
    }
    const engine::TimedWait settle = engine::end_of_frame();
    co_await settle;
    if (!self) co_return;

    if (SimpleMover* vip = self->_vipModel.get()) {
        // No arrival callback for the VIP: the scene goes on when the escort arrives, wherever the
        // VIP is then.
        vip->Move({});
    }
    SimpleMover* escort = self->_JailerModel.get();
    // With no escort there is nobody whose arrival could be awaited, so it counts as arrived and
    // the ready signal still comes.
    if (escort == nullptr) {
        self->OnEscortArrived();
        co_return;
    }
    escort->Move([self] {
        if (VipPrisonerPlatform* pad = self.get()) {
            pad->OnEscortArrived();
        }
    });
}

void VipPrisonerPlatform::OnEscortArrived()
{
    // The signal the HUD icon waits for; a pad without a callback skips it.
    if (ReadyPlatform()) {
        ReadyPlatform()();
    }
    // The VIP may still be on its way and is stopped where it stands, before the idle motion
    // begins.
    StopWalk(_vipModel);
    SetActive(_fillCanvas, true);
    PlayVipRandomIdle();
}

void VipPrisonerPlatform::PlayVipRandomIdle()
{
    // Ends a loop already running, so that two never count on _idleCount together.
    StopVipRandomIdle();
    _coIdleLooper = CoroutineUtil::CoroutineStart(Co_PlayVipRandomIdle(self<VipPrisonerPlatform>()));
}

void VipPrisonerPlatform::StopVipRandomIdle()
{
    CoroutineUtil::CoroutineStop(_coIdleLooper);
    _coIdleLooper = {};
}

engine::Routine VipPrisonerPlatform::Co_PlayVipRandomIdle(engine::Handle<VipPrisonerPlatform> self)
{
    self->_idleCount = 0;
    if (SimpleMover* vip = self->_vipModel.get()) {
        vip->AnimatorController().AnimatorSetBool(DefaultAni::IS_ACTION_IDLE, true);
        vip->AnimatorController().SetAnimatorParam_Float(DefaultAni::IDLE_TYPE, DrawIdle());
    }
    while (self) {
        if (SimpleMover* vip = self->_vipModel.get()) {
            vip->PlayEffect();
        }
        const engine::TimedWait period = engine::wait_seconds(IDLE_PERIOD);
        co_await period;
        if (!self) co_return;
        ++self->_idleCount;
        // The effect plays every period, the motion is drawn anew only at multiples of
        // IDLE_REDRAW_PERIODS. The count is raised first, so were that 3, the new draws would come
        // after periods 3, 6 and 9.
        if (self->_idleCount % IDLE_REDRAW_PERIODS == 0) {
            if (SimpleMover* vip = self->_vipModel.get()) {
                vip->AnimatorController().SetAnimatorParam_Float(DefaultAni::IDLE_TYPE, DrawIdle());
            }
        }
    }
}

void VipPrisonerPlatform::Hide(bool isRewarded)
{
    StopVipRandomIdle();
    if (isRewarded) {
        // A rewarded VIP vanishes at once, and the escort goes back to the car alone.
        SetFigureActive(_vipModel, false);
    }
    // An arrival still under way must end first, or it would go on moving the car that ReturnRv is
    // about to send off.
    CoroutineUtil::CoroutineStop(_coSpawner);
    _coSpawner = {};
    if (engine::Collider* trigger = _collider.get()) {
        trigger->set_enabled(false);
    }
    MarkHidden();
    ReturnRv();
}

void VipPrisonerPlatform::ReturnRv()
{
    SetActive(_fillCanvas, false);
    StopVipRandomIdle();
    // An inactive pad has no scene to play out: everything is stopped and the pad goes back to its
    // pool at once.
    if (!game_object().active_in_hierarchy()) {
        AllCorutineStopAndReturn();
        StopWalk(_vipModel);
        StopWalk(_JailerModel);
        BackToPool();
        return;
    }
    if (SimpleMover* vip = _vipModel.get()) {
        // Ends the idle motion before the walk back to the car.
        vip->AnimatorController().AnimatorSetBool(DefaultAni::IS_ACTION_IDLE, false);
    }
    Aim(_vipModel, _spawnPos);
    Aim(_JailerModel, _spawnPos);
    const engine::Handle<VipPrisonerPlatform> self = this->self<VipPrisonerPlatform>();
    // Runs on the escort's arrival, perhaps much later, so it holds a handle and looks the pad up
    // again. The car does not wait for the VIP, which is stopped wherever it is.
    auto leave = [self] {
        VipPrisonerPlatform* pad = self.get();
        if (pad == nullptr) {
            return;
        }
        StopWalk(pad->_vipModel);
        pad->_coSpawner = CoroutineUtil::CoroutineStart(Co_ReturnRV(self));
    };
    if (SimpleMover* vip = _vipModel.get()) {
        vip->Move({});
    }
    SimpleMover* escort = _JailerModel.get();
    if (escort != nullptr && escort->game_object().active_in_hierarchy()) {
        escort->Move(std::move(leave));
    } else {
        // Nobody to wait for (the scene had not got out of the car yet).
        leave();
    }
}

engine::Routine VipPrisonerPlatform::Co_ReturnRV(engine::Handle<VipPrisonerPlatform> self)
{
    SetFigureActive(self->_JailerModel, false);
    SetFigureActive(self->_vipModel, false);
    const engine::TimedWait settle = engine::end_of_frame();
    co_await settle;
    if (!self) co_return;
    const engine::Vector3 stay = PositionOf(self->_stay);
    const engine::Vector3 stop = PositionOf(self->_stop);
    if (!Straight(stay, stop)) {
        // Here x comes from stay and the rest from stop, so the car leaves along z first. From
        // (10, 0, 5) to (20, 0, 0) the corner is (10, 0, 0).
        const engine::Vector3 corner = Corner(stay, stop);
        self->FaceCar(corner);
        engine::Routine first = Co_Drive(self, stay, corner);
        co_await std::move(first);
        if (!self) co_return;
        self->FaceCar(stop);
        engine::Routine second = Co_Drive(self, corner, stop);
        co_await std::move(second);
        if (!self) co_return;
    }
    self->FaceCar(stop);
    // On a straight way this is the whole drive from stay. After a corner the car has already been
    // driven to stop, so the last leg holds it there for another DRIVE_SECONDS before the pad goes
    // back.
    const engine::Vector3 from = self->_car ? self->_car->transform().position() : stay;
    engine::Routine last = Co_Drive(self, from, stop);
    co_await std::move(last);
    if (!self) co_return;
    // Cleared before the pad returns: this routine is still running, and Refresh starts no scene
    // while the handle says so.
    self->_coSpawner = {};
    self->BackToPool();
}

// Cuts the scene off with no walk back and no drive, unlike Hide.
void VipPrisonerPlatform::ForceHide()
{
    StopVipRandomIdle();
    CoroutineUtil::CoroutineStop(_coSpawner);
    _coSpawner = {};
    // Still counted as shown: the controller's own hide, which follows at
    // the stage switch, must find it so, or it would keep the spot as up.
    if (game_object().active_self()) {
        // A pad that belongs to no pool is just switched off.
        if (Kavendro::Util::IPoolBase* pool = OwnPool()) {
            pool->Return(this);
        } else {
            game_object().set_active(false);
        }
    }
}

void VipPrisonerPlatform::AllCorutineStopAndReturn()
{
    CoroutineUtil::CoroutineStop(_coSpawner);
    _coSpawner = {};
    StopVipRandomIdle();
}

void VipPrisonerPlatform::BackToPool()
{
    // Marked even when the pad is already inactive and the return below is skipped.
    MarkHidden();
    // Once: a pad already in its pool stays there.
    if (!game_object().active_self()) {
        return;
    }
    if (Kavendro::Util::IPoolBase* pool = OwnPool()) {
        pool->Return(this);
    } else {
        game_object().set_active(false);
    }
}

void VipPrisonerPlatform::visit_refs(engine::RefVisitor& v)
{
    // The base's references go first, then this class's own. The routine handles are not among
    // them.
    PlatformBase::visit_refs(v);
    v(_tmpAmount);
    v(_collider);
    for (auto& box : _rvMoneyBoxs) {
        v(box);
    }
    v(_car);
    v(_spawnPos);
    v(_vipModel);
    v(_JailerModel);
    v(_trVipEnd);
    v(_trJailerEnd);
    v(_fillCanvas);
    v(_start);
    v(_stay);
    v(_stop);
}

}  // namespace Zuzeze::RV
