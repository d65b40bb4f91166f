/*
 * Manages an ordered train of prisoners and the slot objects they walk to. Init makes the first
 * two slots and, for the warden, installs the view action that publishes the counts; Follow and
 * UnFollow then change the train, and EnterPrison and ConditionEnterEvent both remove through
 * UnFollow. The place of a prisoner in _followPrisonerList is also the index of his slot in
 * _followerList. _curPrisonerCount is kept equal to the length of the prisoner list once a join or
 * leave is complete, and at least one free slot is held ready for the next to join.
 */
#include "game/world/follow/FollowingSystem.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "game/characters/PrisonerBase.h"
#include "game/facilities/FacilityManager.h"
#include "game/ui/CapHUD.h"
#include "game/world/character/PlayerAbilityCountObserver.h"
#include "game/world/sound/SoundManager.h"
#include "game/world/util/Haptic.h"

namespace Zuzeze::Character {

namespace {

using Zuzeze::Prisoner::EPrisonerCondition;
using Zuzeze::Util::Haptic;
using CountType = PlayerAbilityCountObserver::EAbilityCountType;

// The gap between -0.2 and 0.2 keeps the left and right columns apart however the random offsets
// fall.
constexpr float LEFT_MIN = -0.5f;
constexpr float LEFT_MAX = -0.2f;
constexpr float RIGHT_MIN = 0.2f;
constexpr float RIGHT_MAX = 0.5f;

float RandomX(bool right)
{
    return right ? engine::random().range_float(RIGHT_MIN, RIGHT_MAX) : engine::random().range_float(LEFT_MIN, LEFT_MAX);
}

}  // namespace

void FollowingSystem::Init(float speed, int capacity, int subCapStage, int subCapWorld)
{
    // The inner Init has the same test, but without this one a repeated call would still overwrite
    // the stage and world parts. They are stored first because the inner Init publishes the
    // maximum.
    if (_initialized) {
        return;
    }
    _subCapStage = subCapStage;
    _subCapWorld = subCapWorld;
    Init(speed, capacity);
}

void FollowingSystem::Init(float speed, int capacity)
{
    if (_initialized) {
        return;
    }
    _followerList.clear();
    _followPrisonerList.clear();
    _curPrisonerCount = 0;
    // The first row has a left slot and a right slot at depth 0; _nextPosZ already names the
    // second row, at -0.7.
    _startFollows[0] = {RandomX(false), 0.0f, 0.0f};
    _startFollows[1] = {RandomX(true), 0.0f, 0.0f};
    _nextPosZ = NEXT_Z;
    _capacity = capacity;
    AddFollowList(_startFollows[0]);
    AddFollowList(_startFollows[1]);
    _followerMoveSpeed = speed;
    if (_isPlayer) {
        SetMaximumIcon(false);
        _updateViewEvent = [this] { PublishCounts(); };
    }
    if (_updateViewEvent) {
        _updateViewEvent();
    }
    // Set last, so Follow refuses prisoners until the slots exist.
    _initialized = true;
}

void FollowingSystem::Release()
{
    _initialized = false;
    for (const engine::Handle<engine::GameObject>& slot : _followerList) {
        if (slot) {
            engine::destroy(slot);
        }
    }
    _followerList.clear();
    _followPrisonerList.clear();
    _curPrisonerCount = 0;
    _nextPosZ = 0.0f;
    // The capacity parts and the view action outlive the release, so the warden's counter is told
    // of 0 followers against an unchanged maximum. A later two-argument Init replaces only
    // _capacity.
    if (_isPlayer) {
        SetMaximumIcon(false);
    }
    if (_updateViewEvent) {
        _updateViewEvent();
    }
}

int FollowingSystem::MaxCount() const { return _capacity + _capacityWeight + _subCapStage + _subCapWorld + _subCapRv; }

FollowingSystem::PrisonerHandle FollowingSystem::FirstPrisoner() const
{
    return _followPrisonerList.empty() ? PrisonerHandle{} : _followPrisonerList.front();
}

bool FollowingSystem::hasReleasePrisoners() const
{
    return std::any_of(_followPrisonerList.begin(), _followPrisonerList.end(), [](const PrisonerHandle& p) {
        return p && p->IsConditionMet(EPrisonerCondition::Release);
    });
}

// --- slots ---------------------------------------------------------------------------

void FollowingSystem::AddFollowList(engine::Vector3 offset)
{
    engine::Handle<engine::GameObject> slot;
    if (_parent) {
        slot = _parent->create_child("Follow_" + std::to_string(_followerList.size()));
    } else {
        slot = engine::create_object("Follow_" + std::to_string(_followerList.size()));
    }
    const engine::Vector3 anchor = _randomFollowTr ? _randomFollowTr->transform().local_position() : engine::Vector3{};
    slot->transform().set_local_position(offset + anchor);
    _followerList.push_back(slot);
}

// --- joining and leaving -----------------------------------------------------------------

void FollowingSystem::Follow(const PrisonerHandle& prisoner)
{
    if (!prisoner) {
        return;
    }
    if (!_initialized) {
        engine::log(engine::LogType::Warning, "[FollowingSystem.Follow] the train is not set up; " + prisoner->name() +
                                                  " is not taken");
        return;
    }
    // A prisoner listed twice would occupy two slots and count twice towards the capacity.
    if (std::find(_followPrisonerList.begin(), _followPrisonerList.end(), prisoner) != _followPrisonerList.end()) {
        engine::log(engine::LogType::Warning, "[FollowingSystem.Follow] " + prisoner->name() + " follows already");
        return;
    }
    if (_isPlayer && prisoner->FacilityCondition == Zuzeze::Common::ForFacility::FacilityManager::IndicatorCondition()) {
        Zuzeze::Common::ForFacility::FacilityManager::HideIndicator(Zuzeze::UI::EIndicateType::Facility);
    }
    // The count before the join is the index of the first free slot, which Init or the previous
    // join has provided. Capacity is not checked here: a full train still takes the prisoner, and
    // callers can ask IsMaximumFollow beforehand.
    prisoner->Follow(*this, _followerList[static_cast<std::size_t>(_curPrisonerCount)]);
    ++_curPrisonerCount;
    if (_isPlayer) {
        Haptic::Play(Haptic::EHapticType::LightImpact);
        Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::PrisonerBubble, 1.0f, 1.0f);
        if (_curPrisonerCount >= MaxCount()) {
            SetMaximumIcon(true);
        }
    }
    // Prepares the slot for the next join. When the second prisoner joins, the count 2 is even, so
    // a left slot is made at -0.7; the third gives a right slot at -0.7 and moves _nextPosZ to
    // -1.4. Even slot indexes are thus left and odd ones right. Slots left free by earlier
    // departures are used up before a new one is made.
    if (_curPrisonerCount >= static_cast<int>(_followerList.size())) {
        const bool right = _curPrisonerCount % 2 == 1;
        AddFollowList({RandomX(right), 0.0f, _nextPosZ});
        if (right) {
            _nextPosZ += NEXT_Z;
        }
    }
    // Has to precede the view action, because PublishCounts takes the current count from this
    // list.
    _followPrisonerList.push_back(prisoner);
    if (_updateViewEvent) {
        _updateViewEvent();
    }
}

