#pragma once
// The tutorial's sequencer. Steps (purchase places, the upgrade room, the
// scripted steps, popup steps) register here; one queue orders them, exactly
// one plays at a time, and the manager draws the shared pointers for it: the
// 3-D arrow on the target, the 2-D arrow over the warden turned toward a
// target that is out of view, the canvas arrow on a popup control, and one
// line of text. A step says where its target is and closes itself when it
// is done; the manager decides which step plays and moves on at the close.
//
// Ordering: a priority step pre-empts the playing step (which stays queued
// and unreleased and is shown again when it is back at the head); a
// most-priority step goes to the head and locks the queue while it plays;
// purchase places registered with the camera are ordered by remaining price.
// At most one arrow routine runs, on the stage-wide routine host.
//
// The queue holds the steps by pointer: a step leaves it (RemoveOnboard)
// before it dies. State belongs to the current runtime.

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UiRect.h"
#include "game/characters/EPrisonerCondition.h"
#include "game/progression/IOnboard.h"

namespace engine {
class Camera;
}

namespace Zuzeze::Onboard {

class OnBoardManager {
public:
    using Transform = engine::Handle<engine::GameObject>;

    static constexpr int LIMIT_CAPACITY = 2;
    static constexpr float VALUE_MIN_X = 0.1f;
    static constexpr float KEY_MAX_X = 0.9f;
    static constexpr float VALUE_MIN_Y = 0.15f;
    static constexpr float KEY_MAX_Y = 0.85f;
    static constexpr float VALUE_CAMERA_ROT_Y = -90.0f;
    static constexpr engine::Vector3 ONBOARD_ARROW_DEFAULT_ROT{0.0f, 90.0f, 0.0f};

    static constexpr const char* ARROW_WORLD_PATH = "Onboard/2d_Arrow_World";
    static constexpr const char* ARROW_WORLD_NAME = "2d_arrow_world";
    static constexpr const char* ARROW_3D_PATH = "Onboard/3d_Arrow";
    static constexpr const char* ARROW_3D_NAME = "3d_arrow";
    static constexpr const char* ARROW_CANVAS_PATH = "Onboard/2d_Arrow_Canvas";
    static constexpr const char* ARROW_CANVAS_NAME = "2d_arrow_canvas";
    static constexpr const char* TEXT_VIEW_PATH = "Onboard/OnboardTextView";
    static constexpr const char* TEXT_VIEW_NAME = "onboard_text_view";

    static constexpr const char* NOT_INITIALIZED = "OnBoardManager is not Initialized";
    static constexpr const char* NO_SEQUENCE = "_onboardSequence가 초기화 되어있지 않습니다.";
    static constexpr const char* EMPTY_SEQUENCE = "시퀀스에 저장된 온보딩의 카운트가 0개 입니다";

    /// Makes the missing pointers (once per game scene).
    static void Initialize();
    /// Makes each missing pointer from its template; pieces that exist stay.
    static void GenerateNavigation();
    /// Stage teardown: stops the arrow routine, empties the queue without
    /// releasing its steps, hides the pointers and forgets the playing step,
    /// the target and the location. The comparer cost stays; the lock is
    /// cleared with the queue that held its step.
    static void Release();
    /// Stops the arrow routine and forgets the target.
    static void Stop();
    /// Shows the head again while a step plays.
    static void Refresh();

    /// Puts the text into the text line and shows it.
    static void ShowText(const std::string& text);
    /// Shows the text line again with its last text.
    static void ShowText();
    static void HideText();
    /// The text on show; "" while the text line is hidden.
    [[nodiscard]] static std::string CurrentText();
    /// Shows or hides the text line's object; activating shows the text.
    static void SetActiveTextView(bool active);
    [[nodiscard]] static bool IsTextViewActive();

    /// Queues the step unless it is queued (see the class comment).
    static void RegistOnboard(IOnboard* step, bool withCamera);
    /// Ends the step that owns the pointers (the owner is `target`, or
    /// whatever owns them when forced) and plays the next queued step. A
    /// step that does not own them only hides the text.
    static void Close(const Transform& target, IOnboard* step, bool force);
    /// Dequeues the step without releasing it; nothing else is played.
    static void RemoveOnboard(IOnboard* step);
    /// The comparer's price, when `target` owns the pointers.
    static void UpdateComparerCost(const Transform& target, int cost);

