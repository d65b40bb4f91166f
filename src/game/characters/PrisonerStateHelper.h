#pragma once
// The stage-wide registry of prisoners that jailers and the onboarding
// search: a first-in, first-out list per need or status, the prisoners
// living on the map, and the opened cells with the search for a free bed.
// Taking a prisoner from a list is a claim: no second searcher finds it.
// The registry holds handles, so a prisoner gone from the world is simply
// not found. State belongs to the current runtime; Initialize empties it at
// every stage load.

#include <span>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "game/characters/EPrisonerCondition.h"
#include "game/facilities/Room.h"

namespace Zuzeze::Prisoner {

class PrisonerBase;

class PrisonerStateHelper {
public:
    using PrisonerHandle = engine::Handle<PrisonerBase>;

    /// One need's waiting prisoners, oldest first, each once.
    struct PrisonerStatus {
        EPrisonerCondition _condition = EPrisonerCondition::None;
        std::vector<PrisonerHandle> PrisonerList;
        [[nodiscard]] EPrisonerCondition Condition() const { return _condition; }
    };

    /// The needs that have a list, in their fixed order.
    static constexpr EPrisonerCondition kListedConditions[] = {
        EPrisonerCondition::Arrest,         EPrisonerCondition::Room,           EPrisonerCondition::Mining,
        EPrisonerCondition::Hungry,         EPrisonerCondition::Health,         EPrisonerCondition::Sick,
        EPrisonerCondition::Visit,          EPrisonerCondition::Release,        EPrisonerCondition::Release_Mining,
        EPrisonerCondition::Release_Hungry, EPrisonerCondition::Release_Health, EPrisonerCondition::Release_Sick,
        EPrisonerCondition::Release_Visit,  EPrisonerCondition::Event_1,        EPrisonerCondition::Event_2,
        EPrisonerCondition::Event_3,
    };

    /// Empties everything: no opened cells, the sixteen empty lists, no map
    /// prisoners.
    static void Initialize();

    /// Appends the prisoner unless the need has no list or it is listed.
    static void AddPrisoner(EPrisonerCondition condition, const PrisonerHandle& prisoner);
    static void RemovePrisoner(EPrisonerCondition condition, const PrisonerHandle& prisoner);
    /// The first prisoner of the first need in priority order that has one,
    /// taken off its list. A VIP at the head of a list is passed over when
    /// the priority holds two or more needs.
    [[nodiscard]] static PrisonerHandle SearchPrisoner(std::span<const EPrisonerCondition> conditions);
    /// The first prisoner of that need's list, taken off it; no VIP rule.
    [[nodiscard]] static PrisonerHandle SearchPrisoner(EPrisonerCondition condition);
    /// The listed prisoners of a need, oldest first (empty for no list).
    [[nodiscard]] static std::vector<PrisonerHandle> Prisoners(EPrisonerCondition condition);
    [[nodiscard]] static std::vector<EPrisonerCondition> Keys();

    /// The prisoners living on the map; each returns whether the set changed.
    static bool RegistPrisoner(const PrisonerHandle& prisonerBase);
    static bool UnregistPrisoner(const PrisonerHandle& prisonerBase);
    [[nodiscard]] static bool IsMapPrisoner(const PrisonerHandle& prisonerBase);
    /// The map prisoner sleeping in that bed slot, or none.
    [[nodiscard]] static PrisonerHandle FindPrisoner(const Zuzeze::Room::Room::Info& info);

    /// Appends an opened cell unless it is listed.
    static void AddRoomList(const engine::Handle<Zuzeze::Room::Room>& room);
    [[nodiscard]] static std::vector<engine::Handle<Zuzeze::Room::Room>> OpendRoomList();
    /// The location of the first opened cell, in opening order, that has a
    /// free bed and no running prison event; none otherwise.
    [[nodiscard]] static engine::Handle<engine::GameObject> SearchEmptyRoom();

    /// The world anchor that serves a need; none for a need without one.
    [[nodiscard]] static engine::Handle<engine::GameObject> GetWorldLocation(EPrisonerCondition condition);
    /// The same for the prisoner's need; its own transform otherwise.
    [[nodiscard]] static engine::Handle<engine::GameObject> GetPrisonerStatusWorldLocation(
        const PrisonerHandle& prisoner);

    PrisonerStateHelper() = delete;
};

}  // namespace Zuzeze::Prisoner
