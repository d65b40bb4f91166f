/*
 * Sets up and runs the opening of the stage. Init takes over the scene's parts, then either shows
 * the normal background and returns or prepares the cinematic and starts AnimationStart through
 * OpenStage. The routine and the director's stop handler share isDone, which ends the wait for the
 * timeline. Both hold a handle to the controller and test it, because either may run after the
 * controller is gone.
 */
#include "game/world/opening/OpeningFlowController.h"

#include "data/ExtensionMethod.h"
#include "data/RemoteConfig.h"
#include "data/save/UserData.h"
#include "engine/world/Camera.h"
#include "framework/CollectionExtensions.h"
#include "framework/util/CallJournal.h"
#include "framework/util/CoroutineUtil.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/progression/PlayablePrograssController.h"
#include "game/ui/DialogManager.h"
#include "game/ui/UIManager.h"
#include "game/world/WorldManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/common/ELocation.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::Opening {

namespace {

// Empty handles are skipped, so a stage or scene that leaves out one of the parts still runs
// through the opening.
void SetActive(const engine::Handle<engine::GameObject>& obj, bool active)
{
    if (obj) {
        obj->set_active(active);
    }
}

void SetMainCameraActive(bool active)
{
    if (const engine::Handle<engine::Camera> camera = Zuzeze::CameraController::MainCam()) {
        camera->game_object().set_active(active);
    }
}

void SetActiveRtfFull(bool active)
{
    if (Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance()) {
        hud->SetActiveRtfFull(active);
    }
}

void FollowOpeningStart()
{
    Zuzeze::CameraController::SetTarkcer(
        Zuzeze::WorldManager::Instance().GetWorldLocation(Zuzeze::Common::ELocation::OpeningStartPos));
}

}  // namespace

// Everything is first put into a neutral state, with both backgrounds off and the warden held, and
// only then is the branch chosen. This matters because Init runs again at later world builds and
// finds what the previous run left.
void OpeningFlowController::Init(const Zuzeze::Common::OpeningFlowHelper& helper)
{
    Kavendro::Util::CallJournal::Record("OpeningFlowController.Init");
    using Zuzeze::Data::UserData;
    // 1, 2.
    _openNarrative = Kavendro::Util::CollectionExtensions::BoolValue(
        Kavendro::Statics::ExtensionMethod::RemoteConfigAsString(Kavendro::Statics::RemoteConfig::OP_NT_AB), false);
    _playableDirector = helper._playableDirector;
    _directorCamera = helper._directorCamera;
    _backgroundDirector = helper._backgroundDirector;
    _actors = helper._actors;
    _isInited = true;
    // 3.
    SetActive(_backgroundOrigin, false);
    SetActive(_backgroundDirector, false);
    // At the first start the warden is made after the build; the opening
    // routine holds it again then.
    const auto warden = Zuzeze::Playable::PlayableCharacter::Current();
    if (warden) {
        warden->EnableMovement(false);
    }
    // 4, 5.
    if (UserData::OnBoard::IsFirstCounterOnBoard()) {
        if (_playableDirector) {
            _playableDirector->game_object().set_active(false);
        }
        SetActive(_backgroundOrigin, true);
        if (warden) {
            warden->EnableMovement(true);
        }
        // The counter is already bought: no stop handler is added and no routine starts.
        return;
    }
    SetActive(_backgroundDirector, true);
    SetMainCameraActive(false);
    SetActiveRtfFull(false);
    for (const auto& guard : _decoGuards) {
        if (guard) {
            guard->game_object().set_active(false);
        }
    }
    for (const auto& obj : _openingObject) {
        SetActive(obj, false);
    }
    // Cleared before the routine starts; a value left from an earlier run would end the wait for
    // the timeline at once.
    isDone = false;
    if (_playableDirector) {
        if (_stoppedToken) {
            // Without this, a second Init would leave two handlers on the same director.
            _playableDirector->stopped.remove(_stoppedToken);
        }
        const engine::Handle<OpeningFlowController> me = self<OpeningFlowController>();
        _stoppedToken = _playableDirector->stopped.add([me](engine::TimelineDirector&) {
            if (me) {
                me->isDone = true;
            }
        });
    }
    OpenStage();
}

void OpeningFlowController::OpenStage()
{
    // Stopping the earlier routine first keeps two openings from showing the pieces and the dialog
    // at the same time.
    Zuzeze::Util::CoroutineUtil::CoroutineStop(_coOpening);
    _coOpening = Zuzeze::Util::CoroutineUtil::CoroutineStart(AnimationStart());
}

// Only the first two entries are used: index 0 gets the left trigger and index 1 the right one. An
// empty first entry does not move the second to the left side.
void OpeningFlowController::PlayDecoGuard()
{
    for (std::size_t k = 0; k < _decoGuards.size() && k < 2; ++k) {
        engine::Animator* guard = _decoGuards[k].get();
        if (guard == nullptr) {
            continue;
        }
        guard->game_object().set_active(true);
        guard->set_trigger(k == 0 ? LEFT_START : RIGHT_START);
        guard->transform().set_local_scale(engine::Vector3::zero());
    }
}

