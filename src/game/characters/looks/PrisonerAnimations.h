/*
 * Gathers compile-time constants and two static lookups, with no state of its own. ControllerPath
 * picks a path, which PrisonerAnimator::SetAnimatorController can load, and the name strings suit
 * that class's setters, which pass them on unchanged, so each must match the controller asset
 * letter for letter. The numbers are parameter values, layer indices and speeds.
 */
#pragma once
// The resource paths of the prisoners' animator controllers (the engine keeps
// a loaded controller for the run), and the animator parameter names and values the states drive
// them with.

#include "game/characters/EPrisonerCondition.h"

namespace Zuzeze::Prisoner {

class PrisonerAnimations {
public:
    // A new kind needs its path below and a case in ControllerPath; without the case it gets
    // DEFAULT_PATH.
    enum class EController { Default, Miner, Health, Visit, Riot, Break, Brawl };

    // PrisonerAnimator::ResetAnimator loads this one too, whatever controller the prisoner had
    // before.
    static constexpr const char* DEFAULT_PATH = "Animations/prisoner_default_controller";
    static constexpr const char* MINER_PATH = "Animations/prisoner_miner_controller";
    static constexpr const char* HEALTH_PATH = "Animations/prisoner_health_controller";
    static constexpr const char* VISIT_PATH = "Animations/prisoner_visit_controller";
    static constexpr const char* RIOT_PATH = "Animations/prisoner_event_riot_controller";
    static constexpr const char* BREAK_PATH = "Animations/prisoner_event_break_controller";
    static constexpr const char* BRAWL_PATH = "Animations/prisoner_event_brawl_controller";

    /// The resource path an animator loads the controller from.
    [[nodiscard]] static const char* ControllerPath(EController controller);

    class DefaultAni {
    public:
        static constexpr const char* MOVE_TYPE = "move_type";
        static constexpr const char* IDLE_TYPE = "idle_type";
        static constexpr const char* ANI_STATE_TYPE = "state_type";
        static constexpr const char* IS_MOVE = "is_move";
        static constexpr const char* IS_ROOM_IDLE = "is_room_idle";
        static constexpr const char* SIT_TRIGGER = "sit";
        static constexpr const char* IS_RELEASE = "release";
        static constexpr const char* STAND_TRIGGER = "stand";
        static constexpr const char* LAT_SIT_TRIGGER = "lay_sit";
        static constexpr const char* UPPER_LAYER_VALUE = "upper_value";
        static constexpr const char* ANIM_SIT_IDLE = "sit_idle";
        static constexpr const char* UPPER_BODY_TYPE = "change_upper";
        static constexpr const char* IS_ACTION_IDLE = "is_action_idle";
        static constexpr const char* IS_STAND_IDLE = "is_stand_idle";
        static constexpr const char* IS_EVENT_1 = "is_event_1";
        static constexpr const char* EVENT_1_TYPE = "event_1_type";
        // Differs from MineAni::MINE_ORE, "hit", in its capital letter, so the two are separate
        // names.
        static constexpr const char* HIT = "Hit";
        static constexpr const char* HIT_ = "Hit_";

        // PrisonerAnimator sets a weight on this layer only if the controller has at least two
        // layers, as index 1 is the second.
        static constexpr int UPPER_LAYER = 1;
        static constexpr int WAIT_LAYER = 2;

        static constexpr float SPEED_WALK = 3.0f;
        static constexpr float SPEED_RELEASE = 5.0f;

        // TryGetWalkingType returns 1, 3 or 4 of this series; 0 and 2 have to be chosen by the
        // caller.
        static constexpr int VALUE_WALK = 0;
        static constexpr int VALUE_RUN = 1;
        static constexpr int VALUE_FAST_RUN = 2;
        static constexpr int VALUE_WALK_HUNGRY = 3;
        static constexpr int VALUE_WALK_SICK = 4;

        // A series apart from the VALUE_ numbers: running is 2 here but 1 there, walking 3 here
        // but 0 there, so the two must not be mixed.
        static constexpr int UPPER_IDLE = 0;
        static constexpr int UPPER_HANDCUFF = 1;
        static constexpr int UPPER_RUN = 2;
        static constexpr int UPPER_WALK = 3;
    };

    class HealthAni {
    public:
        // Despite the HASH_ prefix these are plain parameter names, not computed hashes.
        static constexpr const char* HASH_HEALTH_TYPE = "health_type";
        static constexpr const char* HASH_HEALTH_IS_ON = "health_is_on";
        static constexpr const char* HASH_HEALTH_IS_ACTION = "health_is_action";
        static constexpr int PULL_UP = 0;
        static constexpr int BASKET_BALL = 1;
        static constexpr int BARBELL_SQUT = 2;
        static constexpr int SOCCER = 3;
    };

    class MineAni {
    public:
        static constexpr const char* MINE_ORE = "hit";
    };

    class VisitAni {
    public:
        static constexpr const char* HASH_INTERACTION_VALUE = "interaction_value";
        static constexpr const char* HASH_IS_SIT = "is_sit";
        static constexpr const char* HASH_IS_INTERACTION = "is_Interaction";
    };

    class Event_Riot_Ani {
    public:
        // The same strings as DefaultAni::IS_EVENT_1 and EVENT_1_TYPE; if a parameter is renamed,
        // both places have to change.
        static constexpr const char* IS_EVENT_RIOT = "is_event_1";
        static constexpr const char* EVENT_RIOT_TYPE = "event_1_type";
    };

    class Event_Break_Ani {
    public:
        static constexpr const char* IS_EVENT_BREAK = "is_event_2";
        static constexpr const char* EVENT_BREAK_TYPE = "event_2_type";
        static constexpr const char* HASH_ESCAPE = "Escape";
    };

    /// The walking style of a need: Hungry 3, Sick 4, VALUE_RUN for any other.
    [[nodiscard]] static int TryGetWalkingType(EPrisonerCondition condition);

    // The class is only a scope for constants and static lookups, so no object of it can be made.
    PrisonerAnimations() = delete;
};

}  // namespace Zuzeze::Prisoner
