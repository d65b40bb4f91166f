#pragma once
// A facility's own worker (the canteen's cook, the hospital's doctor): a
// character on the navigation surface under a two-state machine of its own,
// apart from the prisoners' and jailers' machines. It comes up 4 s after its
// object first becomes active: the agent on, the stack set up, the kind's
// two states built, then Search toward its home spot.
//
// A state change always runs the old state's Exit first; a state missing
// from the table leaves the staff without a state, so nothing calls into
// it again. The states' routines run on the stage host and check the staff
// after every resume.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/world/Animator.h"
#include "engine/world/NavAgent.h"
#include "game/world/character/CharacterBase.h"

namespace Zuzeze::FacilityStaff {

namespace State {
class StaffStateBase;
}

enum class EStaffState : int { Search = 0, Work = 1 };

[[nodiscard]] const char* EStaffStateName(EStaffState state);

/// The animator flags the staff drive.
struct StaffAnimations {
    static inline const int ANIM_MOVE = engine::Animator::string_to_hash("IsMove");
    static inline const int ANIM_IS_RUN = engine::Animator::string_to_hash("IsRun");
    static inline const int ANIM_IS_ACTION = engine::Animator::string_to_hash("IsOn");
};

/// A run-time part a template copy starts without.
template <class T>
struct FreshStaffPart {
    T value{};
    FreshStaffPart() = default;
    FreshStaffPart(const FreshStaffPart& /*other*/) {}
    FreshStaffPart& operator=(const FreshStaffPart& /*other*/) { return *this; }
};

class StaffBase : public Zuzeze::Character::CharacterBase {
public:
    using Transform = engine::Handle<engine::GameObject>;
    using StateList = std::vector<std::unique_ptr<State::StaffStateBase>>;
    using StateDictionary = std::map<EStaffState, State::StaffStateBase*>;

    static constexpr float WAIT_FOR_INIT = 4.0f;

    StaffBase();
    StaffBase(const StaffBase& other);
    StaffBase& operator=(const StaffBase&) = delete;
    ~StaffBase() override;

    /// The start wait, then the set-up.
    void on_start() override;

    /// Leaves the current state, then enters `state` with that target and
    /// destination; an unregistered state is logged and leaves none.
    void SetState(EStaffState state, const Transform& target, engine::Vector3 destination);
    void AnimationSetBool(int id, bool value);

    [[nodiscard]] EStaffState FsmState() const { return _fsmState; }
    [[nodiscard]] State::StaffStateBase* CurrentFSM() const { return _currentFSM; }
    [[nodiscard]] State::StaffStateBase* GetState(EStaffState state) const;
    [[nodiscard]] bool IsInit() const { return _isInit; }
    [[nodiscard]] const engine::Handle<engine::NavAgent>& Agent() const { return _agent; }
    [[nodiscard]] const engine::Handle<engine::Animator>& StaffAnimator() const { return _animator; }
    /// The home spot; the staff's own object when none is set.
    [[nodiscard]] Transform SpawnTr() const { return _spawnTr ? _spawnTr : game_object_handle(); }
    [[nodiscard]] Transform ItemPickPos() const { return _itemPickPos ? _itemPickPos : SpawnTr(); }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------------
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::NavAgent> _agent;
    Transform _spawnTr;
    Transform _itemPickPos;
    float _waitForInit = WAIT_FOR_INIT;

protected:
    /// The kind fills FsmArray with its states in EStaffState order and
    /// calls BuildDictionary.
    virtual void RegistDicinoary() = 0;
    /// The dictionary from the states' keys to FsmArray's entries.
    void BuildDictionary();

    FreshStaffPart<StateList> FsmArray;
    FreshStaffPart<std::optional<StateDictionary>> FsmDic;

private:
    static engine::Routine Co_Init(engine::Handle<StaffBase> self);
    void Init();

    EStaffState _fsmState = EStaffState::Search;
    State::StaffStateBase* _currentFSM = nullptr;
    bool _isInit = false;
};

}  // namespace Zuzeze::FacilityStaff
