/*
 * Wears a rock down hit by hit and recycles the pieces it throws off. IsEndHitCount advances the
 * mesh and, on even hits, moves a piece from the waiting queue into the world and onto the loose
 * list. PickUp feeds that list to a stacker, and a piece's Return brings it back to the queue
 * through the event hooked up in GeneratePiece. The wear step is worked out in SetHitCount from
 * the table held at that moment.
 */
#include "game/facilities/Ore.h"

#include <string>

#include "engine/Runtime.h"
#include "framework/util/CallJournal.h"
#include "engine/math/Random.h"
#include "engine/world/Collider.h"
#include "engine/world/Rigidbody.h"
#include "game/world/stack/StackingSystem.h"

namespace Zuzeze::Common::ForFacility {

// --- table ---------------------------------------------------------------------------------

std::shared_ptr<engine::Mesh> OreDataTable::GetMesh(int index) const
{
    if (index < 0 || index >= MeshCount()) return nullptr;
    return _meshs[static_cast<std::size_t>(index)];
}

// --- piece ---------------------------------------------------------------------------------

void Piece::Spawn(engine::Vector3 position, engine::Quaternion rotation)
{
    // A picked-up piece was left kinematic and a trigger. Both are undone before the push, since a
    // kinematic body does not react to forces.
    IsKinematic(false);
    ColliderSetTrigger(false);
    engine::Random& random = engine::random();
    transform().set_position_and_rotation(position + random.inside_unit_sphere() * 0.5f, rotation);
    game_object().set_active(true);
    if (_rigid) {
        // Up plus a point in the unit sphere has a height between 0 and 2, so the push never aims
        // downwards.
        _rigid->add_force((engine::Vector3::up() + random.inside_unit_sphere()) * KEY_FORCE, engine::ForceMode::Impulse);
        _rigid->add_torque(random.inside_unit_sphere() * KEY_TORQUE, engine::ForceMode::Impulse);
    }
    game_object().set_parent(nullptr);
}

void Piece::Return()
{
    // The listener puts the piece back under its rock, so the local scale is reset afterwards,
    // relative to that parent.
    ReturnCallback.invoke(self<StackableBase>());
    transform().set_local_scale(engine::Vector3::one());
    game_object().set_active(false);
}

// --- rock ----------------------------------------------------------------------------------

void Ore::on_start()
{
    // A second start would empty both lists and lose track of pieces already made.
    if (_isMade) return;
    _isMade = true;
    _pieceQueue.clear();
    _pieceList.clear();
    GeneratePiece(PIECE_BATCH);
}

void Ore::on_destroy()
{
    _pieceList.clear();
    _pieceQueue.clear();
}

void Ore::GeneratePiece(int count)
{
    if (!_piecePrefab) return;
    for (int k = 0; k < count; ++k) {
        const engine::Handle<engine::GameObject> made =
            engine::instantiate(_piecePrefab->game_object_handle(), game_object_handle());
        // A failed copy ends the batch early, so callers must check the queue and not count on the
        // full number.
        if (!made) return;
        auto* piece = made->get<Zuzeze::Common::StackableBase>();
        if (piece == nullptr) return;
        // A spawned piece is detached and can outlive its rock, hence a handle that is tested when
        // the piece returns.
        const engine::Handle<Ore> me = self<Ore>();
        piece->ReturnEvent().add([me](const PieceHandle& returned) {
            if (me) me->ReturnPiece(returned);
        });
        made->set_active(false);
        _pieceQueue.push_back(piece->self<Zuzeze::Common::StackableBase>());
    }
}

void Ore::SetHitCount(int count)
{
    _maxHitCount = count;
    const int length = _oreData ? _oreData->GetOreMeshLength() : 0;
    // Whole-number division: 3 hits over a length of 4 give a step of 0, and IsEndHitCount then
    // stays on mesh 0.
    _splitIndex = length > 0 ? count / length : 0;
}

void Ore::ShowMesh(int index)
{
    _meshIndex = index;
    if (_fillter && _oreData) _fillter->mesh = _oreData->GetMesh(index);
}

bool Ore::IsEndHitCount()
{
    if (_animator) _animator->set_trigger(TRIGGER_HIT);
    ++_hitCount;
    int mesh = _splitIndex > 0 ? _hitCount / _splitIndex : 0;
    // Few hits per stage would wear the rock past its last mesh.
    const int last = _oreData ? _oreData->GetOreMeshLength() : 0;
    // With 10 hits over a length of 4 the step is 2, so hit 10 asks for mesh 5 and is held at 4.
    if (mesh > last) mesh = last > 0 ? last : 0;
    ShowMesh(mesh);
    if (_vfx) _vfx->play();
    // The count has already gone up, so hits 2, 4, 6 and so on throw a piece: 10 hits give 5.
    if (_hitCount % 2 == 0) SpawnPiece();
    return _hitCount >= _maxHitCount;
}

void Ore::SpawnPiece()
{
    if (_pieceQueue.empty()) GeneratePiece(PIECE_BATCH);
    if (_pieceQueue.empty()) return;
    const PieceHandle piece = _pieceQueue.front();
    _pieceQueue.pop_front();
    if (!piece) return;
    const engine::Handle<engine::GameObject> from = _pieceSpawn_TR ? _pieceSpawn_TR : game_object_handle();
    piece->Spawn(from->transform().position(), from->transform().rotation());
    _pieceList.push_back(piece);
}

void Ore::PickUp(Zuzeze::Common::StackingSystem& stacker, const std::function<void()>& done)
{
    Kavendro::Util::CallJournal::Record("Ore.PickUp", std::to_string(_pieceList.size()));
    // Two routines at once would stack the same pieces twice, so a new pick-up replaces the
    // running one.
    if (_coPickUp.running()) stop_routine(_coPickUp);
    _coPickUp = start_routine(Co_PickUp(self<Ore>(), &stacker, done));
}

engine::Routine Ore::Co_PickUp(engine::Handle<Ore> self, Zuzeze::Common::StackingSystem* stacker,
                               std::function<void()> done)
{
    // Works on a copy because the list can change during the waits, which would break the loop.
    // The stacker is a plain pointer and must stay alive until the last piece is stacked.
    const std::vector<PieceHandle> pieces = self->_pieceList;
    for (const PieceHandle& piece : pieces) {
        // The rock may be destroyed during a wait; the routine then ends without calling done.
        if (!self) co_return;
        if (!piece) continue;
        // Physics is switched off before stacking so that collisions and gravity do not pull the
        // piece from the stack; Spawn switches it on again.
        piece->ColliderSetTrigger(true);
        piece->IsKinematic(true);
        piece->transform().set_rotation(engine::Quaternion::identity());
        stacker->StackUp(piece);
        co_await engine::wait_seconds(_stackDelay);
    }
    if (!self) co_return;
    self->_pieceList.clear();
    if (done) done();
}

void Ore::ResetOre()
{
    _hitCount = 0;
    ShowMesh(0);
    if (_animator) _animator->set_trigger(KEY_RESET);
}

// Changes the picture alone; the hit count stays until ResetOre.
void Ore::SetOreEmpty() { ShowMesh(_oreEmptyIndex); }

void Ore::ReturnPiece(const PieceHandle& piece)
{
    if (!piece) return;
    piece->game_object().set_parent(game_object_handle(), false);
    _pieceQueue.push_back(piece);
}

void Ore::SetOreData(const std::shared_ptr<OreDataTable>& table)
{
    _oreData = table;
    // The price is written to the prefab, the source that GeneratePiece copies from.
    if (table && _piecePrefab) _piecePrefab->_price = table->Price();
}

void Ore::visit_refs(engine::RefVisitor& v)
{
    BehaviourBase::visit_refs(v);
    v(_piecePrefab);
    v(_vfx);
    v(_pieceSpawn_TR);
    v(_fillter);
    v(_animator);
    for (auto& p : _pieceQueue) v(p);
    for (auto& p : _pieceList) v(p);
}

}  // namespace Zuzeze::Common::ForFacility
