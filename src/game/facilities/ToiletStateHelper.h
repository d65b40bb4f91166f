#pragma once
// The stage's cell toilets: each cell registers its toilet when it opens and
// takes it out when it is replaced; a toilet out of paper is counted on the
// HUD until it is refilled. The camera tours of the empty toilets come with
// the toilet-paper round (only the call is recorded).
// State belongs to the current runtime.

#include <vector>

#include "engine/Handle.h"

namespace Zuzeze::Toilet {

class Toilet;

class ToiletStateHelper {
public:
    /// Stage switch: the set empties; the tour's start index stays.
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
    /// The player's form: the camera tours the toilets out of paper.
    static void SetCameraTrackingAtEmptyToilets();
    ToiletStateHelper() = delete;
};

}  // namespace Zuzeze::Toilet
