/*
 * Plays the game with one finger, choosing what to do from the live state of the stage. play_until
 * is the outer loop: it answers popups, waits while the warden is held, asks next_goal for the
 * first rule that applies and hands that goal to run_goal, which steers the joystick until the
 * goal is done, runs out of time or gets stuck. A goal given up rests under its name for a while,
 * so that lower rules get their turn. The loops are bounded by the frame count, so a pass with
 * nothing to do must still step the runtime.
 */
#include "support/game/ScriptedPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <sstream>

#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "engine/ui/Pointer.h"
#include "game/ads/DISWPSampleView.h"
#include "game/ads/InterstitialController.h"
#include "game/boosts/FreeOfferHandler.h"
#include "game/boosts/IPopup.h"
#include "game/boosts/RVPlatformManager.h"
#include "game/boosts/VehiclePopup_Base.h"
#include "game/characters/PrisonerManager.h"
#include "game/facilities/Counter.h"
#include "game/facilities/Facility.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/PrisonerStatusTrigger.h"
#include "game/facilities/ReleaseZone.h"
#include "game/facilities/Room.h"
#include "game/characters/PrisonerBase.h"
#include "game/progression/PlayablePrograssController.h"
#include "game/progression/PlayablePrograssView.h"
#include "game/progression/RewardView.h"
#include "game/ui/DialogManager.h"
#include "game/ui/DialogView.h"
#include "game/ui/JoyStickPanel.h"
#include "game/ui/UIManager.h"
#include "game/world/WorldManager.h"
#include "game/world/camera/Tracker.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/currency/AcquireableMoney.h"
#include "game/world/currency/CurrencyPlace.h"
#include "game/world/platform/BuildingPlatform.h"
#include "game/world/platform/PlatformKinds.h"
#include "game/world/purchase/PurchasePlaceBase.h"
#include "support/game/WalkWarden.h"
#include "uikit/popup/ShowHideDirector.h"

