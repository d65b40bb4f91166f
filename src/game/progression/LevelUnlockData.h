#pragma once
// What each user level of the current stage unlocks, as the level-up popup
// shows it: per level, the sprite paths and names of its items, from the
// stage's rows of the unlock sheet in sheet order. A level without items
// shows the money icon and "ADD\n MONEY" instead.

#include <map>
#include <string>
#include <vector>

namespace Zuzeze::Progress {

class LevelUnlockData {
public:
    static constexpr const char* MONEY_SPRITE_PATH = "Reward/Sprites/ICN_Reward_Money";
    static constexpr const char* MONEY_NAME = "ADD\n MONEY";

    struct LevelGroupData {
        std::vector<std::string> RewardPath;
        std::vector<std::string> RewardName;
    };

    /// Read from the sheet for the current stage's unlock group.
    LevelUnlockData();

    /// 0 for a level without items.
    [[nodiscard]] int GetDataRewardGroupSize(int level) const;
    /// The money icon for a level without items (or an index past them).
    [[nodiscard]] std::string GetDataRewardSpritePath(int level, int index) const;
    /// "ADD\n MONEY" for a level without items (or an index past them).
    [[nodiscard]] std::string GetDataRewardName(int level, int index) const;

private:
    [[nodiscard]] const LevelGroupData* Group(int level) const;

    std::map<int, LevelGroupData> _levelRewardGroupDic;
};

}  // namespace Zuzeze::Progress
