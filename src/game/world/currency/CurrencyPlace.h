#pragma once
// A money or experience pile at a building. Each served prisoner adds its
// reward to the pile's total and one pooled object per unit to the pile, up
// to 50 shown; the total is mirrored into the platform record's money, so it
// survives a restart. When the warden steps on, the whole total is credited
// at once and the shown objects fly off one per 0.01 s; while the warden
// stays, the pile is looked at again every 0.25 s.
//
// The currency kind (money or experience) comes from the facility row of the
// pile's building when the pile starts. A pile whose row names neither has
// no currency: it says so once and takes no rewards and no visits. Rewards
// that arrive before the pile has started count towards the total and are
// shown when it starts.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/save/BuildingDataBase.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/world/ParticleEmitter.h"
#include "game/world/currency/ICurrencyPlace.h"
#include "game/world/trigger/TriggerBase.h"

namespace Zuzeze::Currency {

class CurrencyPlace : public Zuzeze::Trigger::TriggerBase {
public:
    using Transform = engine::Handle<engine::GameObject>;

    static constexpr double TRIGGER_STAY_DELAY = 0.25;
    static constexpr int MAXIMUM_MONEY_COUNT = 50;
    static constexpr int PARTICLE_PLAY_COUNT = 4;
    static constexpr float OBJECT_GROW_TIME = 0.25f;

    // --- zone -------------------------------------------------------------------------
    void EnterEvent() override;
    void ExitEvent() override;
    void OnStart() override;
    /// Called after a shown object went back to its pool.
    virtual void OnReturnCurrenecyCallback() {}
    void ReturnCurrenecyCallback(const Transform& obj, int currency);

    // --- rewards ----------------------------------------------------------------------
    /// Binds the record and takes its money as the total; null is ignored.
    void SetData(Zuzeze::Data::Building::BuildingDataBase* building);
    /// The reward of one served prisoner of that kind (EPrisonerType value);
    /// a building id of 0 means the record's own.
    void AddCurrenecy(int prisonerType, int buildingID);
    /// Sets the action run after a pass emptied the pile, unless one is set.
    void RegistEvent(std::function<void()> doneCallback);
    void UnRegistEvent();
    void GetChildBuildingID(int childID) { _childBuildingID = childID; }
    /// Objects shown; 0 before the pile started.
    [[nodiscard]] int CurCurrencyCount() const { return static_cast<int>(_currecnyPoolList.size()); }

    // --- queries for the platform and tests -------------------------------------------------
    [[nodiscard]] int TotalCurrency() const { return _totalCurrenecy; }
    [[nodiscard]] const ICurrencyPlace* HostCurrency() const { return _hostCurrecny.get(); }
    [[nodiscard]] bool IsStarted() const { return _isStarted; }
    [[nodiscard]] const engine::RoutineHandle& CoTrigger() const { return _coTrigger; }
    [[nodiscard]] const engine::RoutineHandle& CoStay() const { return _coStay; }
    [[nodiscard]] const std::vector<Transform>& CurrencyObjects() const { return _currecnyPoolList; }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ------------------------------------------------------------
    /// The anchors objects are laid on in turn; each climbs as objects land on it.
    std::vector<Transform> _defaultPos;
    float _chnagePosY = 0.12f;
    engine::Handle<engine::ParticleEmitter> _vfx;
    /// An object id that chooses the currency instead of the record's (0: none).
    int _childBuildingID = 0;

private:
    engine::Routine Co_Collect();
    /// Lays out objects for `amount`, as many as the pile still has room for.
    void ShowObjects(int amount);
    void ChooseHost();
    void SaveTotal();
    void PlayEffect();
    void StopEffect();
    [[nodiscard]] int CurrencyBuildingId() const;

    Zuzeze::Data::Building::BuildingDataBase* _buildingData = nullptr;
    std::shared_ptr<const ICurrencyPlace> _hostCurrecny;
    int _curLineIndex = 0;
    int _maxLineIndex = 4;
    int _totalCurrenecy = 0;
    bool _isEnter = false;
    bool _isStarted = false;
    engine::RoutineHandle _coTrigger;
    engine::RoutineHandle _coStay;
    std::vector<Transform> _currecnyPoolList;
    std::function<void()> _doneCallback;
};

}  // namespace Zuzeze::Currency
