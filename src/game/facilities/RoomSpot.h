#pragma once
// A spot of a cell that one prisoner at a time uses (the window, the
// centre): taking it marks it used; leaving frees it 2 s later, unless the
// spot's scene use count is the limit 5, in which case it stays used. The
// window and the centre differ only in their names.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/world/ParticleEmitter.h"
#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Room {

class RoomSpot : public Kavendro::Util::BehaviourBase {
public:
    static constexpr int MAX_USE_COUNT = 5;
    static constexpr float FREE_DELAY = 2.0f;

    /// Whether the spot was already used; when it was free the caller now
    /// owns it.
    bool TryTake();
    /// The user leaves: the spot is freed 2 s later unless its use count is
    /// the limit.
    void Exit();
    void PlayVFX();
    [[nodiscard]] bool IsUsed() const { return _isUsed; }
    [[nodiscard]] engine::Handle<engine::GameObject> Spot() const { return _spotTr ? _spotTr : game_object_handle(); }

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the scene ---------------------------------------------------------------
    engine::Handle<engine::GameObject> _spotTr;
    engine::Handle<engine::ParticleEmitter> _vfx;
    int _useCount = 0;

private:
    static engine::Routine Co_Free(engine::Handle<RoomSpot> self);
    bool _isUsed = false;
};

/// The cell's window.
class RoomWindow : public RoomSpot {
public:
    static constexpr int WIN_MAX_COUTN = MAX_USE_COUNT;
};

/// The middle of the cell.
class RoomCenter : public RoomSpot {
public:
    static constexpr int TOILET_MAX_COUTN = MAX_USE_COUNT;
};

}  // namespace Zuzeze::Room
