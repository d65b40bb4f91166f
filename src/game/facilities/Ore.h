#pragma once
// A mine seat's rock. Each hit counts and wears the rock's mesh down one
// stage every `_splitIndex` hits (never past the table's last mesh); every
// second hit throws a piece onto the ground. When the hits reach the
// maximum the pieces lying there jump onto the miner's stack, 0.1 s apart.
// Pieces are the rock's own pool, made 5 at a time.

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/world/Animator.h"
#include "engine/world/Mesh.h"
#include "engine/world/MeshFilter.h"
#include "engine/world/ParticleEmitter.h"
#include "framework/util/BehaviourBase.h"
#include "game/world/stack/StackableBase.h"

namespace Zuzeze::Common {
class StackingSystem;
}

namespace Zuzeze::Common::ForFacility {

/// A rock's look and worth: its meshes from whole to empty, and the price
/// of one piece.
class OreDataTable {
public:
    [[nodiscard]] int Price() const { return _price; }
    /// The mesh at `index`, or none outside the table.
    [[nodiscard]] std::shared_ptr<engine::Mesh> GetMesh(int index) const;
    /// The number of meshes minus one.
    [[nodiscard]] int GetOreMeshLength() const { return static_cast<int>(_meshs.size()) - 1; }
    [[nodiscard]] int MeshCount() const { return static_cast<int>(_meshs.size()); }

    int _price = 0;
    std::vector<std::shared_ptr<engine::Mesh>> _meshs;
};

/// A broken-off piece of ore. Thrown with an impulse and a spin when it
/// breaks off; back in its rock's pool when returned.
class Piece final : public Zuzeze::Common::StackableBase {
public:
    static constexpr float KEY_FORCE = 3.0f;
    static constexpr float KEY_TORQUE = 10.0f;

    void Spawn(engine::Vector3 position, engine::Quaternion rotation) override;
    void Return() override;
};

class Ore : public Kavendro::Util::BehaviourBase {
public:
    using PieceHandle = engine::Handle<Zuzeze::Common::StackableBase>;

    static constexpr const char* TRIGGER_HIT = "hit";
    static constexpr const char* KEY_RESET = "reset";
    static constexpr int _oreEmptyIndex = 5;
    static constexpr int PIECE_BATCH = 5;
    static constexpr float _stackDelay = 0.1f;

    void SetHitCount(int count);
    /// One hit; true once the hits reach the maximum.
    bool IsEndHitCount();
    void SpawnPiece();
    void GeneratePiece(int count);
    /// The pieces on the ground go to `stacker` one by one; `done` runs after.
    void PickUp(Zuzeze::Common::StackingSystem& stacker, const std::function<void()>& done);
    /// A whole rock again.
    void ResetOre();
    /// A rock with nothing left to break.
    void SetOreEmpty();
    void ReturnPiece(const PieceHandle& piece);
    void SetOreData(const std::shared_ptr<OreDataTable>& table);

    [[nodiscard]] int MaxHitCount() const { return _maxHitCount; }
    [[nodiscard]] int HitCount() const { return _hitCount; }
    [[nodiscard]] int SplitIndex() const { return _splitIndex; }
    /// The mesh number the rock shows.
    [[nodiscard]] int MeshIndex() const { return _meshIndex; }
    /// Pieces lying on the ground.
    [[nodiscard]] int PieceCount() const { return static_cast<int>(_pieceList.size()); }
    [[nodiscard]] const std::vector<PieceHandle>& Pieces() const { return _pieceList; }
    [[nodiscard]] int PooledPieceCount() const { return static_cast<int>(_pieceQueue.size()); }
    [[nodiscard]] bool IsEmpty() const { return _meshIndex == _oreEmptyIndex; }
    [[nodiscard]] bool IsPickingUp() const { return _coPickUp.running(); }

    void on_start() override;
    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------------
    std::shared_ptr<OreDataTable> _oreData;
    PieceHandle _piecePrefab;
    engine::Handle<engine::ParticleEmitter> _vfx;
    engine::Handle<engine::GameObject> _pieceSpawn_TR;
    engine::Handle<engine::MeshFilter> _fillter;
    engine::Handle<engine::Animator> _animator;

private:
    void ShowMesh(int index);
    static engine::Routine Co_PickUp(engine::Handle<Ore> self, Zuzeze::Common::StackingSystem* stacker,
                                     std::function<void()> done);

    int _splitIndex = 0;
    int _hitCount = 0;
    int _maxHitCount = 10;
    int _meshIndex = 0;
    bool _isMade = false;
    std::deque<PieceHandle> _pieceQueue;
    std::vector<PieceHandle> _pieceList;
    engine::RoutineHandle _coPickUp;
};

}  // namespace Zuzeze::Common::ForFacility
