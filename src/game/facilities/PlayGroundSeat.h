#pragma once
// A playground station: one spot for one prisoner at a time, of a kind
// (pull-up bar, basketball, barbell, football) with its prop. Its service
// comes from the playground's sheet row, one comma-separated value per
// station kind in kind order: seconds at the pull-up bar and the barbell,
// throws at the two ball stations. When the exercise is over the station
// frees itself and sends its prisoner to the playground's follow zone; the
// variant keeps it at the station, taken, until it is led away.

#include <functional>

#include "engine/Handle.h"
#include "game/facilities/FacilitySeatBase.h"
#include "game/facilities/PlayGroundItem.h"

namespace Zuzeze::Common::ForFacility {

class PlayGroundSeat : public FacilitySeatBase {
public:
    using Action = std::function<void()>;

    struct SeatInfo {
        /// Also the station's place in the playground's list of action times.
        enum class ESeatType : int { Pullup = 0, BasketBall = 1, Barbell = 2, Soccer = 3 };

        SeatInfo() = default;
        explicit SeatInfo(const Transform& seat) : _seatTR(seat) {}
        SeatInfo(const Transform& seat, ESeatType type, const engine::Handle<Zuzeze::Common::PlayGroundItem>& item)
            : _itemComponent(item), _seatType(type), _seatTR(seat)
        {
        }

        [[nodiscard]] Zuzeze::Common::PlayGroundItem* Item() const { return _itemComponent.get(); }
        [[nodiscard]] ESeatType SeatType() const { return _seatType; }
        [[nodiscard]] const Transform& TR_Seat() const { return _seatTR; }
        [[nodiscard]] bool IsUseSeat() const { return _isUseSeat; }
        void UseSeat(bool isUse) { _isUseSeat = isUse; }
        /// The prop goes with its station.
        void ReleaseItem();

        engine::Handle<Zuzeze::Common::PlayGroundItem> _itemComponent;
        ESeatType _seatType = ESeatType::Pullup;
        Transform _seatTR;
        bool _isUseSeat = false;
    };
    using ESeatType = SeatInfo::ESeatType;

    /// The station's entry of the playground's action times: 10 when the
    /// list has none for it, 0 when it is not a number, each with an error.
    void SeatFacilityActionTime() override;
    /// The station point when the station is open and free; none otherwise.
    Transform CheckUseSeat(const PrisonerHandle& prisoner) override;
    void ReleaseSeat(const Transform& seat, Zuzeze::Prisoner::EPrisonerType type,
                     const PrisonerHandle& prisoner) override;
    /// The exercise is over (and paid): `callback` runs, then the prisoner
    /// waits for pick-up, in the follow zone.
    virtual void MoveWatingLine(const PrisonerHandle& prisoner, const Action& callback);

    [[nodiscard]] ESeatType GetHealthSeatType() const { return _info.SeatType(); }
    [[nodiscard]] SeatInfo& Info() { return _info; }
    [[nodiscard]] const SeatInfo& Info() const { return _info; }
    /// The kind's name as the error lines give it.
    [[nodiscard]] static const char* SeatTypeName(ESeatType type);

    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------------
    SeatInfo _info;

protected:
    /// A saved player, served or not, plays again; a served one from its
    /// upper-body idle.
    void _LoadSeatPrisoner(const PrisonerHandle& prisoner, Zuzeze::Prisoner::EPrisonerCondition need,
                           const Transform& place) override;
    /// The prisoner stands at `place` and changes to Health there, with its
    /// enter step or (`enter` false) without.
    static void WorkAt(const PrisonerHandle& prisoner, const Transform& place, bool enter = true);
};

class PlayGroundSeatEx : public PlayGroundSeat {
public:
    /// `callback` runs and the prisoner waits at the station, which stays
    /// taken until the prisoner leaves its Health state.
    void MoveWatingLine(const PrisonerHandle& prisoner, const Action& callback) override;

protected:
    /// A served player waits at the station to be taken back.
    void _LoadSeatPrisoner(const PrisonerHandle& prisoner, Zuzeze::Prisoner::EPrisonerCondition need,
                           const Transform& place) override;
};

}  // namespace Zuzeze::Common::ForFacility
