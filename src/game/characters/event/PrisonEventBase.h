#pragma once
// The base of every prison event: one sheet row, one cell. Enter starts the
// kind's own steps; Exit (the main prisoner was cleared) ends the kind's
// steps, pays the row's money reward after a short pause and calls the done
// callbacks once. An event that ends otherwise (a break-out repaired, a cell
// with nobody to watch) calls the done callbacks itself, without Exit, and
// pays nothing.
//
// Events are owned by the manager through shared pointers; their timed
// routines hold weak pointers and stop once the event is gone.

#include <memory>
#include <string>
#include <vector>

#include "data/sheets/PrisonEventData.h"
#include "engine/Routine.h"
#include "game/characters/event/IEventState.h"
#include "game/characters/state/PrisonEventStateBase.h"

namespace Zuzeze::PrisonEvent {

class PrisonEventBase : public StateBase<Kavendro::Statics::PrisonEventData>,
                        public IEventState,
                        public std::enable_shared_from_this<PrisonEventBase> {
public:
    static constexpr float REWARD_WAIT_TIME = 1.5f;
    static constexpr float EMOJI_HEIGHT = 1.8f;
    /// How often the main prisoner is looked at (the break-out looks every frame).
    static constexpr float MAIN_TARGET_CHECK = 1.0f;

    explicit PrisonEventBase(const Kavendro::Statics::PrisonEventData& data);

    void Init(std::shared_ptr<EventableList> eventablePrisoners, int roomId, DoneCallback eventDone) override;
    void Enter() override;
    void Execute() override;
    void Exit() override;
    [[nodiscard]] bool IsCleared() const override { return _isCleared; }
    [[nodiscard]] bool IsRun() const override { return _isRun; }
    [[nodiscard]] int GetRoomId() const override { return _roomID; }
    [[nodiscard]] EPrisonEvnetType GetEvnetType() const override { return _prisonEvnetType; }
    [[nodiscard]] Transform GetTransform() const override { return _GetTransform(); }
    [[nodiscard]] Transform GetTransformEnterance() const override { return _GetTransformEnterance(); }
    [[nodiscard]] std::string GetJailerName() const override { return {}; }

    [[nodiscard]] int RewardMoney() const { return _reward_money; }
    [[nodiscard]] const Kavendro::Statics::PrisonEventData& Data() const { return _data; }

protected:
    virtual void OnEnter() {}
    virtual void OnExecute() {}
    virtual void OnExit() {}
    [[nodiscard]] virtual Transform _GetTransform() const;
    [[nodiscard]] virtual Transform _GetTransformEnterance() const;

    void InvokeDoneCallback();
    /// The live prisoners of the cell's list, in list order (a copy: the
    /// calls made on them may change the list).
    [[nodiscard]] EventableList Prisoners() const;
    /// Every live prisoner of the cell's list joins the kind's side event.
    void OnSubEvent(EPrisonEvnetType subType) const;
    void OffSubEvent(EPrisonEvnetType subType) const;
    /// Starts the main-prisoner watch on the stage host: `interval` seconds
    /// between looks, 0 for every frame.
    [[nodiscard]] engine::RoutineHandle StartMainTargetWatch(float interval);
    /// The cell holds no main prisoner to watch: the event ends at once
    /// without reward, the side event and the event room off.
    void EndWithoutMainTarget();
    /// What EndWithoutMainTarget undoes of the kind's steps.
    virtual void OnAbandon() {}

    Kavendro::Statics::PrisonEventData _data;
    EPrisonEvnetType _prisonEvnetType = EPrisonEvnetType::None;
    std::shared_ptr<EventableList> _eventablePrisoners;
    int _roomID = 0;
    std::vector<DoneCallback> _eventDone;
    int _reward_money = 0;
    bool _isRun = false;
    bool _isCleared = false;

private:
    static engine::Routine Co_MainTargetWatch(std::weak_ptr<PrisonEventBase> weak, float interval);
    static engine::Routine Co_Reward(EventableList prisoners, int money);
};

/// An event whose steps are all empty.
class PrisonTempEvent final : public PrisonEventBase {
public:
    using PrisonEventBase::PrisonEventBase;
};

}  // namespace Zuzeze::PrisonEvent
