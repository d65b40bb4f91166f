#pragma once
// The onboarding guide, as far as the game scene, the stage root and the
// purchase loop use it: its start and release, the guide text, the queue of
// guide steps (the first queued step plays; closing it plays the next), where
// the guide points and its comparer cost. The marks, arrows and tracking
// come with the progression subsystem; each call is recorded. The queue holds
// the steps by pointer: a step leaves it (RemoveOnboard) before it dies.
// State belongs to the current runtime.

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "game/progression/IOnboard.h"

namespace Zuzeze::Onboard {

class OnBoardManager {
public:
    using Transform = engine::Handle<engine::GameObject>;

    /// Both empty the queue and forget where the guide points.
    static void Initialize();
    static void Release();
    static void ShowText(const std::string& text);
    /// The last text shown; "" when none.
    [[nodiscard]] static const std::string& CurrentText();
    /// Shows or hides the onboarding text view.
    static void SetActiveTextView(bool active);
    [[nodiscard]] static bool IsTextViewActive();

    /// Queues the step unless it is queued, and plays it when nothing plays.
    static void RegistOnboard(IOnboard* step, bool withCamera);
    /// Hides the marks when the guide points at `target` (or when forced),
    /// releases and dequeues the step, and plays the next queued step.
    static void Close(const Transform& target, IOnboard* step, bool force);
    /// Dequeues the step when queued; a playing step stops playing.
    static void RemoveOnboard(IOnboard* step);
    /// The guide's comparer cost, when it points at `target`.
    static void UpdateComparerCost(const Transform& target, int cost);
    /// Hides the text and sets where the guide's marks stand.
    static void Location(const Transform& location, bool set);
    [[nodiscard]] static const Transform& OnboardTarget();
    static void OnboardTarget(const Transform& target);

    [[nodiscard]] static const std::vector<IOnboard*>& Queue();
    [[nodiscard]] static IOnboard* Playing();
    [[nodiscard]] static int ComparerCost();
    [[nodiscard]] static const Transform& CurrentLocation();

    OnBoardManager() = delete;
};

class PopupViewOnboardManager {
public:
    static void Initialize();
    PopupViewOnboardManager() = delete;
};

}  // namespace Zuzeze::Onboard
