#pragma once
// A character's train of prisoners: follow slots staggered left and right
// behind the leader in rows 0.7 apart, a capacity summed from five parts,
// and the hand-over operations of IFollowable. The warden's train reports
// its size and maximum to the HUD's capacity counter after every change.
//
// A follower walks to the slot of its place in the train: when one leaves,
// those behind it move up a slot, so no two followers ever share one. Slots
// are made as the train grows and kept until the train is released.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/world/Animator.h"
#include "game/world/follow/IFollowable.h"

namespace Zuzeze::Character {

class FollowingSystem : public IFollowable {
public:
    static constexpr const char* ANIM_MAX_TRIGGER = "maxTrigger";
    static constexpr int DEFAULT_FOLLOW_LINE = 2;
    static constexpr float NEXT_Z = -0.7f;

    FollowingSystem() = default;
    FollowingSystem(const FollowingSystem&) = default;
    FollowingSystem& operator=(const FollowingSystem&) = default;
    ~FollowingSystem() override = default;

    /// Set-up, once; later calls change nothing.
    void Init(float speed, int capacity);
    /// The same, first storing the stage and world parts.
    void Init(float speed, int capacity, int subCapStage, int subCapWorld);
    /// Empties the train and drops its slots; a later Init builds it again.
    void Release();

    // --- queries ------------------------------------------------------------------
    [[nodiscard]] bool Initialized() const override { return _initialized; }
    [[nodiscard]] bool IsMaximumFollow() const override { return _curPrisonerCount >= MaxCount(); }
    [[nodiscard]] bool IsPlayable() const override { return _isPlayer; }
    [[nodiscard]] engine::Handle<engine::GameObject> Parent() const override { return _parent; }
    [[nodiscard]] float FollowerMoveSpeed() const override { return _followerMoveSpeed; }
    [[nodiscard]] PrisonerHandle FirstPrisoner() const;
    [[nodiscard]] bool hasReleasePrisoners() const;
    /// The sum of the five capacity parts.
    [[nodiscard]] int MaxCount() const;
    [[nodiscard]] bool IsOnBoardFollow() const { return _curPrisonerCount > 0; }
    [[nodiscard]] int CurrentCount() const { return static_cast<int>(_followPrisonerList.size()); }
    [[nodiscard]] const std::vector<PrisonerHandle>& GetPrisoners() const { return _followPrisonerList; }
    /// The slot objects, in the order they were made.
    [[nodiscard]] const std::vector<engine::Handle<engine::GameObject>>& Slots() const { return _followerList; }

    // --- capacity -----------------------------------------------------------------
    /// The upgrade part grows by one.
    void UpgradeFollowMaximum();
    /// The upgrade part becomes `value`.
    void UpgradeFollowMaximum(int value);
    void SetCapacityWeight(int value);
    void SetCapacityStage(int value);
    void SetCapacityWorld(int value);
    void SetCapacityRv(int value);

    /// The followers' speed, passed to every follower.
    void SetSpeed(float speed);

    // --- hand-over ------------------------------------------------------------------
    void Follow(const PrisonerHandle& prisoner) override;
    void EnterPrison(const engine::Handle<Zuzeze::Room::Room>& room, const PrisonerHandle& prisoner,
                     Zuzeze::Room::Room::Info* bed) override;
    void UnFollow(const PrisonerHandle& prisoner) override;
    void PlayMaxCapacity() override;
    [[nodiscard]] PrisonerHandle FindPrisonerForImprisonment() const override;
    PrisonerHandle ConditionEnterEvent(Zuzeze::Prisoner::EPrisonerCondition condition) override;

    void visit_refs(engine::RefVisitor& v);

    // Set on the character's template.
    bool _isPlayer = false;
    engine::Handle<engine::GameObject> _parent;
    engine::Handle<engine::GameObject> _randomFollowTr;
    engine::Handle<engine::GameObject> _maximum_Icon;
    engine::Handle<engine::Animator> _maximumAnim;

private:
    /// A slot at `offset` (plus the anchor's local position) under the parent.
    void AddFollowList(engine::Vector3 offset);
    /// The warden's publication of the train's size and maximum.
    void PublishCounts() const;
    /// After a capacity change: the view action, and for the warden a light
    /// vibration while full and the full icon exactly then.
    void UpdateView();
    void SetMaximumIcon(bool active) const;

    float _followerMoveSpeed = 0.0f;
    bool _initialized = false;
    std::function<void()> _updateViewEvent;
    int _capacity = 0;
    int _capacityWeight = 0;
    int _subCapRv = 0;
    int _subCapWorld = 0;
    int _subCapStage = 0;
    int _curPrisonerCount = 0;
    std::vector<engine::Handle<engine::GameObject>> _followerList;
    std::vector<PrisonerHandle> _followPrisonerList;
    std::array<engine::Vector3, DEFAULT_FOLLOW_LINE> _startFollows{};
    float _nextPosZ = 0.0f;
};

}  // namespace Zuzeze::Character
