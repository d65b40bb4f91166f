/*
 * Filters the unlock sheet down to the current stage's group once, in the constructor, and keeps
 * the result per user level. The getters then only read that map, so an object made before a stage
 * change still answers for the old stage.
 */
#include "game/progression/LevelUnlockData.h"

#include "data/DataBase.h"
#include "data/save/UserData.h"
#include "data/sheets/MapData.h"
#include "data/sheets/UserLevelUnlockData.h"

namespace Zuzeze::Progress {

LevelUnlockData::LevelUnlockData()
{
    using Kavendro::Statics::DataBase;
    // Without a loaded save or a map row the dictionary stays empty, and every level falls back to
    // the money reward.
    if (!Zuzeze::Data::UserData::IsLoaded()) return;
    const auto* map = DataBase::Get<Kavendro::Statics::MapData>(Zuzeze::Data::UserData::Stage());
    if (map == nullptr) return;
    for (const std::int32_t id : DataBase::GetIds<Kavendro::Statics::UserLevelUnlockData>()) {
        const auto* row = DataBase::Get<Kavendro::Statics::UserLevelUnlockData>(id);
        if (row == nullptr || row->map_id != map->user_level_unlock_group) continue;
        // Creates the group on a level's first row; path and name are pushed together, so one
        // index fits both lists.
        LevelGroupData& group = _levelRewardGroupDic[row->user_level];
        group.RewardPath.push_back(row->reward_img_path);
        group.RewardName.push_back(row->reward_name);
    }
}

const LevelUnlockData::LevelGroupData* LevelUnlockData::Group(int level) const
{
    // Uses find, so asking about an unknown level adds no empty group.
    const auto it = _levelRewardGroupDic.find(level);
    return it == _levelRewardGroupDic.end() ? nullptr : &it->second;
}

int LevelUnlockData::GetDataRewardGroupSize(int level) const
{
    const LevelGroupData* group = Group(level);
    return group != nullptr ? static_cast<int>(group->RewardPath.size()) : 0;
}

std::string LevelUnlockData::GetDataRewardSpritePath(int level, int index) const
{
    const LevelGroupData* group = Group(level);
    if (group == nullptr || index < 0 || index >= static_cast<int>(group->RewardPath.size())) return MONEY_SPRITE_PATH;
    return group->RewardPath[static_cast<std::size_t>(index)];
}

std::string LevelUnlockData::GetDataRewardName(int level, int index) const
{
    const LevelGroupData* group = Group(level);
    if (group == nullptr || index < 0 || index >= static_cast<int>(group->RewardName.size())) return MONEY_NAME;
    return group->RewardName[static_cast<std::size_t>(index)];
}

}  // namespace Zuzeze::Progress
