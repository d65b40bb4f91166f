#pragma once
// A visiting-room seat: a pair of places across a table, the visitor's side
// and the prisoner's. A prisoner that has sat down asks for the talk
// (Communication); once the visitor sits too, the seat draws one of four
// interactions, all equally likely, and shows it on the visitor and then
// on the prisoner, whose Visit state then talks. When the prisoner leaves,
// the visitor is sent away (only when it still belongs to this seat: a
// visitor that walked out may be back from the pool at another seat), one
// more visitor is called to a waiting seat and the next visitor for the
// freed side is asked for, every frame until one comes.

#include <array>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "game/facilities/FacilitySeatBase.h"

namespace Zuzeze::Visit {
class Visitor;
}

namespace Zuzeze::Common::ForFacility {

class VisitationRoomSeat : public FacilitySeatBase {
public:
    static constexpr const char* ANIM_IS_SIT = "is_sit";
    /// The weights of the four interactions.
    static constexpr std::array<int, 4> INTERACTION_WEIGHTS{25, 25, 25, 25};
    /// What the visitor is shown when the talk is over.
    static constexpr int INTERACTION_END = -1;

    using VisitorHandle = engine::Handle<Zuzeze::Visit::Visitor>;
    /// The next visitor for the visitor side (the spawner's move-up).
    using OnNextVisitorPlaceSeat = std::function<VisitorHandle(const Transform&)>;
    /// One more visitor to a free waiting seat (the room's).
    using OnNextWatingVisit = std::function<void()>;

    struct SeatInfo {
        SeatInfo() = default;
        SeatInfo(const Transform& visitSeat, const Transform& prisonerSeat)
            : _visitSeat(visitSeat), _prisonerSeat(prisonerSeat)
        {
        }

        [[nodiscard]] const Transform& TR_VisitorSeat() const { return _visitSeat; }
        [[nodiscard]] const Transform& TR_PrisonerSeat() const { return _prisonerSeat; }

        /// `host` must be a behaviour that is an IInteractionable.
        void SetVisitor(const engine::Handle<engine::Behaviour>& host) { Interaction_Visitor = host; }
        void SetPrisoner(const PrisonerHandle& host) { Interaction_Prisoner = host; }
        void SetUseSeat(bool isUse) { IsUseSeat = isUse; }
        void SetInteractionVisitor(bool isSit) { IsInteractionVisitor = isSit; }
        /// The prisoner sits: a stage-wide routine waits, frame by frame, for
        /// the visitor to sit and then shows the drawn interaction on both.
        void Communication();
        /// The visitor (when one is assigned) is shown the end and leaves;
        /// the pair, the flags and any wait for the visitor are cleared.
        void ReleaseInfo();
        [[nodiscard]] bool IsWaitingVisitor() const { return _coCommunication.running(); }

        engine::Handle<engine::Behaviour> Interaction_Visitor;
        PrisonerHandle Interaction_Prisoner;
        bool IsInteractionVisitor = false;
        bool IsInteractionPrisoner = false;
        bool IsUseSeat = false;
        Transform _visitSeat;
        Transform _prisonerSeat;

    private:
        friend class VisitationRoomSeat;
        engine::Handle<VisitationRoomSeat> _owner;
        engine::RoutineHandle _coCommunication;
    };

    VisitationRoomSeat() = default;
    /// A template copy starts with an empty pair.
    VisitationRoomSeat(const VisitationRoomSeat& other);
    VisitationRoomSeat& operator=(const VisitationRoomSeat&) = delete;

    /// The base opening, then a visitor for the visitor side when one comes.
    void OnInit() override;
    /// None when the seat is closed or its visitor side assigned; otherwise
    /// the side is assigned to `visitor` (which records the seat when given)
    /// and returned.
    Transform GetVisitationSeat(const VisitorHandle& visitor);
    /// The prisoner's side when the seat is open and that side free; none otherwise.
    Transform CheckUseSeat(const PrisonerHandle& prisoner) override;
    /// The seat records the prisoner that took its side.
    void UseSeatFindPrisoner(const PrisonerHandle& prisoner) { _info.SetPrisoner(prisoner); }
    /// The visit is over: the visitor leaves and the prisoner's side is free.
    void ReleaseSeat(const Transform& seat, Zuzeze::Prisoner::EPrisonerType type,
                     const PrisonerHandle& prisoner) override;

    [[nodiscard]] bool IsLookingForVisitor() const { return _coNextVisitor.running(); }

    [[nodiscard]] SeatInfo& Info() { return _info; }
    [[nodiscard]] const SeatInfo& Info() const { return _info; }

    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

    std::vector<OnNextVisitorPlaceSeat> OnNextVisitorPlaceSeatDelegate;
    std::vector<OnNextWatingVisit> OnNextWatingVisitDelegate;

    // --- set in the template ---------------------------------------------------------
    SeatInfo _info;

protected:
    /// A visitor visits again; a served one (or one saved on its way back
    /// to its cell) waits seated to be taken back.
    void _LoadSeatPrisoner(const PrisonerHandle& prisoner, Zuzeze::Prisoner::EPrisonerCondition need,
                           const Transform& place) override;

private:
    static engine::Routine Co_Communication(engine::Handle<VisitationRoomSeat> seat);
    static engine::Routine Co_NextVisitor(engine::Handle<VisitationRoomSeat> seat, PrisonerHandle prisoner);
    /// The delegates' answer for the visitor side: the last one that gave a visitor.
    VisitorHandle NextVisitor();
    /// The visitor takes the visitor side and records the seat.
    void AssignVisitor(const VisitorHandle& visitor);
    /// Whether the visitor still belongs to this seat.
    [[nodiscard]] bool IsOwnVisitor(const engine::Handle<engine::Behaviour>& visitor) const;

    engine::RoutineHandle _coNextVisitor;
};

}  // namespace Zuzeze::Common::ForFacility