void FollowingSystem::UnFollow(const PrisonerHandle& prisoner)
{
    const auto it = std::find(_followPrisonerList.begin(), _followPrisonerList.end(), prisoner);
    if (it == _followPrisonerList.end()) {
        return;
    }
    // Worked out before the erase, which invalidates the iterator.
    const std::size_t place = static_cast<std::size_t>(it - _followPrisonerList.begin());
    if (prisoner) {
        prisoner->UnFollow();
    }
    // With A, B, C and D in slots 0 to 3, removing B moves C to slot 1 and D to slot 2. Slot 3
    // stays and is the one the next prisoner gets.
    _followPrisonerList.erase(it);
    --_curPrisonerCount;
    // Those behind move up a slot: each follower walks to the slot of its place.
    for (std::size_t i = place; i < _followPrisonerList.size(); ++i) {
        if (_followPrisonerList[i]) {
            _followPrisonerList[i]->Follow(*this, _followerList[i]);
        }
    }
    if (_isPlayer) {
        Haptic::Play(Haptic::EHapticType::LightImpact);
        // Compared anew instead of simply switched off: if the maximum was lowered to 4 while 6
        // followed, the train is still full after one leaves.
        SetMaximumIcon(_curPrisonerCount >= MaxCount());
    }
    if (_updateViewEvent) {
        _updateViewEvent();
    }
}

void FollowingSystem::EnterPrison(const engine::Handle<Zuzeze::Room::Room>& room, const PrisonerHandle& prisoner,
                                  Zuzeze::Room::Room::Info* /*bed*/)
{
    if (!prisoner) {
        return;
    }
    // The room is handed over before the prisoner's own UnFollow runs, and also when he is not in
    // this train, where the removal does nothing.
    prisoner->MyRoom(room);
    UnFollow(prisoner);
}

