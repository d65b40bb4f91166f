#pragma once
// Every boost the player holds, one slot per boost kind: the timed boosts
// (vehicle, warden capacity, worker speed, cleaner), the charge-counted
// event guard and the permanent world-wide and per-stage boosts. Granting
// goes through ActiveBuff only. The manager owns one timer per kind, switches
// the kind's effect as the timer starts and ends, drives the HUD's boost
// list, re-applies everything after a stage switch and writes every timer to
// the file "buff" each second, so a running boost survives a restart with
// the time it had left. Timers and the save run on App and outlive stage
// switches; the worker list and the end actions live for the whole run.
// State belongs to the current runtime.

#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "game/boosts/EBuffType.h"

namespace Zuzeze::Character {
class CharacterBase;
}

namespace Zuzeze::Buff {

class BuffInst;

class BuffManager {
public:
    static constexpr const char* BUFF_VIEW_PREFAB_PATH = "Buff/BuffView";
    static constexpr float SAVE_INTERVAL = 1.0f;
    static constexpr const char* FILE_NAME = "buff";
    static constexpr const char* NOT_FOUND = "buff.json을 발견하지 못했습니다.";
    static constexpr const char* PARSE_FAILED = "buff.json 파싱 실패";
    static constexpr const char* NO_VIEW = "[BuffManager - Init] 경로(Buff/BuffView)가 유효하지 않습니다.";

    /// The HUD's boost view on or off, with the rest of the HUD.
    static void ShowBuffView();
    static void HideBuffView();

    /// Tables, view, save routine, then the saved state loaded and applied.
    static void Init();
    /// Grants a boost: time adds, the amount replaces (charges add for the
    /// guard). The first end action given for a kind stays for the run.
    static void ActiveBuff(EBuffType type, float duration, float amount, std::function<void()> onEnd = {});
    /// Clears the worker list (the stage switch; the new world's workers
    /// register again).
    static void BuffRelease();
    static void RefreshAllBuff();
    static void RefreshView();
    /// Registers a worker the boosts reach (once) and re-applies the worker
    /// speed boosts to every listed worker.
    static void AddCharacter(const engine::Handle<Zuzeze::Character::CharacterBase>& character);
    /// The registered characters that still live.
    [[nodiscard]] static std::vector<engine::Handle<Zuzeze::Character::CharacterBase>> Characters();
    [[nodiscard]] static std::vector<engine::Handle<Zuzeze::Character::CharacterBase>> GetAllWorker()
    {
        return Characters();
    }
    /// Seconds left of the boost (charges for the guard boost); 0 before
    /// Init and for kinds without a timer.
    [[nodiscard]] static float GetBuffCurrentDuration(EBuffType type);
    /// The move speed of the first registered worker; 0 without one.
    [[nodiscard]] static float GetCurrentWorkerSpeed();
    /// The worker stage speed boost off, as a refresh.
    static void InctiveWorkerStageBuff();
    [[nodiscard]] static bool HasBuffTarget(EBuffType type);
    [[nodiscard]] static bool AbleBuffWorkerStage(int stage) { return stage == 1; }

    /// Spends one charge of the guard boost; at none left the boost ends and
    /// the guard is dismissed.
    static void UseGuardCount();

    /// The timer of the kind; null before Init and for kinds without one.
    [[nodiscard]] static const BuffInst* Timer(EBuffType type);
    /// The file's JSON text as the next save writes it.
    [[nodiscard]] static std::string SaveText();
    static void Save();

    /// What GetBuffCurrentDuration answers for the kind from now on (the
    /// charges for the guard); the timer is set without starting it.
    static void SetBuffCurrentDurationForTests(EBuffType type, float seconds);

    BuffManager() = delete;
};

}  // namespace Zuzeze::Buff
