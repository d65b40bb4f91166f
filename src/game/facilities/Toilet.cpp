#include "game/facilities/Toilet.h"

#include <algorithm>
#include <limits>

#include "data/ExtensionMethod.h"
#include "data/RemoteConfig.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "framework/CollectionExtensions.h"
#include "framework/pool/PoolManager.h"

namespace Zuzeze::Toilet {

namespace {

struct State {
    int paperCountingStartLevel = std::numeric_limits<int>::max();
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void Toilet::Init()
{
    state().paperCountingStartLevel = Kavendro::Util::CollectionExtensions::IntValue(
        Kavendro::Statics::ExtensionMethod::RemoteConfigAsString(Kavendro::Statics::RemoteConfig::TP_ST_LV), 0);
    if (_canvas) _canvas->set_active(false);
}

int Toilet::PaperCountingStartLevel() { return state().paperCountingStartLevel; }

bool Toilet::IsCountingPaper()
{
    const int from = PaperCountingStartLevel();
    if (from <= 0 || !Zuzeze::Data::UserData::IsLoaded()) return false;
    return Zuzeze::Data::UserData::Stage() == 1 && Zuzeze::Data::UserStageData::Level() >= from;
}

bool Toilet::IsUseToilet()
{
    if (_isUseToilet) return true;
    _isUseToilet = true;
    return false;
}

void Toilet::ToiletExit()
{
    if (IsCountingPaper()) --_toiletUseCount;
    if (_toiletUseCount > 0) {
        start_routine(Co_Free(self<Toilet>()));
        return;
    }
    Break();
}

void Toilet::Break()
{
    // Empty: it stays taken until someone brings paper.
    _isUseToilet = true;
    PlayVFX(VfxType::Broken);
    if (_canvas) _canvas->set_active(true);
}

void Toilet::SetUsingCount(int count)
{
    _toiletUseCount = count == std::numeric_limits<int>::max() ? _toiletMaxCount : count;
    if (_toiletUseCount <= 0) Break();
}

engine::Routine Toilet::Co_Free(engine::Handle<Toilet> self)
{
    co_await engine::wait_seconds(_toiletDelay);
    if (self && self->_toiletUseCount > 0) self->_isUseToilet = false;
}

void Toilet::SetToiletMaxCount(int count)
{
    _toiletMaxCount = count;
    _toiletUseCount = count;
}

bool Toilet::TrySpawnPoop()
{
    for (PoopSpwanPos& spot : _poopSpawnPos) {
        if (spot.PoopItem && spot.PoopItem->active_self()) continue;
        const engine::Vector3 at = spot.Pos ? spot.Pos->transform().position() : transform().position();
        const engine::Handle<engine::GameObject> item = Zuzeze::Pool::PoolManager::SpawnObject(Zuzeze::Pool::EPool::PrisonerPoop, at);
        if (!item) {
            engine::log(engine::LogType::Warning, "[Toilet.TrySpawnPoop] no mess item in the pool for " + name());
            return false;
        }
        spot.PoopItem = item;
        return true;
    }
    return false;
}

void Toilet::CleanUp(const engine::Handle<engine::GameObject>& item)
{
    for (PoopSpwanPos& spot : _poopSpawnPos) {
        if (item && spot.PoopItem == item) {
            spot.PoopItem = {};
            return;
        }
    }
}

int Toilet::GetPoopCount() const
{
    return static_cast<int>(std::count_if(_poopSpawnPos.begin(), _poopSpawnPos.end(), [](const PoopSpwanPos& spot) {
        return spot.PoopItem && spot.PoopItem->active_self();
    }));
}

void Toilet::PlayVFX(VfxType type)
{
    const engine::Handle<engine::ParticleEmitter>& vfx =
        type == VfxType::Dust ? _vfx : (type == VfxType::Broken ? _vfxBroken : _vfxClean);
    if (vfx) vfx->play();
}

void Toilet::visit_refs(engine::RefVisitor& v)
{
    TriggerBase::visit_refs(v);
    v(_toiletTr);
    v(_canvas);
    v(_vfx);
    v(_vfxBroken);
    v(_vfxClean);
    for (PoopSpwanPos& spot : _poopSpawnPos) {
        v(spot.Pos);
        v(spot.PoopItem);
    }
}

}  // namespace Zuzeze::Toilet
