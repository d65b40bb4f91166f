/*
 * Feeds visitors to the room under a cap. Init starts a timed loop that calls the room's spawn
 * event; SpawnVisitor takes a visitor from the pool and counts it, GetWatingVisitor queues it,
 * NextVisitorSeatPlace sends the front of the queue to a freed seat, and ReleaseVisitor counts it
 * out again. Until Init the maximum is 0, so nothing spawns. Callbacks that may outlive the
 * spawner test _life before they use it.
 */
#include "game/facilities/VisitorSpawner.h"

#include <array>
#include <span>

#include "app/LogClassPrinter.h"
#include "framework/pool/EPool.h"
#include "framework/pool/PoolManager.h"
#include "game/world/util/CoroutineUtil.h"
#include "game/world/util/RandomResult.h"

namespace Zuzeze::Visit {

namespace {

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("VisitorSpawner", "#B48C64");
    return printer;
}

}  // namespace

std::shared_ptr<engine::Mesh> VisitorSpawner::VisitorMeshInfo::GetVisitorRandomMesh() const
{
    if (_visitorChangeMeshs.empty()) return nullptr;
    static constexpr std::array<int, 3> weights{LOOK_WEIGHT, LOOK_WEIGHT, LOOK_WEIGHT};
    // Two looks give weights 33 and 33, so each is drawn half the time; with five looks, only the
    // first three can appear.
    const std::size_t count = std::min<std::size_t>(_visitorChangeMeshs.size(), weights.size());
    const int index = Zuzeze::Util::RandomResult::GetRandomValue_Array(std::span<const int>(weights.data(), count));
    return _visitorChangeMeshs[static_cast<std::size_t>(index)];
}

VisitorSpawner::VisitorSpawner() : _life(std::make_shared<bool>(true)) {}

// The delegate, queue and count are left out: the source's delegate captures the source itself,
// and a new _life ties callbacks to this copy alone.
VisitorSpawner::VisitorSpawner(const VisitorSpawner& other)
    : _meshInfo(other._meshInfo), _spawnTR(other._spawnTR), _life(std::make_shared<bool>(true))
{
}

VisitorSpawner::~VisitorSpawner() { Stop(); }

void VisitorSpawner::Init(int maximum, std::function<void()> spawnEvent)
{
    // Stops an earlier loop so that two never call the room side by side. _currnetPeople is not
    // reset, so visitors still out stay counted.
    Stop();
    _visitorQueue.clear();
    _isQueueReady = true;
    _maximum = maximum;
    _spawnEvent = std::move(spawnEvent);
    OnSpawnRequestDelegate = [life = std::weak_ptr<bool>(_life), this](const Transform& seat) {
        return life.expired() ? engine::Handle<Visitor>{} : SpawnVisitor(seat);
    };
    _coSpawn = Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_Spawn(_life, _maximum, _spawnEvent));
    _isInit = true;
}

engine::Routine VisitorSpawner::Co_Spawn(std::weak_ptr<bool> life, int maximum, std::function<void()> spawnEvent)
{
    co_await engine::wait_seconds(_spawnDelay);
    // With a maximum of 3 the calls come about 2, 4 and 6 seconds after the start. Life is tested
    // after each pause, since the spawner can go away meanwhile.
    for (int k = 0; k < maximum; ++k) {
        if (life.expired()) co_return;
        if (spawnEvent) spawnEvent();
        co_await engine::wait_seconds(_spawnDelay);
    }
}

void VisitorSpawner::Stop()
{
    Zuzeze::Util::CoroutineUtil::CoroutineStop(_coSpawn);
    _coSpawn = {};
}

engine::Handle<Visitor> VisitorSpawner::SpawnVisitor(const Transform& seat)
{
    if (_currnetPeople >= _maximum) return {};
    const engine::Vector3 at = _spawnTR ? _spawnTR->transform().position() : engine::Vector3{};
    const engine::Handle<Visitor> visitor = Zuzeze::Pool::PoolManager::SpawnObject<Visitor>(Zuzeze::Pool::EPool::Visitor, at);
    if (!visitor) {
        Printer().Error("SpawnVisitor", "no visitor in the pool");
        return {};
    }
    // Counted before Spawn hands out the release callback, so that each release has a count to
    // take back.
    ++_currnetPeople;
    visitor->Spawn(_spawnTR, seat, _meshInfo.GetVisitorRandomMesh(),
                   [life = std::weak_ptr<bool>(_life), this](const Transform& obj) {
                       if (!life.expired()) {
                           ReleaseVisitor(obj);
                       } else {
                           Zuzeze::Pool::PoolManager::ReturnObject(Zuzeze::Pool::EPool::Visitor, obj);
                       }
                   });
    return visitor;
}

engine::Handle<Visitor> VisitorSpawner::NextVisitorSeatPlace(const Transform& seat)
{
    if (_visitorQueue.empty()) return {};
    engine::Handle<Visitor> visitor = _visitorQueue.front();
    // The entry is gone even when the spawn below fails, for instance at the maximum.
    _visitorQueue.pop_front();
    if (!visitor) {
        visitor = SpawnVisitor(seat);
        if (!visitor) {
            Printer().Warning("NextVisitorSeatPlace", "Spawn Visitor Fail");
            return {};
        }
    }
    if (!visitor->game_object().active_self()) {
        Printer().Warning("NextVisitorSeatPlace", "visitor not actived");
        visitor->game_object().set_active(true);
    }
    visitor->MovePrisonerVisit(seat);
    return visitor;
}

void VisitorSpawner::GetWatingVisitor(const engine::Handle<Visitor>& visitor)
{
    if (!_isQueueReady) {
        Printer().Log("GetWatingVisitor", "큐가 초기화되지 않았습니다.");
        return;
    }
    _visitorQueue.push_back(visitor);
}

void VisitorSpawner::ReleaseVisitor(const Transform& visitor)
{
    if (_currnetPeople > 0) --_currnetPeople;
    Zuzeze::Pool::PoolManager::ReturnObject(Zuzeze::Pool::EPool::Visitor, visitor);
}

void VisitorSpawner::visit_refs(engine::RefVisitor& v)
{
    v(_spawnTR);
    for (auto& visitor : _visitorQueue) v(visitor);
}

}  // namespace Zuzeze::Visit
