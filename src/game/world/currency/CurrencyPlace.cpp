/*
 * Keeps a running total and a list of pooled objects that stand for it, and empties both when the
 * warden steps on. SetData loads the total, AddCurrenecy raises it, and OnStart picks the currency
 * and lays out what has gathered so far. EnterEvent then starts Co_Collect, which credits the
 * total, drains the list object by object and starts itself again while _isEnter holds.
 * ShowObjects and Co_Collect share _curLineIndex: the first steps it forward and the second steps
 * it back, so that anchors rise and sink in mirrored order. SetData has to come before OnStart,
 * because the building id that selects the currency may come from the record.
 */
#include "game/world/currency/CurrencyPlace.h"

#include <algorithm>
#include <string>

#include "app/LogClassPrinter.h"
#include "engine/Engine.h"
#include "engine/compat/Format.h"
#include "framework/pool/PoolManager.h"
#include "game/characters/EPrisonerType.h"
#include "game/facilities/FacilityManager.h"
#include "game/world/ECurrnecyType.h"
#include "game/world/character/PlayableCharacter.h"
#include "game/world/util/Haptic.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::Currency {

namespace {

using Zuzeze::Common::ForFacility::FacilityManager;

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("CurrencyPlace", "#f2c94c");
    return printer;
}

void Raise(const engine::Handle<engine::GameObject>& anchor, float dy)
{
    if (anchor) {
        engine::Transform& tr = anchor->transform();
        const engine::Vector3 p = tr.position();
        tr.set_position({p.x, p.y + dy, p.z});
    }
}

}  // namespace

// --- rewards ------------------------------------------------------------------------

void CurrencyPlace::SetData(Zuzeze::Data::Building::BuildingDataBase* building)
{
    if (building == nullptr) {
        return;
    }
    // The total is replaced, not added to, so the record is to be bound before the first reward is
    // counted.
    _buildingData = building;
    _totalCurrenecy = building->Money();
}

int CurrencyPlace::CurrencyBuildingId() const
{
    // The child id wins over the record's own, but only for choosing the currency; AddCurrenecy
    // looks up its amounts by the id passed in or by the record's. With neither a child id nor a
    // record the result is 0.
    if (_childBuildingID != 0) {
        return _childBuildingID;
    }
    return _buildingData != nullptr ? _buildingData->ID() : 0;
}

void CurrencyPlace::AddCurrenecy(int prisonerType, int buildingID)
{
    // _hostCurrecny is also null before OnStart, so _isStarted must be tested with it; testing the
    // currency alone would throw away rewards that arrive early.
    if (_isStarted && !_hostCurrecny) {
        return;
    }
    // Counts the objects lying there before this reward. With 3 shown, a reward of 5 brings the
    // pile to 8 without the effect, and the next reward plays it.
    if (_isStarted && CurCurrencyCount() >= PARTICLE_PLAY_COUNT) {
        PlayEffect();
    }
    const int id = buildingID != 0 ? buildingID : (_buildingData != nullptr ? _buildingData->ID() : 0);
    const int reward = FacilityManager::GetFacilityRewardData(id, static_cast<Zuzeze::Prisoner::EPrisonerType>(prisonerType));
    _totalCurrenecy += reward;
    if (_isStarted) {
        ShowObjects(reward);
    }
    SaveTotal();
}

void CurrencyPlace::RegistEvent(std::function<void()> doneCallback)
{
    if (!_doneCallback) {
        _doneCallback = std::move(doneCallback);
    }
}

void CurrencyPlace::UnRegistEvent() { _doneCallback = nullptr; }

void CurrencyPlace::ShowObjects(int amount)
{
    // Also keeps the index and the modulo below valid: with no anchors, _defaultPos has no element
    // to read and the modulo would divide by zero.
    if (!_hostCurrecny || _maxLineIndex <= 0) {
        return;
    }
    // The cap limits only what is shown, never the total. With 48 objects lying there and a reward
    // of 5, min(50 - 48, 5) lays out 2, while the total has grown by 5. At 50 the loop does not
    // run.
    const int count = std::min(MAXIMUM_MONEY_COUNT - CurCurrencyCount(), amount);
    for (int i = 0; i < count; ++i) {
        // With 4 anchors, objects go to anchors 0, 1, 2, 3 and then 0 again, which by then sits
        // _chnagePosY higher. An unset anchor falls back to the pile's own position.
        const Transform& anchor = _defaultPos[static_cast<std::size_t>(_curLineIndex)];
        const engine::Vector3 position = anchor ? anchor->transform().position() : transform().position();
        const engine::Quaternion rotation = anchor ? anchor->transform().rotation() : engine::Quaternion::identity();
        const Transform obj = Zuzeze::Pool::PoolManager::SpawnObject(_hostCurrecny->CurrencyType(), position, rotation);
        // A failed spawn ends the layout before the anchor is raised or the index moves, so both
        // still match the objects in the list.
        if (!obj) {
            return;
        }
        // Starting from zero and growing to one gives a full-sized object whatever scale it had
        // when it went back to the pool; the money flight shrinks its objects.
        obj->transform().set_local_scale(engine::Vector3::zero());
        Zuzeze::Util::Tween::Scale(obj, engine::Vector3::one(), OBJECT_GROW_TIME, Zuzeze::Util::Tween::ECurveType::Linear);
        _currecnyPoolList.push_back(obj);
        Raise(anchor, _chnagePosY);
        _curLineIndex = (_curLineIndex + 1) % _maxLineIndex;
    }
}

void CurrencyPlace::SaveTotal()
{
    if (_buildingData != nullptr) {
        _buildingData->SaveMoney(_totalCurrenecy);
    }
}