void OpeningFlowController::FreeWarden() const
{
    if (const auto warden = Zuzeze::Playable::PlayableCharacter::Current()) {
        warden->EnableMovement(true);
    }
}

// Every wait is followed by a test of the handle before a member is touched, since the controller
// can be destroyed while the routine is suspended. New waits need the same test. The awaited
// routines are held in locals, so they live in this routine's frame while it is suspended.
engine::Routine OpeningFlowController::AnimationStart()
{
    using Zuzeze::Progress::PlayablePrograssController;
    const engine::Handle<OpeningFlowController> me = self<OpeningFlowController>();
    // 1.
    co_await engine::end_of_frame();
    if (!me) co_return;
    // 2.
    if (_openNarrative && _playableDirector) {
        if (const auto warden = Zuzeze::Playable::PlayableCharacter::Current()) {
            warden->EnableMovement(false);
        }
        PlayablePrograssController::SetActiveView(false);
        Zuzeze::CameraController::SetTarkcer(_directorCamera);
        const engine::Handle<engine::TimelineDirector> director = _playableDirector;
        director->game_object().set_active(true);
        director->play();
        engine::Routine timeline = Kavendro::Util::CoroutineUtil::WaitUntil([me, director] {
            // Ends on the stop event, near the end of the timeline, or when either object is gone.
            // With a duration of 20 seconds the wait is over once the time passes 19.
            return !me || !director || me->isDone || director->time() > director->duration * TimelineSkipPercent;
        });
        co_await timeline;
        if (!me) co_return;
        // The director's camera goes off before the main one comes on, and the tracker, set to the
        // director's camera above, moves to the opening start position.
        SetActive(_directorCamera, false);
        SetMainCameraActive(true);
        FollowOpeningStart();
    } else {
        if (_playableDirector) {
            _playableDirector->game_object().set_active(false);
        }
        SetActive(_backgroundOrigin, true);
        FreeWarden();
        SetMainCameraActive(true);
        FollowOpeningStart();
    }
    // 3.
    for (std::size_t i = 0; i < _openingObject.size(); ++i) {
        SetActive(_openingObject[i], true);
        // The index starts at 0, so the fifth piece, i = 4, brings on the guards. With fewer than
        // five pieces they are not started here. Each piece is followed by a wait of 0.1 seconds,
        // so eight pieces take about 0.8 seconds.
        if (static_cast<int>(i) + 1 == DecoGuardStartObjectIndex) {
            PlayDecoGuard();
        }
        engine::Routine wait = Kavendro::Util::CoroutineUtil::WaitForSeconds(WaitOpenObject);
        co_await wait;
        if (!me) co_return;
    }
    // 4.
    Zuzeze::UI::DialogManager::ShowDialog(Zuzeze::UI::DialogManager::BasicDialog::FirstAppOpen);
    engine::Routine dialog = Kavendro::Util::CoroutineUtil::WaitUntil([] { return Zuzeze::UI::DialogManager::IsDone(); });
    co_await dialog;
    if (!me) co_return;
    // 5.
    PlayablePrograssController::SetActiveView(true);
    // The HUD's full view and the warden's freedom wait another half second after the dialog
    // closes.
    engine::Routine salute = Kavendro::Util::CoroutineUtil::WaitForSeconds(WaitSalute);
    co_await salute;
    if (!me) co_return;
    // 6.
    SetActiveRtfFull(true);
    if (!Zuzeze::Data::UserData::WorldMapNarrative::FirstOpening()) {
        Zuzeze::Analytics::AnalyticsHelper::SendCloseNarrative();
        // The preference stores 0 for done.
        Zuzeze::Data::UserData::WorldMapNarrative::FirstOpening(false);
    }
    // Needed by the narrated path, where the warden is still held; after the other path it only
    // repeats the earlier release.
    FreeWarden();
    SetActive(_actors, false);
}

void OpeningFlowController::on_destroy()
{
    // The director may already be gone, in which case there is nothing to remove the handler from.
    if (_playableDirector && _stoppedToken) {
        _playableDirector->stopped.remove(_stoppedToken);
    }
    _stoppedToken = {};
}

void OpeningFlowController::visit_refs(engine::RefVisitor& v)
{
    // Passes on each object handle the class holds, those taken from the helper included; a handle
    // field added to the class belongs here too.
    for (auto& g : _decoGuards) {
        v(g);
    }
    for (auto& o : _openingObject) {
        v(o);
    }
    v(_backgroundOrigin);
    v(_playableDirector);
    v(_directorCamera);
    v(_backgroundDirector);
    v(_actors);
}

}  // namespace Zuzeze::Opening