FollowingSystem::PrisonerHandle FollowingSystem::FindPrisonerForImprisonment() const
{
    // Searches from the rear and does not remove. Taking the last follower means nobody has to
    // move up a slot. Inactive prisoners are passed over.
    for (auto it = _followPrisonerList.rbegin(); it != _followPrisonerList.rend(); ++it) {
        const PrisonerHandle& p = *it;
        if (p && p->game_object().active_self() && p->IsConditionMet(EPrisonerCondition::Room)) {
            return p;
        }
    }
    return {};
}

FollowingSystem::PrisonerHandle FollowingSystem::ConditionEnterEvent(EPrisonerCondition condition)
{
    for (const PrisonerHandle& p : _followPrisonerList) {
        if (p && p->IsConditionMet(condition)) {
            // The copy is needed because p refers to an element of the list that UnFollow erases
            // from; afterwards p would no longer name the prisoner taken. Returning at once also
            // keeps the loop from using invalid iterators.
            const PrisonerHandle taken = p;
            UnFollow(taken);
            return taken;
        }
    }
    return {};
}

void FollowingSystem::PlayMaxCapacity()
{
    if (_isPlayer && _maximumAnim) {
        _maximumAnim->set_trigger(ANIM_MAX_TRIGGER);
    }
}

// --- capacity and speed ------------------------------------------------------------------

void FollowingSystem::UpgradeFollowMaximum()
{
    ++_capacity;
    if (_isPlayer) {
        // Publishes the new maximum with the upgrade position first; UpdateView then publishes it
        // again with the default position.
        PlayerAbilityCountObserver::SetEventCount(CountType::FollowMaxCount, MaxCount(),
                                                  Zuzeze::UI::CapHUD::UPGRADE_CAP_POS());
    }
    UpdateView();
}

void FollowingSystem::UpgradeFollowMaximum(int value)
{
    _capacity = value;
    if (_isPlayer) {
        PlayerAbilityCountObserver::SetEventCount(CountType::FollowMaxCount, MaxCount(),
                                                  Zuzeze::UI::CapHUD::UPGRADE_CAP_POS());
    }
    UpdateView();
}

void FollowingSystem::SetCapacityWeight(int value)
{
    _capacityWeight = value;
    UpdateView();
}

void FollowingSystem::SetCapacityStage(int value)
{
    _subCapStage = value;
    UpdateView();
}

void FollowingSystem::SetCapacityWorld(int value)
{
    _subCapWorld = value;
    UpdateView();
}

void FollowingSystem::SetCapacityRv(int value)
{
    _subCapRv = value;
    if (_isPlayer) {
        // The flag is on for this one publication only, so the one made by UpdateView right after
        // runs with it off.
        Zuzeze::UI::CapHUD::SetUseAbsorbFX(true);
        PlayerAbilityCountObserver::SetEventCount(CountType::FollowMaxCount, MaxCount(),
                                                  Zuzeze::UI::CapHUD::DEFAULT_CAP_POS());
        Zuzeze::UI::CapHUD::SetUseAbsorbFX(false);
    }
    UpdateView();
}

void FollowingSystem::SetSpeed(float speed)
{
    // Stored as well as passed on, so FollowerMoveSpeed also gives the new value for prisoners who
    // join later.
    _followerMoveSpeed = speed;
    for (const PrisonerHandle& p : _followPrisonerList) {
        if (p) {
            p->FollowSpeed(speed);
        }
    }
}

// --- view --------------------------------------------------------------------------------

void FollowingSystem::PublishCounts() const
{
    const engine::Vector3 pos = Zuzeze::UI::CapHUD::DEFAULT_CAP_POS();
    PlayerAbilityCountObserver::SetEventCount(CountType::FollowCurCount, CurrentCount(), pos);
    PlayerAbilityCountObserver::SetEventCount(CountType::FollowMaxCount, MaxCount(), pos);
}

void FollowingSystem::UpdateView()
{
    if (_updateViewEvent) {
        _updateViewEvent();
    }
    if (_isPlayer) {
        // Works in both directions. With 5 followers, a maximum raised from 5 to 6 hides the icon;
        // one lowered to 4 shows it, and nobody is sent away.
        const bool full = _curPrisonerCount >= MaxCount();
        if (full) {
            Haptic::Play(Haptic::EHapticType::LightImpact);
        }
        SetMaximumIcon(full);
    }
}

void FollowingSystem::SetMaximumIcon(bool active) const
{
    if (_maximum_Icon) {
        _maximum_Icon->set_active(active);
    }
}

void FollowingSystem::visit_refs(engine::RefVisitor& v)
{
    v(_parent);
    v(_randomFollowTr);
    v(_maximum_Icon);
    v(_maximumAnim);
    for (auto& slot : _followerList) {
        v(slot);
    }
    for (auto& p : _followPrisonerList) {
        v(p);
    }
}

}  // namespace Zuzeze::Character
