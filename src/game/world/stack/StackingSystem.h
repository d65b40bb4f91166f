#pragma once
// A character's column of carried items, bottom first: items jump onto the
// marker at its top and off to where they go, the marker rising and falling
// by each item's height, an animator learning the count and, for the
// warden, the column leaning back with the walking speed.
//
// Landings arrive 0.25 s after the jump starts. A landing after the column
// was released, or after its character is gone, changes nothing.

#include <functional>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/world/Animator.h"
#include "game/world/stack/IStackable.h"
#include "game/world/stack/ItemTransformer.h"

namespace Zuzeze::Common {

class StackingSystem : public IStackable {
public:
    static constexpr const char* STACK_COUNT = "Count";
    static constexpr float STACK_ITEM_JUMP_DISTANCE = 2.0f;
    static constexpr float STACK_ITEM_JUMP_HEIGHT = 2.0f;
    static constexpr float STACK_ITEM_DURATION = 0.25f;

    StackingSystem() = default;
    StackingSystem(const StackingSystem&) = default;
    StackingSystem& operator=(const StackingSystem&) = default;
    ~StackingSystem() override = default;

    /// Set-up, once until the next Release: the limit from "TP_ST_AM"
    /// (integer, default 0) and the action run after every landing.
    void Init(std::function<void()> stackingDone);
    /// Empties the column without returning the items; the marker goes back.
    void Release();

    void StackUp(const engine::Handle<StackableBase>& item) override;
    engine::Handle<StackableBase> StackDown(const engine::Handle<engine::GameObject>& targetTr,
                                            const engine::Handle<engine::GameObject>& parent, EType type,
                                            bool isReturn) override;
    /// The topmost item of the kind, or none.
    [[nodiscard]] engine::Handle<StackableBase> SearchStackObject(EType type) const;
    /// Every item goes back to its producer, top first.
    void RemoveAll();
    /// The marker's world height moves by the item's height times `sign`.
    void UpdateAxis(const StackableBase& item, int sign);
    void ChangeStackAnimatorValue(int value) override;
    [[nodiscard]] bool IsMaximumStack() const override { return CurrentCount() >= _maxStack; }
    [[nodiscard]] int CurrentCount() const { return static_cast<int>(_stackList.size()); }
    [[nodiscard]] int MaxStack() const { return _maxStack; }
    [[nodiscard]] bool IsInit() const { return _isInit; }
    [[nodiscard]] const std::vector<engine::Handle<StackableBase>>& Items() const { return _stackList; }

    void SetTiltOption(float MaxTiltAngle, float TiltSpeed, float TiltTime);
    /// Eases the lean toward the maximum angle times `magnitude`, then places the items.
    void TiltStackOverTime(float magnitude);
    void TiltStack();
    [[nodiscard]] float CurrentTiltAngle() const { return _currentTiltAngle; }
    [[nodiscard]] float MaxTiltAngle() const { return _MaxTiltAngle; }
    [[nodiscard]] float TiltSpeed() const { return _TiltSpeed; }
    [[nodiscard]] float TiltTime() const { return _TiltTime; }

    void visit_refs(engine::RefVisitor& v);

    // Set on the character's template.
    bool _isPlayer = false;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::GameObject> _parent;
    engine::Handle<engine::GameObject> _defaultStackTr;

private:
    /// Alive until the next Release: landings check it before touching the column.
    using Generation = std::shared_ptr<int>;

    ItemTransformer _itemTransformer;
    std::vector<engine::Handle<StackableBase>> _stackList;
    int _maxStack = 0;
    engine::Vector3 _defaultStackVector{};
    bool _isInit = false;
    std::function<void()> _stackingDone;
    float _MaxTiltAngle = 0.0f;
    float _TiltSpeed = 0.0f;
    float _TiltTime = 0.0f;
    float _currentTiltAngle = 0.0f;
    engine::Vector3 _stackTopPos{};
    Generation _generation;
};

}  // namespace Zuzeze::Common
