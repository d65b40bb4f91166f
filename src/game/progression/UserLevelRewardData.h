#pragma once
// The current stage's level table: the experience each level needs and the
// money each level pays, taken by row position from the stage's level rows
// (the rows of "UserLevelData" whose map_id is the stage's level group, in
// sheet order). Level L needs row min(L, n-1)'s experience and reaching it
// pays row min(L-1, n-1)'s money; levels past the table keep the last row.
//
// The level and experience live in the stage record; the table keeps the
// paid-up level ("LeftLevel_" + stage) and pays every level above it. A
// stage without rows has no table to look in: it logs one error, never
// levels up and never pays.

#include <functional>
#include <vector>

namespace Zuzeze::StaticData {

class UserLevelRewardData {
public:
    using Callback = std::function<void()>;

    static constexpr const char* NO_ROWS = "레벨 시트에 그룹 {0}의 행이 없습니다: 레벨업과 보상이 없습니다";
    static constexpr const char* REWARDED = "rewarodede: d";

    /// Reads the stage's rows, pays levels left unpaid by an earlier run (x1),
    /// and raises a level-0 record to level 1 with its first row's money;
    /// `callback` runs after that first level-up.
    explicit UserLevelRewardData(Callback callback);

    void Init();
    void CheckFirstUser(const Callback& callback);
    /// One level up in the stage record (which saves it); the threshold follows.
    void LevelUp();
    void UpdateExp(int addEXP);
    void Reward() { Reward(1); }
    /// Pays every level above the paid-up level, the sum times `multiple`,
    /// and saves the money and the paid-up level together.
    void Reward(int multiple);
    /// The money of the next unpaid level; advances the paid-up level.
    int Rewarding();
    /// The money for reaching the current level.
    [[nodiscard]] int GetMoney() const;
    void UpdateMultiplyExp();

    [[nodiscard]] int Level() const;
    [[nodiscard]] float CurrentValue() const;
    [[nodiscard]] float MaxValue() const { return _maxValue; }
    [[nodiscard]] int SheetGroupID() const { return _sheetGroupID; }
    [[nodiscard]] int LeftLevel() const { return _leftLevel; }
    [[nodiscard]] bool HasRows() const { return !_requireExpList.empty(); }

private:
    [[nodiscard]] int RequireExp(int level) const;
    [[nodiscard]] int RewardMoney(int index) const;

    int _sheetGroupID = 0;
    std::vector<int> _requireExpList;
    std::vector<int> _rewardMoneyList;
    int _level = 0;
    float _curValue = 0.0f;
    float _maxValue = 0.0f;
    int _leftLevel = 0;
};

}  // namespace Zuzeze::StaticData
