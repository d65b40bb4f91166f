#pragma once
// A cell's toilet, as far as the cell's prisoners use it: one prisoner at a
// time (take-and-mark), freed 2 s after its user leaves; on the first stage,
// from the user level "TP_ST_LV" on (never while it is 0), each use spends
// one of its paper uses, and an empty toilet stays taken until it is
// refilled; its mess spots take one mess item each. The refill by a
// character carrying paper, the empty-toilet HUD and the cleaning come with
// the toilets themselves.

#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/world/ParticleEmitter.h"
#include "game/world/trigger/TriggerBase.h"

namespace Zuzeze::Toilet {

class Toilet : public Zuzeze::Trigger::TriggerBase {
public:
    enum class VfxType { Dust = 0, Broken = 1, CleanUp = 2 };

    /// One mess spot: where a mess lands and the mess lying there (none: free).
    struct PoopSpwanPos {
        engine::Handle<engine::GameObject> Pos;
        engine::Handle<engine::GameObject> PoopItem;
    };

    static constexpr int DEFAULT_MAX_COUNT = 5;
    static constexpr float _toiletDelay = 2.0f;

    /// Reads the level from which paper is spent; the cell calls it when it
    /// is built or restored.
    void Init();
    /// The level read by Init; the largest int before any Init.
    [[nodiscard]] static int PaperCountingStartLevel();

    /// Take-and-mark: whether the toilet was already taken; false means the
    /// caller now owns it.
    bool IsUseToilet();
    /// The user leaves: a use may be spent; with uses left the toilet frees
    /// 2 s later, else it stays taken and shows its sign.
    void ToiletExit();
    [[nodiscard]] bool IsLeftToiletCount() const { return _toiletUseCount > 0; }
    [[nodiscard]] bool IsEmptyPaper() const { return _toiletUseCount <= 0; }
    [[nodiscard]] bool IsTaken() const { return _isUseToilet; }
    [[nodiscard]] int GetUsingCount() const { return _toiletUseCount; }
    /// Uses left (a restore): the largest int means full; 0 or less leaves
    /// the toilet empty and taken.
    void SetUsingCount(int count);
    /// The full count and the uses left both become `count`.
    void SetToiletMaxCount(int count);
    [[nodiscard]] int GetToiletMaxCount() const { return _toiletMaxCount; }

    /// A mess item on the first free spot; false (nothing spawned) when every
    /// spot holds one or the pool gives none.
    bool TrySpawnPoop();
    /// The spot holding `item` becomes free.
    void CleanUp(const engine::Handle<engine::GameObject>& item);
    [[nodiscard]] int GetPoopCount() const;

    void PlayVFX(VfxType type);
    /// Where its user stands.
    [[nodiscard]] engine::Handle<engine::GameObject> TR_Toilet() const
    {
        return _toiletTr ? _toiletTr : game_object_handle();
    }

    void EnterEvent() override {}
    void ExitEvent() override {}

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the scene ---------------------------------------------------------------
    int _toiletUseCount = DEFAULT_MAX_COUNT;
    int _toiletMaxCount = DEFAULT_MAX_COUNT;
    engine::Handle<engine::GameObject> _toiletTr;
    engine::Handle<engine::GameObject> _canvas;
    engine::Handle<engine::ParticleEmitter> _vfx;
    engine::Handle<engine::ParticleEmitter> _vfxBroken;
    engine::Handle<engine::ParticleEmitter> _vfxClean;
    std::vector<PoopSpwanPos> _poopSpawnPos;

private:
    [[nodiscard]] static bool IsCountingPaper();
    void Break();
    static engine::Routine Co_Free(engine::Handle<Toilet> self);

    bool _isUseToilet = false;
};

}  // namespace Zuzeze::Toilet
