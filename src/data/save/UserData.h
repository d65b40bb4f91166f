#pragma once
// The game's global save record: the stage being played and the highest one
// unlocked, in "InGameUserData", plus the small flags and counters the game
// keeps in the key-value preferences. A key with "{0}" carries the current
// stage, so each stage has its own entry. Every setter saves the
// preferences at once. Main thread only.
//
// Flag patterns (the stored integer is what older installs hold):
//   done mark     reads true when the entry is 0; stores 1 for true, 0 for
//                 false; callers store false once the step is done; absent = 1
//   step mark     reads true when the entry is 1; stores 1/0; absent = 0
//   counter       the entry, with the default named at the property
//   one-time offer  true while the entry is not 0; any assignment stores 0
//   one-way mark  true when the entry is not 0; any assignment stores 1
//
// Loading on a fresh install (no file, or an empty one), or over a file of
// another save-format version, deletes every key-value preference.
//
// Stage, UnLockStageLevel and every per-stage flag need LoadData first;
// reaching them earlier throws std::logic_error naming the misuse.

#include "engine/compat/DateTime.h"

#include <string>
#include <string_view>

namespace Zuzeze::Data {

class UserData {
public:
    static constexpr std::string_view KEY_PATH = "InGameUserData";
    static constexpr int QUELLOR_GAME_ID = 3;
    static constexpr int JUNKTOWN_GAME_ID = 5;

    struct Data {
        int Stage = 1;
        int UnLcokStageLevel = 1;
        int Version = 0;
    };

    static void LoadData();
    /// Nothing before LoadData. False when the file store could not write.
    static bool SaveData();
    [[nodiscard]] static bool IsLoaded();

    [[nodiscard]] static int Stage();
    /// In memory only.
    static void Stage(int value);
    [[nodiscard]] static int UnLockStageLevel();
    static void UnLockStageLevel(int value);
    /// The loaded record (for reports and tests).
    [[nodiscard]] static const Data& Record();

    static void SaveUserStage(int stage);
    /// Raises the unlocked stage, never lowers it; saves in either case.
    static void UnlcokUserStageLevel(int stage);
    [[nodiscard]] static bool IsExStage();
    [[nodiscard]] static bool IsQuellorMap();

    class OnBoard {
    public:
        [[nodiscard]] static bool IsFirstOnBoard();
        static void IsFirstOnBoard(bool value);
        /// Counter, default 1.
        [[nodiscard]] static int FirstOnBoard_S3();
        static void FirstOnBoard_S3(int value);
        /// Step marks.
        [[nodiscard]] static bool FirstOnBoard_S3_FirstStep();
        static void FirstOnBoard_S3_FirstStep(bool value);
        [[nodiscard]] static bool FirstOnBoard_S3_SecondStep();
        static void FirstOnBoard_S3_SecondStep(bool value);
        /// Counters, default 1.
        [[nodiscard]] static int FirstOnBoard_S4();
        static void FirstOnBoard_S4(int value);
        [[nodiscard]] static int FirstOnBoardEnterRoomCount();
        static void FirstOnBoardEnterRoomCount(int value);
        [[nodiscard]] static int FirstOnBoardReleaseRoomCount();
        static void FirstOnBoardReleaseRoomCount(int value);
        // Done marks from here on.
        [[nodiscard]] static bool IsFirstReturnRoomOnBoard();
        static void IsFirstReturnRoomOnBoard(bool value);
        [[nodiscard]] static bool IsFirstReturnRoomOnBoardFood();
        static void IsFirstReturnRoomOnBoardFood(bool value);
        [[nodiscard]] static bool IsFirstReturnRoomOnBoardPlayGround();
        static void IsFirstReturnRoomOnBoardPlayGround(bool value);
        [[nodiscard]] static bool IsFirstReturnRoomOnBoardUse();
        static void IsFirstReturnRoomOnBoardUse(bool value);
        [[nodiscard]] static bool IsFirstReturnRoomOnBoardVisitaion();
        static void IsFirstReturnRoomOnBoardVisitaion(bool value);
        [[nodiscard]] static bool IsFirstUpgradeInRoom();
        static void IsFirstUpgradeInRoom(bool value);
        [[nodiscard]] static bool IsMineOnBoard();
        static void IsMineOnBoard(bool value);
        [[nodiscard]] static bool IsRestaurantOnBoard();
        static void IsRestaurantOnBoard(bool value);
        [[nodiscard]] static bool IsPlayGroundOnBoard();
        static void IsPlayGroundOnBoard(bool value);
        [[nodiscard]] static bool IsHospitalOnBoard();
        static void IsHospitalOnBoard(bool value);
        [[nodiscard]] static bool IsVisitationOnBoard();
        static void IsVisitationOnBoard(bool value);
        /// Shared by all stages.
        [[nodiscard]] static bool IsFirstSpawnVip();
        static void IsFirstSpawnVip(bool value);
        [[nodiscard]] static bool IsFirstCharacterUpgrade();
        static void IsFirstCharacterUpgrade(bool value);
        [[nodiscard]] static bool IsFirstCharacterCapUpgrade();
        static void IsFirstCharacterCapUpgrade(bool value);
        [[nodiscard]] static bool IsFirstCharacterSpeedUpgrade();
        static void IsFirstCharacterSpeedUpgrade(bool value);
        /// Shared by all stages.
        [[nodiscard]] static bool IsFirstCounterOnBoard();
        static void IsFirstCounterOnBoard(bool value);
        [[nodiscard]] static bool IsFirstToiletOnBoard();
        static void IsFirstToiletOnBoard(bool value);
        /// Saves the preferences; changes no flag.
        static void AllClearOnboard();
    };