    /// Hides the text, then sets where the world arrows point.
    static void Location(const Transform& location);
    /// The same; `set` false clears the location.
    static void Location(const Transform& location, bool set);
    [[nodiscard]] static const Transform& CurrentLocation();
    static void CanvasLocation(const Transform& location);
    [[nodiscard]] static const Transform& CanvasLocation();
    [[nodiscard]] static const Transform& OnboardTarget();
    static void OnboardTarget(const Transform& target);
    [[nodiscard]] static bool IsArrowActiveSelf();

    // --- the queue machinery ----------------------------------------------------
    /// The head; none (with an error line) for an empty queue.
    [[nodiscard]] static IOnboard* FirstAction();
    static void TryOnboard(EOnboardType type);
    static void PlayOnboard();
    static void PriorityChangeOnboard();
    static void AddOnboardSequence(IOnboard* step, bool withCamera, bool isAvailablePurchase);
    static void InsertOnboardByPriority(IOnboard* step, bool withCamera);
    static void CheckPrioritySequence(IOnboard* step);

    /// Whether the warden's train may take part in a step: always with a
    /// capacity above LIMIT_CAPACITY, otherwise only while it is not full.
    [[nodiscard]] static bool CheckOnboarderble();
    /// Points the world arrows where the first prisoner of the warden's full
    /// train must go, while it still follows and the train stays full; then
    /// clears the location. Ends at once with an empty train.
    static engine::Routine Co_PrisonerInRoom();
    /// Where a prisoner of that condition is brought: the release zone, a
    /// free bed, the canteen, the mine, the hospital, the gym or the visiting
    /// room; none for any other condition (or no free bed).
    [[nodiscard]] static Transform GetTargetLocation(Zuzeze::Prisoner::EPrisonerCondition condition);

    /// One tracking step of the world arrows with this camera and HUD root:
    /// the 3-D arrow on the location, and while the location is out of view
    /// the 2-D arrow over `pivot`, turned toward the location.
    static void Tarcking(const engine::Camera& camera, const engine::UiRect& root, const engine::GameObject& pivot);
    /// Strictly inside (0.1, 0.9) x (0.15, 0.85).
    [[nodiscard]] static bool IsViewport(engine::Vector3 viewport);

    // --- what a test or a report reads --------------------------------------------
    [[nodiscard]] static const std::vector<IOnboard*>& Queue();
    [[nodiscard]] static IOnboard* Playing();
    [[nodiscard]] static int ComparerCost();
    [[nodiscard]] static bool IsOnboardLock();
    [[nodiscard]] static bool HasArrowRoutine();
    [[nodiscard]] static bool IsInit();
    [[nodiscard]] static engine::Handle<engine::UiRect> Arrow2dWorld();
    [[nodiscard]] static engine::Handle<engine::UiRect> Arrow2dCanvas();
    [[nodiscard]] static Transform Arrow3d();
    [[nodiscard]] static Transform TextViewObject();

    OnBoardManager() = delete;
};

class PopupViewOnboardView;

/// The one hand that points inside popups (see PopupViewOnboardView).
class PopupViewOnboardManager {
public:
    static constexpr const char* OBJ_2D_ARROW_CANVAS = "Onboard/PopupViewOnboardView";
    static constexpr const char* OBJ_2D_ARROW_NAME = "PopupViewOnboardView";

    /// Makes the hidden hand once (at game-scene start).
    static void Initialize();
    /// Points the hand at `target`; ignored for none or while another
    /// target is shown (until Hide).
    static void Show(const engine::Handle<engine::UiRect>& target);
    /// Hides the hand and forgets the target.
    static void Hide();
    [[nodiscard]] static engine::Handle<PopupViewOnboardView> View();
    [[nodiscard]] static engine::Handle<engine::UiRect> Target();
    PopupViewOnboardManager() = delete;
};

}  // namespace Zuzeze::Onboard
