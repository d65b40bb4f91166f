/*
 * Holds a purchase place back until the player's level reaches _targetLevel, then opens it. Regist
 * stores the platform and the first-show action, subscribes to level changes and checks the
 * current level; later levels arrive through Refresh. Below the target both paths only update the
 * lock sign. At or above it they open the place if this object is active, directly or at the end
 * of a camera move, and otherwise keep the level in _saveLevel for on_start. A _saveLevel of 0
 * means that no opening is waiting.
 */
#include "game/progression/PrograssSubscriber.h"

#include <string>

#include "engine/compat/Format.h"
#include "framework/util/CallJournal.h"
#include "game/progression/PlayablePrograssController.h"
#include "game/ui/Navigator.h"
#include "game/world/WorldManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/camera/Tracker.h"
#include "game/world/platform/BuildingPlatform.h"
#include "game/world/purchase/PurchasePlaceBase.h"
#include "game/world/sequence/IUnlockSequence.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::Progress {

namespace {

using Zuzeze::UI::Navigation::ENaviType;
using Zuzeze::UI::Navigation::Navigator;
using STATUS = Zuzeze::Building::BuildingPlatform::STATUS;

}  // namespace

// --- registration ---------------------------------------------------------------------

void PrograssSubscriber::Regist(Action show, Zuzeze::Building::BuildingPlatform& platform)
{
    Kavendro::Util::CallJournal::Record("PrograssSubscriber.Regist",
                                        std::to_string(platform.ID()) + ", " + std::to_string(_targetLevel));
    if (_levelText) _levelText->text = engine::compat::format(LEVEL_FORMAT, _targetLevel);
    _saveCallback = std::move(show);
    _buildingPlatform = platform.self<Zuzeze::Building::BuildingPlatform>();
    FindPurchasePlace();
    RegistNavigator();
    Subscribe();
    // Comes after the steps above because it may open the place at once, which needs the platform,
    // the place and the callback to be set.
    RegistCheck(PlayablePrograssController::GetCurLevel());
    _isRegidit = true;
}

void PrograssSubscriber::Subscribe()
{
    // Dropping the earlier token keeps a second Regist from leaving two listeners behind.
    if (_levelToken) PlayablePrograssController::UpdateLevelEvent().remove(_levelToken);
    const engine::Handle<PrograssSubscriber> me = self<PrograssSubscriber>();
    _levelToken = PlayablePrograssController::UpdateLevelEvent().add([me](int level) {
        if (me) me->Refresh(level);
    });
}

void PrograssSubscriber::FindPurchasePlace()
{
    _unlockPlace = _buildingPlatform ? _buildingPlatform->TR_PurchasePlace() : engine::Handle<engine::GameObject>{};
}

Zuzeze::Purchase::PurchasePlaceBase* PrograssSubscriber::PurchasePlace() const
{
    return _buildingPlatform ? _buildingPlatform->PurchasePlace() : nullptr;
}

bool PrograssSubscriber::IsOpenForSale() const
{
    if (!_buildingPlatform) return false;
    const STATUS status = _buildingPlatform->GetPlatformStatus();
    return status == STATUS::OpenedPurchase || status == STATUS::OpenedBoth;
}