namespace testsupport {

namespace {

using engine::Handle;
using engine::Vector2;
using engine::Vector3;
using Zuzeze::WorldManager;
using Zuzeze::Building::BuildingPlatform;
using Zuzeze::Building::CounterPlatform;
using Zuzeze::Building::NextWorldPlatform;
using Zuzeze::Building::RoomPlatform;
using Zuzeze::Playable::PlayableCharacter;
using Zuzeze::Prisoner::PrisonerManager;

// Turns seconds into frame counts, so 2.0 s is about 120 frames. The time limits below are exact
// only for a runtime that steps 1/60 s a frame.
constexpr double kFrame = 1.0 / 60.0;

// Height is dropped so that distances and directions are measured on the floor; a target's raised
// pivot would otherwise keep the warden from ever counting as arrived.
[[nodiscard]] Vector3 Flat(Vector3 v) { return Vector3{v.x, 0.0f, v.z}; }

[[nodiscard]] Vector3 PositionOf(const engine::GameObject& go) { return Flat(go.transform().position()); }

/// A purchase place the player sees: its platform and place shown, not yet
/// bought, not above the user's level, and not the gate to the next stage
/// unless the player is to walk through it.
struct OpenPlace {
    // A raw pointer is enough within one next_goal call; a goal, which lives over many frames,
    // takes a handle instead.
    BuildingPlatform* platform = nullptr;
    // What the place costs now, compared directly with the coins in hand.
    int remaining = 0;
};

// Lists the places in the platform order, unsorted. next_goal sorts them by cost and relies on
// this order for ties.
[[nodiscard]] std::vector<OpenPlace> OpenPlaces(bool withGate)
{
    std::vector<OpenPlace> out;
    const int level = Zuzeze::Data::UserStageData::Level();
    for (const auto& [id, handle] : WorldManager::Instance().PlatformHash()) {
        BuildingPlatform* platform = handle.get();
        if (platform == nullptr || !platform->game_object().active_in_hierarchy() || platform->IsPurchase()) continue;
        if (!withGate && dynamic_cast<NextWorldPlatform*>(platform) != nullptr) continue;
        const auto* place = platform->PurchasePlace();
        if (place == nullptr || !place->game_object().active_in_hierarchy()) continue;
        // A place at the user's own level counts: at level 3, an unlock level of 3 is listed and
        // one of 4 is not.
        if (place->UnlockLevel() > level) continue;
        out.push_back({platform, place->PurchaseCost()});
    }
    return out;
}

// The first bought desk whose counter exists; null before that, which turns off the check-in,
// pick-up and waiting rules in next_goal.
[[nodiscard]] CounterPlatform* Desk()
{
    for (const auto& [id, handle] : WorldManager::Instance().PlatformHash()) {
        auto* desk = dynamic_cast<CounterPlatform*>(handle.get());
        if (desk != nullptr && desk->IsPurchase() && desk->GetCounter()) return desk;
    }
    return nullptr;
}

// Beds not marked as used: a room with four bed entries, one of them in use, gives 3.
[[nodiscard]] int FreeBeds(const Zuzeze::Room::Room& room)
{
    return static_cast<int>(std::count_if(room.RoomInfos().begin(), room.RoomInfos().end(),
                                          [](const auto& info) { return !info.IsUseBed; }));
}

/// The bought cells with a free bed, in the stage's platform order.
[[nodiscard]] std::vector<Handle<Zuzeze::Room::Room>> CellsWithRoom()
{
    std::vector<Handle<Zuzeze::Room::Room>> out;
    for (const auto& [id, handle] : WorldManager::Instance().PlatformHash()) {
        auto* cell = dynamic_cast<RoomPlatform*>(handle.get());
        if (cell == nullptr || !cell->IsPurchase()) continue;
        const Handle<Zuzeze::Room::Room> room = cell->GetRoom();
        if (room && room->game_object().active_in_hierarchy() && FreeBeds(*room) > 0) out.push_back(room);
    }
    return out;
}

/// What lies on the floor or on a pile for the warden to pick up.
struct Pile {
    std::string name;
    Vector3 at{};
    // Becomes the goal's end test. It holds a handle by value because the object may be destroyed
    // while the warden is still walking to it.
    std::function<bool()> gone;
};

// Searches the whole scene from its active roots, for currency places that hold something and for
// loose bills not yet picked. Each entry carries its own test for being gone, and a dead handle
// counts as gone.
[[nodiscard]] std::vector<Pile> Piles()
{
    std::vector<Pile> out;
    for (engine::GameObject* root : engine::runtime().root_objects()) {
        if (root == nullptr || !root->active_in_hierarchy()) continue;
        for (Zuzeze::Currency::CurrencyPlace* place : root->get_all_in_children<Zuzeze::Currency::CurrencyPlace>()) {
            if (place->CurCurrencyCount() <= 0) continue;
            const Handle<Zuzeze::Currency::CurrencyPlace> h = place->self<Zuzeze::Currency::CurrencyPlace>();
            out.push_back({"pile " + place->game_object().name(), PositionOf(place->game_object()),
                           [h] { return !h || h->CurCurrencyCount() <= 0; }});
        }
        for (Zuzeze::Currency::AcquireableMoney* bill : root->get_all_in_children<Zuzeze::Currency::AcquireableMoney>()) {
            if (bill->IsPicked()) continue;
            const Handle<Zuzeze::Currency::AcquireableMoney> h = bill->self<Zuzeze::Currency::AcquireableMoney>();
            // Loose bills share one name, so when one of them is given up, the rest period covers
            // them all.
            out.push_back({"bill", PositionOf(bill->game_object()),
                           [h] { return !h || h->IsPicked() || !h->game_object().active_in_hierarchy(); }});
        }
    }
    return out;
}

/// The bought release desk's zone; none before it is bought.
[[nodiscard]] Handle<Zuzeze::Common::ReleaseZone> ReleaseDesk()
{
    for (const auto& [id, handle] : WorldManager::Instance().PlatformHash()) {
        auto* platform = dynamic_cast<Zuzeze::Building::ReleasePlatform*>(handle.get());
        if (platform == nullptr || !platform->IsPurchase() || !platform->Building()) continue;
        const auto desk = platform->Building()->self<Zuzeze::Common::ReleaseZone>();
        if (desk) return desk;
    }
    return {};
}

// Null-tolerant, so callers can pass entries of the train or of a cell unchecked.
[[nodiscard]] bool Releasing(const Handle<Zuzeze::Prisoner::PrisonerBase>& p)
{
    return p && p->Condition() == Zuzeze::Prisoner::EPrisonerCondition::Release;
}

/// The first prisoner lying in a bought cell whose release is due.
[[nodiscard]] Handle<Zuzeze::Prisoner::PrisonerBase> DueInACell()
{
    for (const auto& [id, handle] : WorldManager::Instance().PlatformHash()) {
        auto* cell = dynamic_cast<RoomPlatform*>(handle.get());
        if (cell == nullptr || !cell->IsPurchase() || !cell->GetRoom()) continue;
        for (const auto& p : cell->GetRoom()->GetPrisonersInPlatform()) {
            if (Releasing(p) && p->game_object().active_in_hierarchy()) return p;
        }
    }
    return {};
}

// Keeps the rules apart: while this is true, next_goal neither leads the train to a bed nor lets a
// missing drop zone stop it from fetching more due prisoners.
[[nodiscard]] bool TrainHasReleasing()
{
    const auto w = PlayableCharacter::Instance();
    if (!w) return false;
    const auto& train = w->FollowingSystem().GetPrisoners();
    return std::any_of(train.begin(), train.end(), [](const auto& p) { return Releasing(p); });
}

// The conditions a facility can meet. Release is not among them, because the release rules handle
// it.
[[nodiscard]] bool IsNeed(Zuzeze::Prisoner::EPrisonerCondition c)
{
    using C = Zuzeze::Prisoner::EPrisonerCondition;
    return c == C::Hungry || c == C::Mining || c == C::Sick || c == C::Health || c == C::Visit;
}

/// The bought facility that meets the need; none when it is not bought.
[[nodiscard]] Handle<Zuzeze::Common::ForFacility::Facility> FacilityFor(Zuzeze::Prisoner::EPrisonerCondition need)
{
    // Conditions that are not needs stop here, before any facility's recovery type is compared
    // with them.
    if (!IsNeed(need)) return {};
    for (const auto& [id, handle] : WorldManager::Instance().PlatformHash()) {
        if (!handle || !handle->IsPurchase() || !handle->Building()) continue;
        const auto facility = handle->Building()->self<Zuzeze::Common::ForFacility::Facility>();
        if (facility && facility->game_object().active_in_hierarchy() && facility->RecoveryType() == need) return facility;
    }
    return {};
}

// Tells a lead-to-facility goal that it is finished: nobody in the train has that condition any
// more, whether it was met or the prisoner left the train.
[[nodiscard]] bool TrainHas(Zuzeze::Prisoner::EPrisonerCondition c)
{
    const auto w = PlayableCharacter::Instance();
    if (!w) return false;
    const auto& train = w->FollowingSystem().GetPrisoners();
    return std::any_of(train.begin(), train.end(), [c](const auto& p) { return p && p->Condition() == c; });
}

/// The first need in the train that a bought facility meets.
[[nodiscard]] std::optional<Zuzeze::Prisoner::EPrisonerCondition> TrainNeed()
{
    const auto w = PlayableCharacter::Instance();
    if (!w) return std::nullopt;
    for (const auto& p : w->FollowingSystem().GetPrisoners()) {
        if (p && FacilityFor(p->Condition())) return p->Condition();
    }
    return std::nullopt;
}

/// The first prisoner in a bought cell with a need a bought facility meets.
[[nodiscard]] Handle<Zuzeze::Prisoner::PrisonerBase> NeedyInACell()
{
    for (const auto& [id, handle] : WorldManager::Instance().PlatformHash()) {
        auto* cell = dynamic_cast<RoomPlatform*>(handle.get());
        if (cell == nullptr || !cell->IsPurchase() || !cell->GetRoom()) continue;
        for (const auto& p : cell->GetRoom()->GetPrisonersInPlatform()) {
            if (p && p->game_object().active_in_hierarchy() && FacilityFor(p->Condition())) return p;
        }
    }
    return {};
}

[[nodiscard]] std::string Frame()
{
    std::ostringstream out;
    out << "[" << engine::time::frame_count() << "] ";
    return out.str();
}

}  // namespace

// Without a warden this is the origin, so a caller that must tell the two apart has to check the
// instance itself.
Vector3 ScriptedPlayer::warden_position()
{
    const auto warden = PlayableCharacter::Instance();
    return warden ? Flat(warden->transform().position()) : Vector3{};
}

int ScriptedPlayer::coins() { return Zuzeze::Data::UserStageData::Money(); }

// Tries the rules from top to bottom and returns the first goal that applies and is not resting,
// so their order is the player's priority. It changes nothing and looks at the stage afresh on
// each call. A goal's end test captures handles and reads live state, because it is run on later
// frames; an object that has gone ends its goal.
std::optional<ScriptedPlayer::Goal> ScriptedPlayer::next_goal() const
{
    const Vector3 here = warden_position();
    const int money = coins();
    // A goal given up lately is not picked again before its cool-down ends.
    const auto usable = [this](Goal goal) -> std::optional<Goal> {
        // Goals are matched by name alone. One resting until frame 900 is refused at 899 and
        // offered again at 900.
        const auto it = std::find_if(resting_.begin(), resting_.end(), [&](const auto& r) { return r.first == goal.name; });
        if (it != resting_.end() && engine::time::frame_count() < it->second) return std::nullopt;
        return goal;
    };

    // The cheapest place shown; ties go to the stage's platform order.
    std::vector<OpenPlace> places = OpenPlaces(pay_gate_);
    // The stable sort keeps equal costs in platform order, so the same stage state leads to the
    // same choice.
    std::stable_sort(places.begin(), places.end(),
                     [](const OpenPlace& a, const OpenPlace& b) { return a.remaining < b.remaining; });
    // With 50 coins and places at 40 and 70 the front one is affordable and gets paid; with 30
    // coins rule 1 collects instead. No open place counts as not affordable, so money is collected
    // then too.
    const bool affordable = !places.empty() && places.front().remaining <= money;

    // 1. Money: a pile is there and the next purchase is out of reach.
    if (!affordable) {
        std::vector<Pile> piles = Piles();
        if (!piles.empty()) {
            // Only the nearest pile is offered. If it is resting, the rules below are tried, not
            // the next pile.
            const auto nearest = std::min_element(piles.begin(), piles.end(), [&](const Pile& a, const Pile& b) {
                return FlatDistance(a.at - here) < FlatDistance(b.at - here);
            });
            if (auto g = usable(Goal{Kind::Collect, "collect " + nearest->name, nearest->at, nearest->gone, 6.0})) return g;
        }
    }

    // 2. Pay the cheapest open place that is affordable.
    if (affordable) {
        BuildingPlatform* platform = places.front().platform;
        const Handle<BuildingPlatform> h = platform->self<BuildingPlatform>();
        // The walk ends at the purchase place, not at the platform's own position, and the goal
        // stays there until the platform is bought or 15 s on the spot have passed.
        if (auto g = usable(Goal{Kind::Pay, "pay " + std::to_string(platform->ID()),
                    Flat(platform->TR_PurchasePlace()->transform().position()),
                    [h] { return !h || h->IsPurchase(); }, 15.0})) return g;
    }

    const auto warden = PlayableCharacter::Instance();
    const int train = warden ? warden->FollowingSystem().CurrentCount() : 0;
    // How many more prisoners may follow: a maximum of 5 with 3 in the train leaves 2. Without a
    // warden both numbers are 0, so the fetch and pick-up rules below stay off.
    const int trainRoom = warden ? warden->FollowingSystem().MaxCount() - train : 0;
    const std::vector<Handle<Zuzeze::Room::Room>> cells = CellsWithRoom();
    CounterPlatform* desk = Desk();
    const Handle<Zuzeze::Common::Counter> counter = desk != nullptr ? desk->GetCounter() : Handle<Zuzeze::Common::Counter>{};
    const Handle<Zuzeze::Common::FollowZone> zone = counter ? counter->PickUpZone() : Handle<Zuzeze::Common::FollowZone>{};

    // 3. Check in while the line waits and the prison has room.
    if (counter && counter->WatingPrisonerCount() > 0 &&
        PrisonerManager::CurrentPrisonerCount() < PrisonerManager::MaximumPrisonerCount()) {
        // The offset puts the warden beside the counter, not on its pivot; the waiting goal at the
        // end uses the same spot.
        if (auto g = usable(Goal{Kind::CheckIn, "check in", PositionOf(counter->game_object()) + Vector3{0.0f, 0.0f, 1.0f},
                    [counter] {
                        return !counter || counter->WatingPrisonerCount() == 0 ||
                               PrisonerManager::CurrentPrisonerCount() >= PrisonerManager::MaximumPrisonerCount();
                    },
                    20.0})) return g;
    }

    // 4. Releases: the due ones in the train to the desk's drop zone, the
    // queue stamped out with the warden at the desk, a due one fetched from
    // its cell.
    const Handle<Zuzeze::Common::ReleaseZone> release = ReleaseDesk();
    // Dropping off comes before working the queue and fetching, so due prisoners already in the
    // train are delivered first.
    if (release && release->_statusTrigger && TrainHasReleasing()) {
        if (auto g = usable(Goal{Kind::Release, "drop at the release desk", PositionOf(release->_statusTrigger->game_object()),
                    [] { return !TrainHasReleasing(); }, 5.0})) return g;
    }
    // A desk that works by itself needs no warden, so this applies only while it is not automatic
    // and someone is queued.
    if (release && !release->IsAutomatic() && release->ReleasePersonCount() > 0) {
        if (auto g = usable(Goal{Kind::Release, "work the release desk",
                    PositionOf(release->game_object()) + Vector3{-1.0f, 0.0f, 1.8f},
                    [release] { return !release || release->ReleasePersonCount() == 0; }, 20.0})) return g;
    }
    // A due prisoner is fetched only into an empty train or one that already has a due prisoner,
    // so a train of newcomers on its way to the beds is not diverted.
    if (release && trainRoom > 0 && (train == 0 || TrainHasReleasing())) {
        const Handle<Zuzeze::Prisoner::PrisonerBase> due = DueInACell();
        if (due) {
            if (auto g = usable(Goal{Kind::Release, "fetch " + due->game_object().name(), PositionOf(due->game_object()),
                        [due] {
                            const auto w = PlayableCharacter::Instance();
                            // The fetch also ends when the prisoner is no longer due, since
                            // somebody else may have dealt with it during the walk.
                            if (!due || !w || !Releasing(due)) return true;
                            const auto& t = w->FollowingSystem().GetPrisoners();
                            return std::find(t.begin(), t.end(), due) != t.end();
                        },
                        3.0})) return g;
        }
    }

    // 5. Needs: a follower with a need to the facility that meets it; one
    // who has a need in its cell fetched while jailers are not there yet.
    if (const auto need = TrainNeed()) {
        if (const auto place = FacilityFor(*need)) {
            // Copied out of the optional so that the end test owns the condition; `need` is gone
            // once this call returns.
            const auto c = *need;
            if (auto g = usable(Goal{Kind::Need, "lead to " + place->game_object().name(), PositionOf(place->game_object()),
                                     [c] { return !TrainHas(c); }, 6.0})) return g;
        }
    }
    // Looked at after the train's own needs, so a follower who can be served now comes before
    // fetching another.
    if (trainRoom > 0) {
        const Handle<Zuzeze::Prisoner::PrisonerBase> needy = NeedyInACell();
        if (needy) {
            if (auto g = usable(Goal{Kind::Need, "fetch " + needy->game_object().name(), PositionOf(needy->game_object()),
                                     [needy] {
                                         const auto w = PlayableCharacter::Instance();
                                         // Ends the fetch when the need has passed, as well as
                                         // when the prisoner has joined the train.
                                         if (!needy || !w || !FacilityFor(needy->Condition())) return true;
                                         const auto& t = w->FollowingSystem().GetPrisoners();
                                         return std::find(t.begin(), t.end(), needy) != t.end();
                                     },
                                     3.0})) return g;
        }
    }

    // 6. The train to free beds: into the nearest cell with room, else pick
    // up at the zone first.
    if (!cells.empty()) {
        // Followers who are due for release or have a need that can be met belong to rules 4 and
        // 5. They are not led to a bed even while those goals are resting.
        if (train > 0 && !TrainHasReleasing() && !TrainNeed()) {
            const Handle<Zuzeze::Room::Room> cell = cells.front();
            if (auto g = usable(Goal{Kind::LeadToBed, "lead to " + cell->game_object().name(), PositionOf(cell->game_object()),
                        [cell] {
                            const auto w = PlayableCharacter::Instance();
                            return !cell || FreeBeds(*cell) == 0 || !w || w->FollowingSystem().CurrentCount() == 0;
                        },
                        10.0})) return g;
        }
        if (zone && !zone->FollowPrisoner().empty() && trainRoom > 0) {
            if (auto g = usable(Goal{Kind::PickUp, "pick up", PositionOf(zone->game_object()),
                        [zone] {
                            // Ends when the zone is empty or the train is full, whichever comes
                            // first, so a large group is moved in several trips.
                            const auto w = PlayableCharacter::Instance();
                            return !zone || zone->FollowPrisoner().empty() || !w || w->FollowingSystem().IsMaximumFollow();
                        },
                        6.0})) return g;
        }
    }

    // Nothing to do: stand at the desk, where the line comes.
    if (counter) {
        // This end test never comes true. The goal lasts 1 s after arrival, and then play_until
        // asks for a goal again, so new work is noticed soon.
        if (auto g = usable(Goal{Kind::Wait, "wait at the desk", PositionOf(counter->game_object()) + Vector3{0.0f, 0.0f, 1.0f},
                    [] { return false; }, 1.0})) return g;
    }
    return std::nullopt;
}

// Plays until the condition holds or the time is used up, and returns whether it holds at the end.
// Purchases are recorded once up front, so places already bought lead the list.
bool ScriptedPlayer::play_until(const std::function<bool()>& until, double seconds)
{
    const int last = engine::time::frame_count() + static_cast<int>(seconds / kFrame);
    record_purchases();
    while (!until() && engine::time::frame_count() < last) {
        // Popups go first: they can cover the joystick. Handling one already runs frames, so the
        // pass ends without another step.
        if (close_popups()) continue;
        // The camera's tour after a purchase holds the warden: a person waits.
        if (Zuzeze::Common::Tracker::IsTacking() || !PlayableCharacter::Instance() ||
            !PlayableCharacter::Instance()->IsEnableMovement()) {
            // The thumb is lifted while the warden is held, so that he does not set off on an old
            // direction once he is free.
            thumb_up();
            engine::runtime().step();
            continue;
        }
        const std::optional<Goal> goal = next_goal();
        if (!goal) {
            // Without this step the frame count would stand still and the loop would never reach
            // its limit.
            engine::runtime().step();
            continue;
        }
        run_goal(*goal, until, last);
        record_purchases();
    }
    thumb_up();
    // Asked afresh, because the last frame run may be the one that made it true.
    return until();
}

// Walks to the target with the joystick and then stands there while the game does its part.
// Success ends it without a rest. Being stuck rests any goal, and running out of time rests all
// but the waiting goal. `until` is checked on each pass too, so the caller's condition can cut a
// goal short.
void ScriptedPlayer::run_goal(const Goal& goal, const std::function<bool()>& until, int last_frame)
{
    if (goal.kind != Kind::Wait) note("start " + goal.name);
    // The walk is bounded by the stuck detector and kWalkLimit; the stay on
    // the goal by its time-out, counted from the arrival.
    const int stayFrames = static_cast<int>(goal.time_out / kFrame);
    int end = std::min(last_frame, engine::time::frame_count() + static_cast<int>(kWalkLimit / kFrame));
    bool arrived = false;
    const int stuckFrames = static_cast<int>(kStuckSeconds / kFrame);
    // The closest approach so far and the frame it was made; together they tell walking from
    // pushing against a wall.
    float best = FlatDistance(goal.target - warden_position());
    int bestFrame = engine::time::frame_count();
    const auto warden = PlayableCharacter::Instance();
    if (!warden) {
        // One frame passes before going back, so that play_until moves on towards its limit while
        // there is no warden.
        engine::runtime().step();
        return;
    }
    while (engine::time::frame_count() < end) {
        if (until() || (goal.done && goal.done())) {
            thumb_up();
            if (goal.kind != Kind::Wait) note("done " + goal.name);
            return;
        }
        if (close_popups()) {
            // Time spent on popups or a held warden is not lack of progress, so the stuck clock
            // starts anew.
            bestFrame = engine::time::frame_count();
            continue;
        }
        if (Zuzeze::Common::Tracker::IsTacking() || !warden->IsEnableMovement()) {
            thumb_up();
            engine::runtime().step();
            bestFrame = engine::time::frame_count();
            // Each held frame is given back to the goal, but never beyond the caller's own limit.
            end = std::min(last_frame, end + 1);
            continue;
        }
        const Vector3 to = goal.target - warden_position();
        const float distance = FlatDistance(to);
        if (distance <= kArrived) {
            // Standing on the goal: no thumb, the game does the rest.
            if (!arrived) {
                // Only the first arrival sets the stay. A warden pushed off the spot walks back on
                // what is left of it.
                arrived = true;
                end = std::min(last_frame, engine::time::frame_count() + stayFrames);
            }
            thumb_up();
            engine::runtime().step();
            bestFrame = engine::time::frame_count();
            continue;
        }
        // Progress must be more than 0.1 to count: from a best of 5.0, a distance of 4.95 changes
        // nothing and 4.85 restarts the clock. This keeps jitter on the spot from passing for a
        // walk.
        if (distance < best - 0.1f) {
            best = distance;
            bestFrame = engine::time::frame_count();
        } else if (engine::time::frame_count() - bestFrame > stuckFrames) {
            thumb_up();
            // Counts every time a goal got stuck, while the names and the log line are kept once
            // per goal.
            ++stuck_;
            rest(goal.name);
            if (std::find(stuck_names_.begin(), stuck_names_.end(), goal.name) == stuck_names_.end()) {
                stuck_names_.push_back(goal.name);
                note("stuck on " + goal.name);
            }
            return;
        }
        // A refused thumb costs a frame and is tried again. The stuck clock keeps running
        // meanwhile, so a joystick that stays unavailable ends the goal.
        if (!thumb_ && !thumb_down()) {
            engine::runtime().step();
            continue;
        }
        const Vector3 way = to.normalized();
        // The floor direction is split along the camera's axes, because the joystick works
        // relative to the view. With unit axes, a target straight ahead gives (0, 1) and the
        // finger is held 120 above where it went down.
        const Vector2 thumb{Vector3::dot(way, warden->CamRight()), Vector3::dot(way, warden->CamForward())};
        finger_.drag_to(origin_ + thumb * 120.0f, 1);
    }
    thumb_up();
    // A waiting goal that ends is normal and stays available; any other is rested so that the same
    // failing choice is not made again at once.
    if (goal.kind != Kind::Wait) rest(goal.name);
    if (goal.kind != Kind::Wait) {
        std::ostringstream at;
        at << "time-out " << goal.name << " at " << FlatDistance(goal.target - warden_position()) << " from it";
        note(at.str());
    }
}

// Answers at most one popup a call and returns true if it did, after running frames. The thumb is
// lifted before each tap, because the one finger does both jobs.
bool ScriptedPlayer::close_popups()
{
    const Zuzeze::Progress::PlayablePrograssView* levelUp = Zuzeze::Progress::PlayablePrograssController::View();
    if (levelUp != nullptr && levelUp->IsOpendRewardView()) {
        thumb_up();
        note("close the level-up popup");
        const Zuzeze::Progress::RewardView* popup = levelUp->GetRewardView();
        (void)engine::runtime().run_until([popup] { return popup->IsPressable(); }, 3 * 60);
        finger_.tap(levelUp->GetRewardView()->_close_BTN);
        engine::runtime().step();
        return true;
    }
    // A one-time gift is taken; the guard's offer wants a video and is closed.
    using Zuzeze::RV::EPlatformType;
    for (const EPlatformType kind : {EPlatformType::FreeVehicle, EPlatformType::FreeCapacity,
                                     EPlatformType::FreeWorkerSpeed, EPlatformType::FreePrisonCleaner,
                                     EPlatformType::FreePrisonerEventGuard}) {
        const auto* offer = dynamic_cast<const Zuzeze::RV::FreeOfferHandler*>(Zuzeze::RV::RVPlatformManager::GetHandler(kind));
        auto* popup = offer != nullptr ? dynamic_cast<Zuzeze::RV::VehiclePopup_Base*>(offer->Popup()) : nullptr;
        if (popup == nullptr || !popup->game_object().active_in_hierarchy()) continue;
        const bool guard = kind == EPlatformType::FreePrisonerEventGuard;
        const auto& button = guard ? popup->BTN_Close : popup->BTN_Reward;
        if (!button || !button->game_object().active_in_hierarchy()) continue;
        // Marked last, after the button is known to show, so an offer still appearing is not
        // written off. Once marked, that kind of offer is not answered again by this player.
        if (!offers_answered_.insert(static_cast<int>(kind)).second) continue;
        thumb_up();
        note(guard ? "close the guard offer" : "take a gift");
        finger_.tap(button);
        engine::runtime().step();
        return true;
    }
    // The announcement of a paced interstitial: OK once it has appeared
    // (not again while it goes away).
    const auto announcement = Zuzeze::Interstitial::InterstitialController::Feature::PopupView();
    const auto director = announcement ? announcement->_showHideDirector : decltype(announcement->_showHideDirector){};
    if (announcement && director && director->IsShown() && announcement->game_object().active_in_hierarchy() &&
        announcement->BTN_OK && announcement->BTN_OK->game_object().active_in_hierarchy()) {
        thumb_up();
        note("close the interstitial announcement");
        (void)engine::runtime().run_until([director] { return !director || !director->IsDirecting(); }, 3 * 60);
        // The wait above runs frames in which the announcement may have gone; then there is
        // nothing left to tap.
        if (!announcement || !announcement->game_object().active_in_hierarchy()) return true;
        finger_.tap(announcement->BTN_OK);
        engine::runtime().step();
        return true;
    }
    const auto dialog = Zuzeze::UI::DialogManager::View();
    if (dialog && dialog->BTN_Close && dialog->BTN_Close->active_in_hierarchy()) {
        thumb_up();
        note("close a dialog");
        finger_.tap(dialog->BTN_Close);
        engine::runtime().step();
        return true;
    }
    return false;
}

// Presses the middle of the joystick and keeps the finger down only if the joystick itself
// received it. On anything else the finger is lifted again, so a covering widget does not hold it.
bool ScriptedPlayer::thumb_down()
{
    auto* ui = Zuzeze::UI::UIManager::Instance();
    Zuzeze::UI::JoyStickPanel* stick = ui != nullptr ? ui->JoyStick() : nullptr;
    if (stick == nullptr || !stick->game_object().active_in_hierarchy()) return false;
    const engine::PointerHit hit = finger_.press_at(engine::Pointer::screen_centre_of(stick->game_object()));
    const bool took = hit.receiver && hit.receiver.get() == &stick->game_object();
    if (!took) {
        if (finger_.held()) finger_.release();
        // Logged once per run of refusals, because run_goal tries again frame after frame; a
        // success arms the message again.
        if (!thumb_refused_) note("the joystick did not take the thumb");
        thumb_refused_ = true;
        return false;
    }
    thumb_refused_ = false;
    thumb_ = true;
    // Later drags are measured from this point, so run_goal always gives an absolute offset and
    // errors do not add up.
    origin_ = finger_.position();
    return true;
}

// Does nothing when the thumb is not down, so every path may call it without asking first.
void ScriptedPlayer::thumb_up()
{
    if (!thumb_) return;
    thumb_ = false;
    if (finger_.held()) finger_.release();
}

// Keeps one entry for each name: resting a name again moves its end to a full period from now.
void ScriptedPlayer::rest(const std::string& name)
{
    const int until = engine::time::frame_count() + static_cast<int>(kRestSeconds / kFrame);
    for (auto& r : resting_) {
        if (r.first == name) {
            r.second = until;
            return;
        }
    }
    resting_.emplace_back(name, until);
}

void ScriptedPlayer::note(const std::string& line)
{
    std::ostringstream out;
    out << Frame() << line << " (coins " << coins() << ")";
    log_.push_back(out.str());
}

// Appends newly bought platforms, each once, so the list follows the order of purchase as far as
// it is sampled. play_until samples after each goal; purchases found in the same call come in
// platform order.
void ScriptedPlayer::record_purchases()
{
    for (const auto& [id, handle] : WorldManager::Instance().PlatformHash()) {
        if (!handle || !handle->IsPurchase()) continue;
        if (std::find(bought_.begin(), bought_.end(), id) == bought_.end()) bought_.push_back(id);
    }
}

}  // namespace testsupport
