#pragma once
// A mine seat's rock. Each hit counts; every second hit breaks a piece off;
// the rock is done when the hits reach its maximum (the seat's hit count).
// The pieces' jumps, meshes and effects come with the mine; here the pieces
// are counted and handed over at once.

#include <functional>

#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Common {
class StackingSystem;
}

namespace Zuzeze::Common::ForFacility {

class Ore : public Kavendro::Util::BehaviourBase {
public:
    /// One hit; true once the hits reach the maximum.
    bool IsEndHitCount();
    /// The broken pieces go to `stack`; `done` runs after.
    void PickUp(Zuzeze::Common::StackingSystem& stack, const std::function<void()>& done);
    /// A whole rock again.
    void ResetOre();
    /// A rock with nothing left to break.
    void SetOreEmpty();

    void SetMaxHitCount(int count) { _maxHitCount = count; }
    [[nodiscard]] int MaxHitCount() const { return _maxHitCount; }
    [[nodiscard]] int HitCount() const { return _hitCount; }
    [[nodiscard]] int PieceCount() const { return _pieceCount; }
    [[nodiscard]] bool IsEmpty() const { return _isEmpty; }

private:
    int _maxHitCount = 0;
    int _hitCount = 0;
    int _pieceCount = 0;
    bool _isEmpty = false;
};

}  // namespace Zuzeze::Common::ForFacility