// The check made at registration. Unlike Refresh it requires the place to be open for sale
// already, and it skips the camera move when the tracker reports that it is busy.
void PrograssSubscriber::RegistCheck(int level)
{
    if (level < _targetLevel) {
        VisiblePlace(level);
        return;
    }
    if (!IsOpenForSale()) return;
    if (!IsActive()) {
        // Opened when the object first becomes active (on_start).
        if (_saveCallback) _saveCallback();
        // on_start finds this level and opens the place. The action has just run, so it is cleared
        // to keep that later opening from running it again.
        _saveLevel = level;
        _saveCallback = {};
        return;
    }
    if (_saveCallback) _saveCallback();
    if (!_isTracking || _saveLevel > _targetLevel || Zuzeze::Common::Tracker::IsTacking()) {
        OpenPlace();
        return;
    }
    const engine::Handle<PrograssSubscriber> me = self<PrograssSubscriber>();
    const engine::Handle<engine::GameObject> signParent =
        _lockSign && _lockSign->parent() != nullptr ? _lockSign->parent()->handle() : game_object_handle();
    // The opening waits for the camera's callback. The subscriber may be destroyed before then, so
    // the callback holds a handle and tests it.
    Zuzeze::CameraController::ChangeTarget(signParent, CAMERA_START_DELAY, 0.0f, [me] {
        if (me) me->OpeningEffect();
    }, false);
}

// --- the level --------------------------------------------------------------------------

void PrograssSubscriber::Refresh() { Refresh(PlayablePrograssController::GetCurLevel()); }

void PrograssSubscriber::Refresh(int level)
{
    if (level < _targetLevel) {
        VisiblePlace(level);
        return;
    }
    if (!_buildingPlatform) return;
    // A place not yet for sale may still go on when the unlock sequence has an entry for the
    // platform's next level: at platform level 2, level 3 is looked up. A Group_ID of -1 means
    // there is none; the subscription then stays, so the next level change tries again.
    if (!IsOpenForSale()) {
        const Zuzeze::IUnlockSequence* sequencer = Zuzeze::WorldManager::Instance().UnlockSequencer();
        if (sequencer == nullptr) return;
        const int next = _buildingPlatform->GetPlatformLevel() + 1;
        if (sequencer->GetOnboardInfo(_buildingPlatform->ID(), next).Group_ID == -1) return;
    }
    if (IsActive()) {
        TrackedOpening();
        return;
    }
    if (_saveCallback) _saveCallback();
    // Each further level reached while inactive overwrites this. With target 5, reaching 5 and
    // then 6 leaves 6, and on_start then opens without the camera move.
    _saveLevel = level;
    _saveCallback = {};
}

// Once the level is reached the sign is left as it is; only a level below the target updates it.
bool PrograssSubscriber::IsReachLevel(int level)
{
    if (level >= _targetLevel) return true;
    VisiblePlace(level);
    return false;
}

void PrograssSubscriber::VisiblePlace(int level)
{
    // With target 10, level 4 is 6 levels away and hides the sign, while level 5 is 5 away and
    // shows it.
    if (_targetLevel - level > VISIBLE_LEVEL) {
        Hide();
        return;
    }
    if (_lockSign && _unlockPlace) {
        const engine::Vector3 at = _unlockPlace->transform().position();
        const engine::Vector3 was = _lockSign->transform().position();
        // Only x and z follow the place; the sign keeps its own height.
        _lockSign->transform().set_position({at.x, was.y, at.z});
    }
    Show();
}

// --- opening ------------------------------------------------------------------------------

void PrograssSubscriber::TrackedOpening()
{
    if (_saveCallback) _saveCallback();
    // With target 5, a _saveLevel of 0 (nothing remembered) or 5 allows the camera move, while 6
    // opens the place at once.
    if (_isTracking && _targetLevel >= _saveLevel) {
        const engine::Handle<PrograssSubscriber> me = self<PrograssSubscriber>();
        const engine::Handle<engine::GameObject> sign = _lockSign ? _lockSign : game_object_handle();
        Zuzeze::CameraController::ChangeTarget(sign, CAMERA_START_DELAY, 0.0f, [me] {
            if (!me) return;
            me->OpeningEffect();
            me->ReleaseSubscriber();
        }, false);
        return;
    }
    // The order matters: OpenPlace joins the compass, and ReleaseSubscriber leaves it again.
    // Reversed, the finished lock would remain a compass target. The camera callback above keeps
    // the same order.
    OpenPlace();
    ReleaseSubscriber();
}

