/*
 * Runs a queue of guide steps, of which the front one normally plays, and moves the arrows that
 * point the player to a place. RegistOnboard queues a step and listens to its event; PlayOnboard
 * calls the front step's Show, and when the event fires TryOnboard starts the arrow routine for
 * the step's type. The world-arrow routines call Tarcking at each frame's end with the place last
 * given to Location. Close ends a step, stops the routine and plays the next one. Everything works
 * on one shared State, and at most one arrow routine is held at a time, so Stop must come before
 * another can start.
 */
#include "game/progression/OnBoardManager.h"

#include <algorithm>
#include <cmath>

#include "app/Loader.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/PerRuntime.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/world/Camera.h"
#include "framework/util/CallJournal.h"
#include "game/characters/PrisonerBase.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/ui/OnboardTextView.h"
#include "game/ui/UIManager.h"
#include "game/world/WorldManager.h"
#include "game/world/GenerateManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::Onboard {

namespace {

using Kavendro::Util::CallJournal;

struct State {
    // The object the world arrows point at; while it is empty Tarcking hides them.
    OnBoardManager::Transform location;
    // The parent the canvas arrow is put under.
    OnBoardManager::Transform canvasLocation;
    // Tells whose step is running: Close and UpdateComparerCost compare their argument with it.
    OnBoardManager::Transform target;
    engine::Handle<engine::UiRect> arrow2dWorld;
    engine::Handle<engine::UiRect> arrow2dCanvas;
    OnBoardManager::Transform arrow3d;
    OnBoardManager::Transform textView;
    std::string text;
    bool textShown = false;
    bool textViewActive = false;
    // Money needed before the comparer and canvas arrows appear. Only UpdateComparerCost writes
    // it, so it carries over from step to step until then.
    int comparerCost = 0;
    engine::RoutineHandle coShow;
    /// A finished routine still counts until it is cleared.
    bool hasCoShow = false;
    // Steps are not owned. One must leave the queue before it is destroyed, because sorting and
    // playing call into every kind of entry.
    std::vector<IOnboard*> queue;
    IOnboard* playing = nullptr;
    bool isInit = false;
    bool isOnboardLock = false;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

void Warning(const std::string& text) { engine::log(engine::LogType::Warning, "[OnBoardManager] " + text); }
void Error(const std::string& text) { engine::log(engine::LogType::Error, "[OnBoardManager] " + text); }

template <class T>
void SetActive(const engine::Handle<T>& piece, bool active)
{
    if (piece) piece->game_object().set_active(active);
}

void SetActive(const OnBoardManager::Transform& piece, bool active)
{
    if (piece) piece->set_active(active);
}

void HideArrows()
{
    State& s = state();
    SetActive(s.arrow2dWorld, false);
    SetActive(s.arrow2dCanvas, false);
    SetActive(s.arrow3d, false);
}

bool Queued(IOnboard* step)
{
    const std::vector<IOnboard*>& q = state().queue;
    return std::find(q.begin(), q.end(), step) != q.end();
}

// The result tells whether the step was queued at all; Close relies on it to release only steps it
// really took out.
bool Dequeue(IOnboard* step)
{
    std::vector<IOnboard*>& q = state().queue;
    const auto it = std::find(q.begin(), q.end(), step);
    if (it == q.end()) return false;
    q.erase(it);
    return true;
}

// Without a loaded save this is 0, so a step with a positive cost shows no arrow.
int StageMoney() { return Zuzeze::Data::UserData::IsLoaded() ? Zuzeze::Data::UserStageData::Money() : 0; }

// Each arrow routine awaits this first, before it looks up the camera, HUD and character.
engine::Routine Co_WaitLoader()
{
    while (!Kavendro::Core::Loader::IsDone()) {
        co_await engine::next_frame();
    }
}

/// What the world-arrow routines track with; empty parts end the step quietly.
struct TrackSet {
    engine::Handle<engine::Camera> camera;
    engine::Handle<engine::UiRect> root;
    OnBoardManager::Transform pivot;

