#pragma once
// The stage's cell toilets: each cell registers its toilet when it opens and
// takes it out when it is replaced, in the order they came (a set: each
// once). A toilet out of paper is counted on the HUD until it is refilled.
// The helper finds the first mess for the cleaner and runs the camera tours
// that show the player the toilets out of paper: the player's tour from the
// HUD button goes on from where the last one stopped, and a press while a
// tour runs brings the camera back at once.
// State belongs to the current runtime; the tour's start index outlives a
// stage switch.

#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace Zuzeze::Toilet {

class Toilet;

class ToiletStateHelper {
public:
    using Action = std::function<void()>;

    /// Stage switch: the set empties and no tour runs; the start index stays.
    static void Release();
    /// Added once.
    static void RegistToliet(const engine::Handle<Toilet>& toilet);
    /// A registered empty toilet first leaves the HUD's count.
    static void UnRegistToliet(const engine::Handle<Toilet>& toilet);
    /// The HUD's empty-toilet count rises by one.
    static void AddEmptyToilet(const engine::Handle<Toilet>& toilet);
    static void DiscardEmptyToilet(const engine::Handle<Toilet>& toilet);
    [[nodiscard]] static std::vector<engine::Handle<Toilet>> Toilets();
    /// The first registered toilet out of paper, or none.
    [[nodiscard]] static engine::Handle<Toilet> GetEmptyToiletInstance();
    /// Cheat: every registered toilet runs out.
    static void SetEmptyToiletInstance();
    /// The mess spot of the first opened cell, not held by a prison event,
    /// whose toilet has mess; none otherwise.
    [[nodiscard]] static engine::Handle<engine::GameObject> GetPoopPos();

    /// The player's tour (the HUD button): the next toilet out of paper from
    /// the start index and then the maker, or the maker alone when none is
    /// out; a press while a tour runs ends it.
    static void SetCameraTrackingAtEmptyToilets();
    /// The tutorial's tour: the maker, the first toilet out of paper (the
    /// last toilet when none is), the roll drop point, the warden; `done`
    /// runs when the camera is back (at once when nothing can be toured).
    static void SetCameraTrackingAtEmptyToilets(const Action& done);
    [[nodiscard]] static int CamTrackingIdx();
    static void CamTrackingIdx(int index);
    [[nodiscard]] static bool IsTracking();
    ToiletStateHelper() = delete;
};

}  // namespace Zuzeze::Toilet