    /// One-time offers, shared by all stages: true until the offer is used.
    class FreeRV {
    public:
        [[nodiscard]] static bool IsFirstFreeVehicle();
        static void IsFirstFreeVehicle(bool value);
        [[nodiscard]] static bool IsFirstFreeCapacity();
        static void IsFirstFreeCapacity(bool value);
        [[nodiscard]] static bool IsFirstFreeWorkerSpeed();
        static void IsFirstFreeWorkerSpeed(bool value);
        [[nodiscard]] static bool IsFirstFreeCleaner();
        static void IsFirstFreeCleaner(bool value);
    };

    class UserDailyLoginData {
    public:
        static constexpr std::string_view LastLoginDateKey = "LastLoginDay";
        static constexpr std::string_view DateFormat = "yyyy-MM-dd";

        /// The smallest date when nothing (or no date) is stored.
        [[nodiscard]] static engine::compat::DateTime LastLoginDate();
        static void LastLoginDate(const engine::compat::DateTime& value);
        /// Stores the device's local date.
        static void UpdateLastLoginTime();
        /// Stamps today at every read: only the first read of a day is true.
        [[nodiscard]] static bool HasMoreThanOneDayPassed();
    };

    class PerformanceOption {
    public:
        /// One-way mark: nothing clears it.
        [[nodiscard]] static bool IsLowPerformance();
        static void IsLowPerformance(bool value);
    };

    /// Per-stage done marks of the prison-event indicators' first show.
    class PrisonEventIndicator {
    public:
        [[nodiscard]] static bool IsRiotIndicator();
        static void IsRiotIndicator(bool value);
        [[nodiscard]] static bool IsBreakIndicator();
        static void IsBreakIndicator(bool value);
        [[nodiscard]] static bool IsBrawlIndicator();
        static void IsBrawlIndicator(bool value);
    };

    class PrisonStage {
    public:
        /// Counter; absent reads as the current stage's level at the time of the read.
        [[nodiscard]] static int LeftLevel();
        static void LeftLevel(int value);
        [[nodiscard]] static bool FirstOnWorldIcon();
        static void FirstOnWorldIcon(bool value);
        [[nodiscard]] static bool FirstClickWorldIcon();
        static void FirstClickWorldIcon(bool value);
        [[nodiscard]] static bool FirstOpenedStage();
        static void FirstOpenedStage(bool value);
        [[nodiscard]] static bool FirstOpenedToiletPaperMaker();
        static void FirstOpenedToiletPaperMaker(bool value);
    };

    /// Shared done marks.
    class WorldMapNarrative {
    public:
        [[nodiscard]] static bool FirstOpening();
        static void FirstOpening(bool value);
        [[nodiscard]] static bool FirstClickWorldIcon();
        static void FirstClickWorldIcon(bool value);
    };

    /// The world-map pin tutorial keys its mark by the stage last asked
    /// about, not by the current stage.
    class WorldMapOnboard {
    public:
        [[nodiscard]] static int Stage();
        static void Stage(int value);
        [[nodiscard]] static bool GetPlayedWorldOnboard(int stage);
        [[nodiscard]] static bool IsPlayedWorldOnboard();
        static void IsPlayedWorldOnboard(bool value);
        /// Stores under the stage of the last GetPlayedWorldOnboard; `stage` does not choose the entry.
        static void SetPlayedWorldOnboard(int stage, bool value);
        /// One entry for the whole game.
        [[nodiscard]] static bool IsPlayedWorldMapInfoOnboard();
        static void IsPlayedWorldMapInfoOnboard(bool value);
    };

    class PrisonerData {
    public:
        /// Counter, default 0.
        [[nodiscard]] static int PrisonerReleaseCount();
        static void PrisonerReleaseCount(int value);
    };

    class SNS {
    public:
        /// True once the reward of that link has been given.
        [[nodiscard]] static bool HasSnsReward(int index);
        static void SetSnsReward(int index);
        [[nodiscard]] static bool HasSnsPopup();
        static void HasSnsPopup(bool value);
    };

    class Buff {
    public:
        /// Counter, default 0.
        [[nodiscard]] static int BuffVehicleIdx();
        static void BuffVehicleIdx(int value);
    };

    UserData() = delete;

private:
    static Data& Loaded(std::string_view what);
};

}  // namespace Zuzeze::Data