    // Taken once per routine, after loading. A character or camera that replaces the current one
    // is picked up only when a routine starts anew.
    static TrackSet Take()
    {
        TrackSet set;
        set.camera = Zuzeze::CameraController::MainCam();
        if (Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance(); hud != nullptr && hud->Rect() != nullptr) {
            set.root = hud->Rect()->self<engine::UiRect>();
        }
        if (const auto warden = Zuzeze::Playable::PlayableCharacter::Current()) set.pivot = warden->GetOnBoardTransform();
        return set;
    }

    void Step() const
    {
        // Tested on every call, since a part may be missing from the start or vanish while the
        // routine runs.
        if (camera && root && pivot) OnBoardManager::Tarcking(*camera, *root, *pivot);
    }
};

// Has no end of its own: it runs until Stop ends it. Money plays no part here, unlike in the
// comparer routine.
engine::Routine Co_Tracking()
{
    engine::Routine wait = Co_WaitLoader();
    co_await wait;
    const TrackSet set = TrackSet::Take();
    State& s = state();
    if (s.arrow3d) {
        s.arrow3d->set_active(true);
        s.arrow3d->transform().set_euler_angles(OnBoardManager::ONBOARD_ARROW_DEFAULT_ROT);
    }
    while (true) {
        co_await engine::end_of_frame();
        set.Step();
    }
}

engine::Routine Co_Comparer()
{
    engine::Routine wait = Co_WaitLoader();
    co_await wait;
    const TrackSet set = TrackSet::Take();
    if (state().arrow3d) state().arrow3d->transform().set_euler_angles(OnBoardManager::ONBOARD_ARROW_DEFAULT_ROT);
    while (true) {
        co_await engine::end_of_frame();
        State& s = state();
        // Money and cost are read anew each frame, so the arrows follow spending, earning and
        // UpdateComparerCost at once. With cost 100 they are hidden at 99 and shown from 100.
        if (StageMoney() < s.comparerCost) {
            SetActive(s.arrow2dWorld, false);
            SetActive(s.arrow3d, false);
        } else {
            set.Step();
        }
    }
}

// Places the arrow once and finishes. Money that arrives later does not bring it up; that takes a
// Stop and another TryOnboard, as the finished routine still counts as held.
engine::Routine Co_CanvasOnboard()
{
    engine::Routine wait = Co_WaitLoader();
    co_await wait;
    State& s = state();
    if (StageMoney() < s.comparerCost || !s.arrow2dCanvas) co_return;
    engine::GameObject& arrow = s.arrow2dCanvas->game_object();
    if (s.canvasLocation) {
        // Reparents without keeping the world placement; position, rotation and scale are then set
        // so that nothing from the previous parent remains.
        arrow.set_parent(s.canvasLocation, false);
        s.arrow2dCanvas->set_anchored_position({0.0f, 0.0f});
        arrow.transform().set_rotation(s.canvasLocation->transform().rotation());
    }
    arrow.transform().set_local_scale(engine::Vector3::one());
    arrow.set_active(true);
}

}  // namespace

// --- pieces -----------------------------------------------------------------------------

void OnBoardManager::Initialize()
{
    CallJournal::Record("OnBoardManager.Initialize");
    GenerateNavigation();
}

// Can be called again at will: a piece is made only while its handle is empty, so a lost piece is
// replaced and an existing one kept. New pieces start hidden.
void OnBoardManager::GenerateNavigation()
{
    State& s = state();
    if (!s.arrow2dWorld) {
        Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance();
        // The world arrow lives under the HUD, so without a HUD it is left for a later call.
        if (hud != nullptr && hud->Rect() != nullptr) {
            s.arrow2dWorld = Zuzeze::GenerateManager::GenerateObject<engine::UiRect>(
                ARROW_WORLD_NAME, ARROW_WORLD_PATH, hud->Rect()->game_object_handle());
            if (s.arrow2dWorld) {
                // First among its siblings, so the HUD's other children draw over the arrow.
                s.arrow2dWorld->game_object().set_as_first_sibling();
                s.arrow2dWorld->game_object().set_active(false);
                hud->SetArrowWorld(s.arrow2dWorld);
            }
        }
    }
    if (!s.arrow3d) {
        s.arrow3d = Zuzeze::GenerateManager::GenerateObject(ARROW_3D_NAME, ARROW_3D_PATH, {});
        SetActive(s.arrow3d, false);
    }
    if (!s.arrow2dCanvas) {
        s.arrow2dCanvas = Zuzeze::GenerateManager::GenerateObject<engine::UiRect>(ARROW_CANVAS_NAME, ARROW_CANVAS_PATH, {});
        SetActive(s.arrow2dCanvas, false);
    }
    // The text line's view comes with the event popups' content; until its
    // template is there the text is kept here alone.
    if (!s.textView && engine::resources().has_template(TEXT_VIEW_PATH)) {
        s.textView = Zuzeze::GenerateManager::GenerateObject(TEXT_VIEW_NAME, TEXT_VIEW_PATH, {});
        if (s.textView) SetActiveTextView(false);
    }
    // Set even if a piece could not be made yet; it opens the way for Release and
    // PriorityChangeOnboard.
    s.isInit = true;
}

void OnBoardManager::Release()
{
    CallJournal::Record("OnBoardManager.Release");
    State& s = state();
    if (!s.isInit) return;
    Stop();
    // Drops the waiting steps without calling their own Release.
    s.queue.clear();
    HideArrows();
    s.playing = nullptr;
    s.target = {};
    // The lock belongs to a most-priority step of the queue just emptied;
    // left set it would hold back every pre-emption on the next stage.
    s.isOnboardLock = false;
    // Clearing the place also hides the text line.
    Location(Transform{});
}

// Ends the arrow routine and forgets the target, but leaves the queue, the playing step, the place
// and the arrows' visibility alone. Callers that want the arrows gone call HideArrows as well.
void OnBoardManager::Stop()
{
    State& s = state();
    if (s.hasCoShow) Zuzeze::Util::CoroutineUtil::CoroutineStop(s.coShow);
    s.coShow = {};
    s.hasCoShow = false;
    s.target = {};
}

void OnBoardManager::Refresh()
{
    State& s = state();
    // Does nothing when no step plays. Otherwise the front step is shown again, even if another
    // one was playing.
    if (s.playing == nullptr || s.queue.empty()) return;
    s.playing = s.queue.front();
    s.playing->Show();
}

// --- text ---------------------------------------------------------------------------------

namespace {

Zuzeze::UI::OnboardTextView* TextView()
{
    const OnBoardManager::Transform& view = state().textView;
    return view ? view->get<Zuzeze::UI::OnboardTextView>() : nullptr;
}

}  // namespace

void OnBoardManager::ShowText(const std::string& text)
{
    CallJournal::Record("OnBoardManager.ShowText", text);
    State& s = state();
    // Kept here too, so CurrentText answers and ShowText without an argument works while there is
    // no view.
    s.text = text;
    s.textShown = true;
    if (Zuzeze::UI::OnboardTextView* view = TextView()) view->View(text);
}

void OnBoardManager::ShowText()
{
    state().textShown = true;
    if (Zuzeze::UI::OnboardTextView* view = TextView()) view->Show();
}

void OnBoardManager::HideText()
{
    // Only the shown flag is cleared; the text itself stays for the next ShowText.
    state().textShown = false;
    if (Zuzeze::UI::OnboardTextView* view = TextView()) view->Hide();
}

std::string OnBoardManager::CurrentText()
{
    const State& s = state();
    return s.textShown ? s.text : std::string();
}

void OnBoardManager::SetActiveTextView(bool active)
{
    CallJournal::Record("OnBoardManager.SetActiveTextView", active ? "True" : "False");
    State& s = state();
    s.textViewActive = active;
    SetActive(s.textView, active);
    // Switching the view on brings back the last text. Switching it off leaves the shown flag, so
    // CurrentText still returns the text.
    if (active) ShowText();
}

bool OnBoardManager::IsTextViewActive() { return state().textViewActive; }

// --- steps ----------------------------------------------------------------------------------

void OnBoardManager::RegistOnboard(IOnboard* step, bool withCamera)
{
    if (step == nullptr) return;
    CallJournal::Record("OnBoardManager.RegistOnboard", step->Name() + (withCamera ? ", True" : ", False"));
    // Returning early also avoids a second listener on the step's event.
    if (Queued(step)) return;
    // The listener must be in place before the step is queued: an idle guide calls Show at once,
    // and the event raised then would be missed. The type is read when the event fires.
    step->TryShowEvent().add([step] { TryOnboard(step->OnboardType()); });
    AddOnboardSequence(step, withCamera, false);
}

void OnBoardManager::AddOnboardSequence(IOnboard* step, bool withCamera, bool)
{
    State& s = state();
    // An idle guide plays at once. Otherwise a priority step may take over, a step with withCamera
    // is sorted in by cost, and any other waits at the end.
    if (s.playing == nullptr) {
        s.queue.push_back(step);
        PlayOnboard();
    } else if (step->IsPriority()) {
        InsertOnboardByPriority(step, withCamera);
        PriorityChangeOnboard();
    } else if (withCamera) {
        InsertOnboardByPriority(step, withCamera);
    } else {
        s.queue.push_back(step);
    }
}

void OnBoardManager::InsertOnboardByPriority(IOnboard* step, bool)
{
    std::vector<IOnboard*>& q = state().queue;
    if (step->IsMostPriority()) {
        std::size_t k = 0;
        while (k < q.size() && q[k]->IsMostPriority()) ++k;
        q.insert(q.begin() + static_cast<std::ptrdiff_t>(k == 0 ? 0 : k - 1), step);
        return;
    }
    // Cheaper steps come first, and priority steps are passed over whatever they cost. With
    // ordinary steps of 50 and 200 queued, a step of 100 goes between them; one of 200 goes ahead
    // of the equal one. If no place is found it goes last.
    std::size_t at = q.size();
    for (std::size_t i = 0; i < q.size(); ++i) {
        if (q[i]->IsPriority() || q[i]->PurchaseCost() < step->PurchaseCost()) continue;
        at = i;
        break;
    }
    q.insert(q.begin() + static_cast<std::ptrdiff_t>(at), step);
    // A step that became the front, also in an empty queue, plays at once.
    if (at == 0) PlayOnboard();
}

void OnBoardManager::CheckPrioritySequence(IOnboard* step)
{
    std::vector<IOnboard*>& q = state().queue;
    // The queue's size stands for "none found". With two priority steps ahead of an ordinary one,
    // the new step goes in at index 2; with no priority step the queue stays as it was and the
    // step is not added.
    std::size_t last = q.size();
    for (std::size_t i = 0; i < q.size(); ++i) {
        if (q[i]->IsPriority()) last = i;
    }
    if (last == q.size()) return;
    q.insert(q.begin() + static_cast<std::ptrdiff_t>(last + 1), step);
    PriorityChangeOnboard();
}

void OnBoardManager::PriorityChangeOnboard()
{
    State& s = state();
    if (!s.isInit) {
        Warning(NOT_INITIALIZED);
        return;
    }
    // While a most-priority step holds the lock, later priority steps stay queued but do not
    // interrupt it. Close and Release lift the lock.
    if (s.isOnboardLock) return;
    HideArrows();
    // Must come before PlayOnboard: while the old routine is held, TryOnboard would ignore the new
    // step.
    Stop();
    if (!s.queue.empty()) {
        PlayOnboard();
        s.isOnboardLock = !s.queue.empty() && s.queue.front()->IsMostPriority();
    } else {
        s.isOnboardLock = false;
    }
}

void OnBoardManager::PlayOnboard()
{
    State& s = state();
    // Set before Show, so code that runs inside Show already sees this step as the playing one.
    s.playing = FirstAction();
    if (s.playing != nullptr) s.playing->Show();
}

// Only looks at the front; the step stays queued while it plays, until Close, RemoveOnboard or
// Release takes it out.
IOnboard* OnBoardManager::FirstAction()
{
    const State& s = state();
    if (s.queue.empty()) {
        Error(EMPTY_SEQUENCE);
        return nullptr;
    }
    return s.queue.front();
}

void OnBoardManager::Close(const Transform& target, IOnboard* step, bool force)
{
    CallJournal::Record("OnBoardManager.Close", step != nullptr ? step->Name() : std::string("None"));
    State& s = state();
    HideText();
    // A call for something other than the current target hides the text and changes nothing else,
    // unless it is forced.
    if (s.target != target && !force) return;
    HideArrows();
    Stop();
    if (step != nullptr && step == s.playing) {
        step->Release();
        Warning("Close00: " + step->Name());
        Dequeue(step);
        // Lifts the lock a most-priority step may have held, so the next priority step can
        // interrupt again.
        s.isOnboardLock = false;
    } else if (step != nullptr && Dequeue(step)) {
        step->Release();
    }
    s.playing = nullptr;
    // Runs even when a waiting step was closed: the arrows and routine were stopped above, so the
    // front step has to be shown again.
    if (!s.queue.empty()) PlayOnboard();
}

// Takes a step out quietly: unlike Close it neither calls the step's Release nor stops the arrows
// nor starts the next step. The step must still be alive, as its name is read.
void OnBoardManager::RemoveOnboard(IOnboard* step)
{
    State& s = state();
    if (step == nullptr || !Queued(step)) return;
    Warning("RemoveOnboard: " + step->Name());
    Dequeue(step);
    // The queue no longer holds it: never keep a step that may die as the
    // one that plays.
    if (s.playing == step) s.playing = nullptr;
}

void OnBoardManager::UpdateComparerCost(const Transform& target, int cost)
{
    State& s = state();
    // OnboardTarget has to be set first; a cost for another or an empty target is ignored.
    if (target && s.target == target) s.comparerCost = cost;
}

// --- arrows ---------------------------------------------------------------------------------

void OnBoardManager::TryOnboard(EOnboardType type)
{
    State& s = state();
    // Repeated events for a step that already has its arrow end here, until Stop clears the flag.
    if (s.hasCoShow) return;
    GenerateNavigation();
    engine::Routine routine;
    switch (type) {
    case EOnboardType::Tracking: routine = Co_Tracking(); break;
    case EOnboardType::Comparer: routine = Co_Comparer(); break;
    case EOnboardType::CanvasOnboard: routine = Co_CanvasOnboard(); break;
    // Leaves before the flag is set, so an unknown type does not block later steps.
    default: return;
    }
    s.hasCoShow = true;
    s.coShow = Zuzeze::Util::CoroutineUtil::CoroutineStart(std::move(routine));
}

bool OnBoardManager::IsViewport(engine::Vector3 viewport)
{
    // The bounds are exclusive: a point exactly on one counts as out of view.
    return viewport.x > VALUE_MIN_X && viewport.x < KEY_MAX_X && viewport.y > VALUE_MIN_Y && viewport.y < KEY_MAX_Y;
}

void OnBoardManager::Tarcking(const engine::Camera& camera, const engine::UiRect& root, const engine::GameObject& pivot)
{
    State& s = state();
    // The routine keeps running without a place, so the arrows return by themselves once Location
    // is set again.
    if (!s.location) {
        SetActive(s.arrow2dWorld, false);
        SetActive(s.arrow3d, false);
        return;
    }
    const engine::Vector3 target = s.location->transform().position();
    // The 3D arrow stands at the place whether or not it is in view; the 2D arrow shows only when
    // the place is out of view.
    if (s.arrow3d) {
        s.arrow3d->transform().set_position_and_rotation(target, s.location->transform().rotation());
        s.arrow3d->set_active(true);
    }
    const bool inView = IsViewport(camera.world_to_viewport(target));
    SetActive(s.arrow2dWorld, !inView);
    if (inView || !s.arrow2dWorld) return;
    const engine::Vector3 from = pivot.transform().position();
    const engine::Vector3 viewport = camera.world_to_viewport(from);
    const engine::Vector2 size = root.size();
    // Turns the 0 to 1 viewport position of the character into an offset from the centre of the
    // root. On a root 1000 wide, 0.75 gives 750 - 500 = 250 and 0.5 gives 0.
    s.arrow2dWorld->set_anchored_position(
        {viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f});
    // Degrees on the ground plane, 0 along +z and 90 along +x; the factor converts from radians.
    const float heading = std::atan2(target.x - from.x, target.z - from.z) * 57.29578f;
    // Heading grows clockwise while a positive z rotation turns the other way, hence the minus. A
    // place straight along +z gives -90, one along +x gives -180.
    s.arrow2dWorld->set_local_euler_z(-90.0f - heading);
}

bool OnBoardManager::CheckOnboarderble()
{
    const auto warden = Zuzeze::Playable::PlayableCharacter::Current();
    if (!warden) return false;
    const auto& train = warden->FollowingSystem();
    // False only for a full train whose capacity is within the limit, or when there is no
    // character.
    return train.MaxCount() > LIMIT_CAPACITY || !train.IsMaximumFollow();
}

// Points at the place the first following prisoner needs, for as long as the train is full and
// that prisoner is still in it, then clears the place.
engine::Routine OnBoardManager::Co_PrisonerInRoom()
{
    const auto warden = Zuzeze::Playable::PlayableCharacter::Current();
    if (!warden) co_return;
    const auto prisoner = warden->FollowingSystem().FirstPrisoner();
    if (!prisoner) co_return;
    // Looked up once: if the prisoner's condition changes on the way, the arrow keeps its place.
    Location(GetTargetLocation(prisoner->Condition()));
    const auto following = [warden, prisoner] {
        // Both handles are tested every frame, as either object may be gone after the wait.
        if (!warden || !prisoner) return false;
        const auto& train = warden->FollowingSystem();
        const auto& list = train.GetPrisoners();
        return train.IsMaximumFollow() && std::find(list.begin(), list.end(), prisoner) != list.end();
    };
    while (following()) {
        co_await engine::next_frame();
    }
    Location(Transform{});
}

OnBoardManager::Transform OnBoardManager::GetTargetLocation(Zuzeze::Prisoner::EPrisonerCondition condition)
{
    using Zuzeze::Common::ELocation;
    using Zuzeze::Prisoner::EPrisonerCondition;
    ELocation location = ELocation::None;
    switch (condition) {
    case EPrisonerCondition::Release: location = ELocation::Release_Zone; break;
    // A room has no fixed place, so an empty one is searched for instead of using the world's
    // location table.
    case EPrisonerCondition::Room: return Zuzeze::Prisoner::PrisonerStateHelper::SearchEmptyRoom();
    case EPrisonerCondition::Hungry: location = ELocation::Restaurant; break;
    case EPrisonerCondition::Mining: location = ELocation::Mine; break;
    case EPrisonerCondition::Sick: location = ELocation::Hospital; break;
    case EPrisonerCondition::Health: location = ELocation::Health; break;
    case EPrisonerCondition::Visit: location = ELocation::Visit; break;
    // Conditions without a place give an empty result, which hides the world arrows.
    default: return {};
    }
    return Zuzeze::WorldManager::Instance().GetWorldLocation(location);
}

// --- access -----------------------------------------------------------------------------------

void OnBoardManager::Location(const Transform& location)
{
    // Each change of place hides the text, so ShowText has to come after Location.
    HideText();
    state().location = location;
}

void OnBoardManager::Location(const Transform& location, bool set) { Location(set ? location : Transform{}); }

const OnBoardManager::Transform& OnBoardManager::CurrentLocation() { return state().location; }

// Read once, when the canvas routine gets past loading, so it must be set before then; a later
// change does not move the arrow. The text line is not touched.
void OnBoardManager::CanvasLocation(const Transform& location) { state().canvasLocation = location; }

const OnBoardManager::Transform& OnBoardManager::CanvasLocation() { return state().canvasLocation; }

const OnBoardManager::Transform& OnBoardManager::OnboardTarget() { return state().target; }

// Stop clears this, so it must be set again for each step once the previous one has been stopped.
void OnBoardManager::OnboardTarget(const Transform& target) { state().target = target; }

bool OnBoardManager::IsArrowActiveSelf() { return state().arrow3d && state().arrow3d->active_self(); }

const std::vector<IOnboard*>& OnBoardManager::Queue() { return state().queue; }

IOnboard* OnBoardManager::Playing() { return state().playing; }

int OnBoardManager::ComparerCost() { return state().comparerCost; }

bool OnBoardManager::IsOnboardLock() { return state().isOnboardLock; }

// Stays true after the canvas routine has finished, until Stop.
bool OnBoardManager::HasArrowRoutine() { return state().hasCoShow; }

bool OnBoardManager::IsInit() { return state().isInit; }

engine::Handle<engine::UiRect> OnBoardManager::Arrow2dWorld() { return state().arrow2dWorld; }

engine::Handle<engine::UiRect> OnBoardManager::Arrow2dCanvas() { return state().arrow2dCanvas; }

OnBoardManager::Transform OnBoardManager::Arrow3d() { return state().arrow3d; }
OnBoardManager::Transform OnBoardManager::TextViewObject() { return state().textView; }


}  // namespace Zuzeze::Onboard