void CurrencyPlace::PlayEffect()
{
    if (_vfx && !_vfx->is_playing()) {
        _vfx->play();
    }
}

void CurrencyPlace::StopEffect()
{
    if (_vfx && _vfx->is_playing()) {
        _vfx->stop();
    }
}

// --- start ----------------------------------------------------------------------------

void CurrencyPlace::ChooseHost()
{
    const int id = CurrencyBuildingId();
    const auto type = static_cast<Zuzeze::ECurrnecyType>(FacilityManager::GetFacilityRewardType(id));
    if (type == Zuzeze::ECurrnecyType::Money) {
        _hostCurrecny = std::make_shared<CurrencyMoney>();
    } else if (type == Zuzeze::ECurrnecyType::EXP) {
        _hostCurrecny = std::make_shared<CurrencyEXP>();
    } else {
        // A null currency is the off switch that AddCurrenecy, ShowObjects and EnterEvent test
        // for.
        _hostCurrecny = nullptr;
        Printer().Error("OnStart", engine::compat::format("no currency for building {0} (reward type {1}): {2} takes nothing",
                                                          id, static_cast<int>(type), name()));
    }
}

void CurrencyPlace::OnStart()
{
    _currecnyPoolList.clear();
    _maxLineIndex = static_cast<int>(_defaultPos.size());
    _curLineIndex = 0;
    if (_maxLineIndex <= 0) {
        Printer().Error("OnStart", name() + " has no anchors; nothing is shown on it");
    }
    // Must run before ShowObjects, which lays out nothing without a currency. A loaded total of
    // 120 then gives 50 objects, enough for the effect to play.
    ChooseHost();
    _isStarted = true;
    ShowObjects(_totalCurrenecy);
    if (CurCurrencyCount() >= PARTICLE_PLAY_COUNT) {
        PlayEffect();
    }
}

// --- the warden's visit -------------------------------------------------------------------

void CurrencyPlace::EnterEvent()
{
    // Lets one pass run at a time; two would drain the same list and move the same anchors.
    if (!_hostCurrecny || _coTrigger.running() || _coStay.running()) {
        return;
    }
    _isEnter = true;
    _coTrigger = start_routine(Co_Collect());
}

void CurrencyPlace::ExitEvent()
{
    SaveTotal();
    // Only a stay pass is stopped. The first pass, held in _coTrigger, runs to its end after the
    // warden has left, and the cleared _isEnter keeps it from starting another.
    if (_coStay.running()) {
        stop_routine(_coStay);
    }
    _coStay = {};
    _isEnter = false;
}

engine::Routine CurrencyPlace::Co_Collect()
{
    const bool hadObjects = !_currecnyPoolList.empty();
    if (!hadObjects) {
        co_await engine::wait_seconds(TRIGGER_STAY_DELAY);
    } else {
        StopEffect();
        // The whole amount is credited, zeroed and saved before the first wait. A pass stopped
        // halfway through the objects therefore neither loses currency nor credits it twice, even
        // across a restart.
        _hostCurrecny->GetCurrencyData(_totalCurrenecy);
        _totalCurrenecy = 0;
        SaveTotal();
        const double interval = _hostCurrecny->GetDuration();
        const auto warden = Zuzeze::Playable::PlayableCharacter::Current();
        const Transform target = warden ? warden->GetResourceTransform() : Transform{};
        _hostCurrecny->GetCurrencySFX();
        while (!_currecnyPoolList.empty()) {
            const Transform obj = _currecnyPoolList.back();
            _hostCurrecny->GetCurrencyEffect(obj, target);
            _currecnyPoolList.pop_back();
            if (_maxLineIndex > 0) {
                // The index points one past the anchor used last, so it steps back before
                // lowering. After 6 objects on 4 anchors it is 2, and the sixth object lies on
                // anchor 1. Adding _maxLineIndex keeps the remainder from going negative: from 0
                // it gives (0 - 1 + 4) % 4 = 3.
                _curLineIndex = (_curLineIndex - 1 + _maxLineIndex) % _maxLineIndex;
                Raise(_defaultPos[static_cast<std::size_t>(_curLineIndex)], -_chnagePosY);
            }
            Zuzeze::Util::Haptic::Play(Zuzeze::Util::Haptic::EHapticType::LightImpact);
            co_await engine::wait_seconds(interval);
        }
        co_await engine::wait_seconds(TRIGGER_STAY_DELAY);
    }
    // Both handles are cleared before the next pass starts; clearing _coStay afterwards would lose
    // the handle ExitEvent needs to stop that pass.
    _coTrigger = {};
    _coStay = {};
    if (_isEnter) {
        _coStay = start_routine(Co_Collect());
    }
    // Judged by the state at the start of the pass, so the idle passes of a waiting warden do not
    // run the callback. The effect is stopped a second time because rewards arriving during the
    // waits can have started it again.
    if (hadObjects) {
        StopEffect();
        if (_doneCallback) {
            _doneCallback();
        }
    }
}

void CurrencyPlace::ReturnCurrenecyCallback(const Transform& obj, int /*currency*/)
{
    if (_hostCurrecny) {
        Zuzeze::Pool::PoolManager::ReturnObject(_hostCurrecny->CurrencyType(), obj);
    }
    OnReturnCurrenecyCallback();
}

void CurrencyPlace::visit_refs(engine::RefVisitor& v)
{
    TriggerBase::visit_refs(v);
    for (auto& anchor : _defaultPos) {
        v(anchor);
    }
    v(_vfx);
    for (auto& obj : _currecnyPoolList) {
        v(obj);
    }
}

}  // namespace Zuzeze::Currency
