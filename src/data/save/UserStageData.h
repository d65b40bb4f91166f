#pragma once
// Money, level, experience and statistics of each of the five stages, one
// file per stage ("UserStageData_" and the stage number), all kept in memory
// for the whole run. Operations without a stage work on the current stage
// (UserData::Stage). Changes stay in memory until SaveData, except where an
// operation says it saves. Main thread only.
//
// Every stage slot holds a record: a stage whose file is damaged or not a
// JSON object gets a fresh record (logged), stored at the current version.

#include "engine/compat/Event.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Zuzeze::Data {

class UserStageData {
public:
    static constexpr int STAGE_COUNT = 5;
    static constexpr std::string_view PATH_PREFIX = "UserStageData_";

    struct Data {
        int Money = 0;
        int Level = 0;
        int EXP = 0;
        /// Grows by the new balance at every Money assignment, wrapping at 32 bits.
        int TotalMoney = 0;
        int Total_Watch_IS = 0;
        int Total_Watch_RV = 0;
        float Total_PT = 0.0f;
        int Version = 0;
        std::string Path;
    };

    struct ChangedCoinEvent : engine::compat::Event<int> {};
    /// New money, then the stage.
    struct ChangedStageCoinEvent : engine::compat::Event<int, int> {};
    struct ChangedLevelEvent : engine::compat::Event<> {};
    struct ChangedExpEvent : engine::compat::Event<int> {};

    /// Replaceable by assignment.
    [[nodiscard]] static ChangedCoinEvent& OnChangedCoinEvent();
    [[nodiscard]] static ChangedStageCoinEvent& OnChangedStageCoinEvent();
    [[nodiscard]] static ChangedLevelEvent& OnChangedLevelEvent();
    [[nodiscard]] static ChangedExpEvent& OnChangedExpEvent();

    /// Gives every stage 1 to 5 without a record its record from file.
    static void LoadDatas();
    /// Reads `stage`'s file into a new record in the current stage's slot.
    static void LoadData(int stage);
    /// Every record, in stage order; false when any file could not be written.
    static bool SaveData();

    [[nodiscard]] static int Money();
    /// The balance becomes `value`; TotalMoney grows by `value`; the coin event fires.
    static void Money(int value);
    /// Does not save.
    static int ChangeMoney(int amount);
    /// Pays into `stage` directly: TotalMoney and the coin event are left out,
    /// the stage-coin event fires. Shows the coin effect when a stage world
    /// and a coin display are there. Does not save.
    static int ChangeStageMoney(int amount, int stage);
    static int ResetMoney(bool reset);
    [[nodiscard]] static int TotalMoney();

    [[nodiscard]] static int Level();
    /// Stores, then fires the level event.
    static void Level(int value);
    [[nodiscard]] static int EXP();
    /// Fires the experience event with the new value first, then stores it.
    static void EXP(int value);
    /// Saves every stage.
    static void LevelUp();

    /// Each saves every stage.
    static void Watch_Interstital();
    static void Watch_RewardVideo();
    static void Set_TotalPlayTime(float seconds);
    [[nodiscard]] static int Total_Watch_IS();
    [[nodiscard]] static int Total_Watch_RV();
    /// Whole seconds, half to even.
    [[nodiscard]] static int Total_PT();

    /// The record of `stage`, loading it when its slot is empty.
    [[nodiscard]] static const Data& Stage(int stage);
    /// The loaded records by stage number.
    [[nodiscard]] static std::map<int, Data>& Slots();

    /// The analytics layer's level-up event; empty sends nothing.
    using LevelUpReporter = std::function<void(int level)>;
    static void SetLevelUpReporter(LevelUpReporter reporter);
    [[nodiscard]] static bool HasLevelUpReporter();

    UserStageData() = delete;

private:
    static Data& Current();
    static Data& SlotOf(int stage);
};

}  // namespace Zuzeze::Data
