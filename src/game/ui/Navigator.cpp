/*
 * Keeps a list of targets for each kind and turns a press into a camera trip. OnPlayNavigate asks
 * SearchNavigateTarget for a place, which tries the tutorial's location and then
 * SearchTargetByNaviType kind by kind. The trip is two chained ChangeTarget calls, out and back,
 * and isPlayDone stays false from the first until IsCameraDone runs. The lists hold plain pointers
 * that are called without a check for life, so unregistering in time is up to the targets.
 */
#include "game/ui/Navigator.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"
#include "game/progression/OnBoardManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/character/PlayableCharacter.h"

namespace Zuzeze::UI::Navigation {

namespace {

// These two bound the kinds that get a list. The loops step through the integers between them, so
// a new kind has to lie inside this range to be registered and searched.
constexpr int kFirstKind = static_cast<int>(ENaviType::UnlockPurchasePlace);
constexpr int kLastKind = static_cast<int>(ENaviType::RoomEnterance);

struct State {
    std::map<ENaviType, std::vector<INavigatable*>> navigatable;
    bool isPlayDone = true;
};

State& state()
{
    static engine::PerRuntime<State> current;
    State& s = current.get();
    // The lists are made on first use in each runtime. Reset empties the lists but keeps the keys,
    // so this runs once per runtime.
    if (s.navigatable.empty()) {
        for (int kind = kFirstKind; kind <= kLastKind; ++kind) {
            s.navigatable[static_cast<ENaviType>(kind)];
        }
    }
    return s;
}

engine::Handle<engine::GameObject> Warden()
{
    const engine::Handle<Zuzeze::Playable::PlayableCharacter> warden = Zuzeze::Playable::PlayableCharacter::Instance();
    return warden ? warden->game_object_handle() : engine::Handle<engine::GameObject>{};
}

}  // namespace

void Navigator::Reset()
{
    Kavendro::Util::CallJournal::Record("Navigator.Reset");
    State& s = state();
    for (auto& [kind, list] : s.navigatable) {
        list.clear();
    }
    s.isPlayDone = true;
}

void Navigator::RegistNavigator(ENaviType type, INavigatable* target)
{
    if (target == nullptr) {
        return;
    }
    auto& lists = state().navigatable;
    const auto it = lists.find(type);
    // A kind outside the seeded range has no list, and its target is dropped silently.
    if (it == lists.end()) {
        return;
    }
    std::vector<INavigatable*>& list = it->second;
    if (std::find(list.begin(), list.end(), target) == list.end()) {
        list.push_back(target);
    }
}

void Navigator::UnregistNavigator(ENaviType type, INavigatable* target)
{
    auto& lists = state().navigatable;
    const auto it = lists.find(type);
    if (it == lists.end()) {
        return;
    }
    std::vector<INavigatable*>& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), target), list.end());
}

std::vector<INavigatable*> Navigator::Targets(ENaviType type)
{
    const auto& lists = state().navigatable;
    const auto it = lists.find(type);
    return it == lists.end() ? std::vector<INavigatable*>{} : it->second;
}

// Finds the minimum in one pass: a smaller weight discards what was collected, an equal one is
// added. Weights 3, 1, 2, 1 keep the second and fourth targets. An empty input gives an empty
// result.
std::vector<INavigatable*> Navigator::GetTargetsByWeightType(const std::vector<INavigatable*>& targets,
                                                             EWeightType weightType)
{
    std::vector<INavigatable*> result;
    float best = std::numeric_limits<float>::max();
    for (INavigatable* target : targets) {
        const float weight = target->GetNaviWeight(weightType);
        if (weight > best) {
            continue;
        }
        if (weight < best) {
            result.clear();
            best = weight;
        }
        result.push_back(target);
    }
    return result;
}

INavigatable* Navigator::SearchTargetByNaviType(ENaviType type)
{
    const std::vector<INavigatable*> list = Targets(type);
    if (list.empty()) {
        return nullptr;
    }
    // A lone target is taken without asking for its weight, whatever its kind.
    if (list.size() == 1) {
        return list.front();
    }
    switch (type) {
    case ENaviType::UnlockPurchasePlace:
    case ENaviType::LockPurchasePlace: {
        // Level decides first, and cost only separates places that share the lowest level. With
        // (level, cost) of (2, 10), (1, 50) and (1, 30) the last one wins, although the first is
        // cheaper. A full tie goes to the one registered earliest.
        const auto byLevel = GetTargetsByWeightType(list, EWeightType::Level);
        const auto byCost = GetTargetsByWeightType(byLevel, EWeightType::Cost);
        return byCost.empty() ? nullptr : byCost.front();
    }
    case ENaviType::RoomCharacterUpgrade:
    case ENaviType::RoomNextStage:
    case ENaviType::RoomEnterance:
        return list.front();
    case ENaviType::Prisoner: {
        const auto nearest = GetTargetsByWeightType(list, EWeightType::NearPlayer);
        return nearest.empty() ? nullptr : nearest.front();
    }
    default:
        return nullptr;
    }
}

engine::Handle<engine::GameObject> Navigator::SearchNavigateTarget()
{
    using Zuzeze::Onboard::OnBoardManager;
    if (OnBoardManager::CurrentLocation() && OnBoardManager::IsArrowActiveSelf()) {
        return OnBoardManager::CurrentLocation();
    }
    // The order of the enum is the priority. A kind with no list or an empty one yields null, and
    // the search moves on to the next.
    for (int kind = static_cast<int>(ENaviType::None); kind <= kLastKind; ++kind) {
        if (INavigatable* target = SearchTargetByNaviType(static_cast<ENaviType>(kind))) {
            return target->GetWorldPosition();
        }
    }
    return {};
}

void Navigator::OnPlayNavigate()
{
    Kavendro::Util::CallJournal::Record("Navigator.OnPlayNavigate");
    State& s = state();
    if (!s.isPlayDone) {
        return;
    }
    const engine::Handle<engine::GameObject> target = SearchNavigateTarget();
    if (!target) {
        return;
    }
    // Cleared before the camera is asked to move, so that a completion arriving during the call is
    // not overwritten afterwards.
    s.isPlayDone = false;
    Zuzeze::CameraController::ChangeTarget(target, CAMERA_DEFAULT_WAIT_TIME,
                                           [] {
                                               // The warden is looked up when the way back starts,
                                               // not at the press, so a warden replaced in the
                                               // meantime is still found.
                                               Zuzeze::CameraController::ChangeTarget(Warden(), RETURN_START_DELAY,
                                                                                      &Navigator::IsCameraDone, false);
                                           },
                                           false);
}

void Navigator::IsCameraDone() { state().isPlayDone = true; }

bool Navigator::IsPlayDone() { return state().isPlayDone; }

}  // namespace Zuzeze::UI::Navigation
