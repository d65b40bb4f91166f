/*
 * Keeps the registered toilets in one state per runtime, passes changes of the empty count to the
 * HUD and chains camera moves into tours. A tour takes a number when it starts, and its later
 * steps compare that number with the current one before they move the camera. Ending a tour raises
 * the number, which turns the steps still pending into no-ops. The player's tour also keeps a
 * start index, so that successive presses go round the set.
 */
#include "game/facilities/ToiletStateHelper.h"

#include <algorithm>

#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"
#include "game/characters/PrisonerStateHelper.h"
#include "game/facilities/Room.h"
#include "game/facilities/Toilet.h"
#include "game/ui/UIManager.h"
#include "game/world/WorldManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/common/ELocation.h"

namespace Zuzeze::Toilet {

namespace {

using Zuzeze::Common::ELocation;

struct State {
    /// Insertion-ordered: the tours walk the toilets in the order they came.
    std::vector<engine::Handle<Toilet>> toilets;
    int camTrackingIdx = 0;
    // Set when a tour starts, whatever the name suggests; a press of the player's button that
    // finds it set ends the tour instead of starting one.
    bool isTrackDone = false;
    /// Bumped by every tour start and end, so that the steps of a tour that
    /// was ended early do nothing when the camera calls them back.
    int tour = 0;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

void HudCount(int amount)
{
    // Without a UI the change is dropped, not kept for later.
    if (auto* ui = Zuzeze::UI::UIManager::Instance()) ui->AddToilerCount(amount);
}

engine::Handle<engine::GameObject> Location(ELocation location)
{
    return Zuzeze::WorldManager::Instance().GetWorldLocation(location);
}

/// The start index moves to the toilet after `from`, back to 0 past the last.
void MoveIndexAfter(int from)
{
    const int count = static_cast<int>(state().toilets.size());
    // With three toilets, 1 leads to 2, and 2 leads back to 0; an empty set gives 0.
    state().camTrackingIdx = count == 0 || from + 1 >= count ? 0 : from + 1;
}

/// The last step of the player's tour: back to the warden, the index on.
void EndPlayerTour(int tour, int from)
{
    State& s = state();
    if (tour != s.tour) return;
    // Raising the number here makes a second call for the same tour do nothing.
    ++s.tour;
    Zuzeze::CameraController::SetTargetPlayer();
    MoveIndexAfter(from);
    s.isTrackDone = false;
}

}  // namespace

void ToiletStateHelper::Release()
{
    Kavendro::Util::CallJournal::Record("ToiletStateHelper.Release");
    State& s = state();
    s.toilets.clear();
    s.isTrackDone = false;
    ++s.tour;
}

void ToiletStateHelper::RegistToliet(const engine::Handle<Toilet>& toilet)
{
    auto& list = state().toilets;
    if (toilet && std::find(list.begin(), list.end(), toilet) == list.end()) list.push_back(toilet);
}

void ToiletStateHelper::UnRegistToliet(const engine::Handle<Toilet>& toilet)
{
    auto& list = state().toilets;
    const auto it = std::find(list.begin(), list.end(), toilet);
    if (it == list.end()) return;
    if (toilet) toilet->LeaveEmptyCount();
    list.erase(it);
}

// Adds one on each call without checking for repeats, so the caller must pair one add with one
// discard; the toilet's own mark of being counted serves for that.
void ToiletStateHelper::AddEmptyToilet(const engine::Handle<Toilet>& toilet)
{
    Kavendro::Util::CallJournal::Record("ToiletStateHelper.AddEmptyToilet", toilet ? toilet->name() : "none");
    HudCount(1);
}

void ToiletStateHelper::DiscardEmptyToilet(const engine::Handle<Toilet>& toilet)
{
    Kavendro::Util::CallJournal::Record("ToiletStateHelper.DiscardEmptyToilet", toilet ? toilet->name() : "none");
    HudCount(-1);
}

std::vector<engine::Handle<Toilet>> ToiletStateHelper::Toilets() { return state().toilets; }

engine::Handle<Toilet> ToiletStateHelper::GetEmptyToiletInstance()
{
    for (const engine::Handle<Toilet>& toilet : state().toilets) {
        if (toilet && toilet->IsEmptyPaper()) return toilet;
    }
    return {};
}

void ToiletStateHelper::SetEmptyToiletInstance()
{
    // Toilets() returns a copy, so the loop stays valid even if emptying a toilet changes the
    // registered set.
    for (const engine::Handle<Toilet>& toilet : Toilets()) {
        if (toilet) toilet->SetUsingCount(0);
    }
}

engine::Handle<engine::GameObject> ToiletStateHelper::GetPoopPos()
{
    for (const engine::Handle<Zuzeze::Room::Room>& room : Zuzeze::Prisoner::PrisonerStateHelper::OpendRoomList()) {
        if (!room || room->isEventRoom) continue;
        const IToliet* toilet = room->GetToliet();
        if (toilet == nullptr) continue;
        // A toilet without mess gives an empty handle, and the search goes on to the next room.
        if (const engine::Handle<engine::GameObject> spot = toilet->GetPoopTr()) return spot;
    }
    return {};
}

// --- tours ------------------------------------------------------------------------------

void ToiletStateHelper::SetCameraTrackingAtEmptyToilets()
{
    using Zuzeze::CameraController;
    State& s = state();
    // 1. A press while the tour runs ends it.
    if (s.isTrackDone) {
        // The number rises first, so a step the camera still holds from this tour can no longer
        // move it.
        ++s.tour;
        CameraController::SetTargetPlayer();
        // The index still names the toilet being shown, so the next press starts from the one
        // after it.
        MoveIndexAfter(s.camTrackingIdx);
        s.isTrackDone = false;
        return;
    }
    const int count = static_cast<int>(s.toilets.size());
    if (count == 0) return;
    // 2. and 3. From the start index round the set to the first empty one.
    s.isTrackDone = true;
    const int tour = ++s.tour;
    // The index survives a stage switch and can be set from outside, so it may not fit this set: 4
    // with three toilets starts at 0.
    const int start = s.camTrackingIdx >= count || s.camTrackingIdx < 0 ? 0 : s.camTrackingIdx;
    int index = start;
    int found = -1;
    // Looks at each toilet once, the start included: with four toilets and start 2 the order is 2,
    // 3, 0, 1.
    do {
        const engine::Handle<Toilet>& toilet = s.toilets[static_cast<std::size_t>(index)];
        if (toilet && toilet->IsEmptyPaper()) {
            found = index;
            break;
        }
        if (++index >= count) {
            index = 0;
            s.isTrackDone = false;
        }
    } while (index != start);
    const engine::Handle<engine::GameObject> maker = Location(ELocation::ToiletPaperSpawnPos);
    if (found < 0) {
        // After a full round index equals start again, so the end of this tour still moves the
        // start on by one, from 2 to 3 with four toilets.
        CameraController::ChangeTarget(maker, 0.0f, [tour, index] { EndPlayerTour(tour, index); }, false);
        return;
    }
    // 4. The toilet's sign, then the maker; 5. back to the warden.
    s.camTrackingIdx = found;
    // The search accepts a toilet only when its handle is set, so it is used here without another
    // test.
    const engine::Handle<engine::GameObject> sign = s.toilets[static_cast<std::size_t>(found)]->GetTransform();
    CameraController::ChangeTarget(sign, 0.0f,
                                   [tour, found, maker] {
                                       // A press during the move to the sign has raised the
                                       // number, and the maker is then not shown.
                                       if (tour != state().tour) return;
                                       CameraController::ChangeTarget(
                                           maker, 0.0f, [tour, found] { EndPlayerTour(tour, found); }, false);
                                   },
                                   false);
}

void ToiletStateHelper::SetCameraTrackingAtEmptyToilets(const Action& done)
{
    using Zuzeze::CameraController;
    State& s = state();
    if (s.isTrackDone || s.toilets.empty()) {
        CameraController::SetTargetPlayer();
        if (done) done();
        return;
    }
    s.isTrackDone = true;
    const int tour = ++s.tour;
    // The list is known not to be empty here, so there is a last toilet to fall back on.
    engine::Handle<Toilet> shown = s.toilets.back();
    for (const engine::Handle<Toilet>& toilet : s.toilets) {
        if (toilet && toilet->IsEmptyPaper()) {
            shown = toilet;
            break;
        }
    }
    const engine::Handle<engine::GameObject> sign = shown ? shown->GetTransform() : engine::Handle<engine::GameObject>{};
    // The steps are built from last to first because each one captures the next. An overtaken tour
    // leaves the camera and the flag to the newer one but still runs done, so whoever waits for it
    // is not left hanging.
    const auto end = [tour, done] {
        if (tour == state().tour) {
            ++state().tour;
            state().isTrackDone = false;
            CameraController::SetTargetPlayer();
        }
        if (done) done();
    };
    const auto toDrop = [tour, end] {
        if (tour != state().tour) return end();
        CameraController::ChangeTarget(Location(ELocation::ToiletPaperThrowPos), 0.0f, end, false);
    };
    const auto toSign = [tour, sign, toDrop, end] {
        if (tour != state().tour) return end();
        CameraController::ChangeTarget(sign, 0.0f, toDrop, false);
    };
    CameraController::ChangeTarget(Location(ELocation::ToiletPaperSpawnPos), 0.0f, toSign, false);
}

int ToiletStateHelper::CamTrackingIdx() { return state().camTrackingIdx; }

// Takes any value; the player's tour brings one outside the set back to 0 when it starts.
void ToiletStateHelper::CamTrackingIdx(int index) { state().camTrackingIdx = index; }

bool ToiletStateHelper::IsTracking() { return state().isTrackDone; }

}  // namespace Zuzeze::Toilet
