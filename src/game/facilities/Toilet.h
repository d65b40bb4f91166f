#pragma once
// A cell's toilet as its cell and the cell's prisoners use it: one user at a
// time (take-and-mark, freed 2 s after the user leaves), paper uses spent on
// stage 1 from the remotely configured user level on (never while that level
// is 0), an empty toilet staying taken with its sign shown, and the mess
// spots that prisoners soil one by one (each mess cleans itself off its
// spot, see PoopItem). A character carrying a roll of toilet paper that
// walks into an empty toilet refills it.
//
// An empty toilet is counted on the HUD once: the toilet keeps a mark of
// being counted, raises the count only without it and lowers it only with
// it, however many ways (refill, unregistration, release) lead it out.

#include <climits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/world/ParticleEmitter.h"
#include "game/facilities/IToliet.h"
#include "game/world/trigger/TriggerBase.h"

namespace Zuzeze::Toilet {

class Toilet : public Zuzeze::Trigger::TriggerBase, public IToliet {
public:
    enum class VfxType : int { Dust = 0, Broken = 1, CleanUp = 2 };

    /// One mess spot: where the mess lies and the mess lying there, or none.
    struct PoopSpwanPos {
        engine::Handle<engine::GameObject> Pos;
        engine::Handle<engine::GameObject> PoopItem;
    };

    static constexpr int DEFAULT_MAX_COUNT = 5;
    static constexpr float TOILET_DELAY = 2.0f;
    /// The pause inside a refill.
    static constexpr float REFILL_DELAY = 0.35f;
    static constexpr const char* NO_CHARACTER = "충돌된 콜라이더를 받아오지 못했습니다";

    /// The user level from which uses are spent ("TP_ST_LV", default 0);
    /// int maximum until a toilet initialises.
    [[nodiscard]] static int PaperCountingStartLevel();

    /// Reads the paper level and hides the debug text.
    void Init();
    /// Take-and-mark: whether the toilet was already taken.
    bool IsUseToilet();
    /// The user leaves: a use may be spent; with uses left the toilet frees
    /// 2 s later, otherwise it breaks and stays taken.
    void ToiletExit();
    [[nodiscard]] bool IsLeftToiletCount() const { return _toiletUseCount > 0; }
    [[nodiscard]] bool IsEmptyPaper() const override { return _toiletUseCount <= 0; }
    [[nodiscard]] int GetUsingCount() const override { return _toiletUseCount; }
    /// Restore and cheats: int maximum fills the toilet; 0 or less breaks it.
    void SetUsingCount(int count) override;
    /// The full count and the uses both.
    void SetToiletMaxCount(int count);
    [[nodiscard]] int GetToiletMaxCount() const { return _toiletMaxCount; }
    void SetRefillToiletAomount(int count) { _toiletRefillCount = count; }
    [[nodiscard]] int GetRefillToiletAomount() const { return _toiletRefillCount; }
    [[nodiscard]] engine::Handle<engine::GameObject> GetTransform() const override;
    [[nodiscard]] engine::Handle<engine::GameObject> GetToiletTr() const { return _toiletTr ? _toiletTr : game_object_handle(); }
    [[nodiscard]] bool IsUsed() const { return _isUseToilet; }

    // --- mess ---------------------------------------------------------------------------------
    /// A mess on the first free spot; false when every spot holds one (or
    /// the pool has none).
    bool TrySpawnPoop();
    /// The spot holding `item` becomes free.
    void CleanUp(const engine::Handle<engine::GameObject>& item);
    [[nodiscard]] int GetPoopCount() const;
    /// Restore: up to `count` messes, one per free spot.
    void SetPoop(int count);
    [[nodiscard]] engine::Handle<engine::GameObject> GetPoopTr() const override;
    /// The first spot holding `item`; with no item the first free spot.
    [[nodiscard]] PoopSpwanPos* GetPoopSpwanPos(const engine::Handle<engine::GameObject>& item);

    void PlayVFX(VfxType type);
    void StopVFX();
    /// The cell is replaced: every mess goes back to its pool; an empty
    /// toilet leaves the empty count and its uses become 0.
    void Release();
    /// An empty toilet's place in the HUD's count is given back, once
    /// (the unregistration and the release both ask).
    void LeaveEmptyCount();

    /// A character walks in: an empty toilet takes one roll of its paper
    /// (0.35 s) and is full again; without paper nothing happens and the
    /// character may come back.
    void EnterEvent() override;
    void ExitEvent() override {}
    [[nodiscard]] bool IsRefilling() const { return _coTrigger.running(); }
    /// Whether the HUD counts this toilet as empty.
    [[nodiscard]] bool IsCounted() const { return _isEmptyListed; }
    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the scene ------------------------------------------------------------------------
    engine::Handle<engine::GameObject> _toiletTr;
    engine::Handle<engine::GameObject> _canvas;
    engine::Handle<engine::GameObject> _debugText;
    engine::Handle<engine::ParticleEmitter> _vfx;
    engine::Handle<engine::ParticleEmitter> _vfxBroken;
    engine::Handle<engine::ParticleEmitter> _vfxClean;
    std::vector<PoopSpwanPos> _poopSpawnPos;

private:
    void Broken();
    static engine::Routine Co_Free(engine::Handle<Toilet> self);
    static engine::Routine Co_Refill(engine::Handle<Toilet> self, engine::Handle<engine::Collider> entered);

    int _toiletUseCount = DEFAULT_MAX_COUNT;
    int _toiletMaxCount = DEFAULT_MAX_COUNT;
    int _toiletRefillCount = 0;
    bool _isUseToilet = false;
    bool _isEmptyListed = false;
    engine::RoutineHandle _coTrigger;
};

}  // namespace Zuzeze::Toilet