void PrograssSubscriber::OpeningEffect()
{
    // Scaled to zero before OpenPlace activates it, so the place does not flash at full size
    // before it grows over 0.25 s.
    if (_unlockPlace) _unlockPlace->transform().set_local_scale({0.0f, 0.0f, 0.0f});
    OpenPlace();
    if (_unlockPlace) {
        Zuzeze::Util::Tween::Scale(_unlockPlace, {1.0f, 1.0f, 1.0f}, OPEN_SCALE_TIME, Zuzeze::Util::Tween::ECurveType::Linear);
    }
}

void PrograssSubscriber::OpenPlace()
{
    Hide();
    if (!_buildingPlatform) return;
    _buildingPlatform->PurchasePlaceRegistOnboard(_isTracking);
    if (Zuzeze::Purchase::PurchasePlaceBase* place = PurchasePlace()) place->SetActivePurchase(true);
    RegistNavigator();
}

// Ends the lock's work: no callback, remembered level, listener, sign or compass entry remains.
void PrograssSubscriber::ReleaseSubscriber()
{
    _saveCallback = {};
    _saveLevel = 0;
    if (_levelToken) PlayablePrograssController::UpdateLevelEvent().remove(_levelToken);
    _levelToken = {};
    Hide();
    UnregistNavigator();
}

// --- sign and compass ----------------------------------------------------------------------

void PrograssSubscriber::Show()
{
    if (_lockSign) _lockSign->set_active(true);
}

void PrograssSubscriber::Hide()
{
    if (_lockSign) _lockSign->set_active(false);
}

// May run repeatedly, as it does when a disable is followed by a destroy: the token is emptied and
// _inCompass is cleared, so a second call changes nothing.
void PrograssSubscriber::UnRegistRefresh()
{
    if (_levelToken) PlayablePrograssController::UpdateLevelEvent().remove(_levelToken);
    _levelToken = {};
    UnregistNavigator();
}

void PrograssSubscriber::RegistNavigator()
{
    Navigator::RegistNavigator(ENaviType::LockPurchasePlace, this);
    _inCompass = true;
}

void PrograssSubscriber::UnregistNavigator()
{
    if (!_inCompass) return;
    Navigator::UnregistNavigator(ENaviType::LockPurchasePlace, this);
    _inCompass = false;
}

// The inactive test comes first and overrides every weight type. A missing purchase place weighs 0
// for Cost, as does any type not listed here.
float PrograssSubscriber::GetNaviWeight(EWeightType weightType) const
{
    if (!IsActive()) return INACTIVE_WEIGHT;
    switch (weightType) {
    case EWeightType::Cost: {
        const Zuzeze::Purchase::PurchasePlaceBase* place = PurchasePlace();
        return place != nullptr ? static_cast<float>(place->TotalResource()) : 0.0f;
    }
    case EWeightType::Level: return static_cast<float>(_targetLevel);
    default: return 0.0f;
    }
}

// The compass is given the place itself, not the lock sign; the handle is empty while no platform
// is set.
engine::Handle<engine::GameObject> PrograssSubscriber::GetWorldPosition() const { return _unlockPlace; }

// --- lifecycle ------------------------------------------------------------------------------

void PrograssSubscriber::on_start()
{
    // Only a level remembered while the object was inactive leads to an opening here. The place is
    // looked up again first, since OpeningEffect scales it.
    if (_saveLevel <= 0) return;
    FindPurchasePlace();
    TrackedOpening();
}

void PrograssSubscriber::on_disable() { UnRegistRefresh(); }

void PrograssSubscriber::on_destroy() { UnRegistRefresh(); }

void PrograssSubscriber::visit_refs(engine::RefVisitor& v)
{
    BehaviourBase::visit_refs(v);
    v(_lockSign);
    v(_levelText);
    v(_buildingPlatform);
    v(_unlockPlace);
}

}  // namespace Zuzeze::Progress
