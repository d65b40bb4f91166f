/*
 * Turns a stage's sheet rows into two parallel lists, one of required experience and one of money,
 * and pays for levels through a paid-up counter that trails the level. Construction reads the
 * level, loads the rows, settles unpaid levels and then lifts a level-0 record to level 1. Later,
 * LevelUp moves the level and Reward catches the counter up. HasRows guards the table lookups,
 * because clamping into an empty list has no valid result.
 */
#include "game/progression/UserLevelRewardData.h"

#include <algorithm>
#include <string>

#include "app/LogClassPrinter.h"
#include "data/DataBase.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "data/sheets/MapData.h"
#include "data/sheets/UserLevelData.h"
#include "engine/compat/Format.h"

namespace Zuzeze::StaticData {

namespace {

using Kavendro::Statics::DataBase;
using Zuzeze::Data::UserData;
using Zuzeze::Data::UserStageData;

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("UserLevelRewardData", "#7FC8F8");
    return printer;
}

int ClampIndex(int index, std::size_t size)
{
    // Needs size of at least 1, since std::clamp requires its lower bound not to exceed the upper
    // one. With 5 rows, index 7 gives 4 and -1 gives 0.
    return std::clamp(index, 0, static_cast<int>(size) - 1);
}

}  // namespace

UserLevelRewardData::UserLevelRewardData(Callback callback)
{
    _level = UserStageData::Level();
    _curValue = static_cast<float>(UserStageData::EXP());
    if (const auto* map = DataBase::Get<Kavendro::Statics::MapData>(UserData::Stage())) {
        _sheetGroupID = map->user_level_data_group;
    }
    Init();
    CheckFirstUser(callback);
}

void UserLevelRewardData::Init()
{
    _requireExpList.clear();
    _rewardMoneyList.clear();
    for (const std::int32_t id : DataBase::GetIds<Kavendro::Statics::UserLevelData>()) {
        const auto* row = DataBase::Get<Kavendro::Statics::UserLevelData>(id);
        // Both lists grow in the same pass, which keeps a row at the same position in each.
        if (row == nullptr || row->map_id != _sheetGroupID) continue;
        _requireExpList.push_back(row->require_exp);
        _rewardMoneyList.push_back(row->reward_value);
    }
    _leftLevel = UserData::PrisonStage::LeftLevel();
    if (!HasRows()) {
        Printer().GetFuncPrinter("Init").Error(engine::compat::format(NO_ROWS, _sheetGroupID));
        _maxValue = 0.0f;
        return;
    }
    _maxValue = static_cast<float>(RequireExp(_level));
    // Settles levels that were reached but not yet paid; with nothing owed it adds 0 and still
    // saves.
    Reward(1);
}

void UserLevelRewardData::CheckFirstUser(const Callback& callback)
{
    // Reads the record's level, so after the first level-up a repeated call does nothing.
    if (!HasRows() || UserStageData::Level() > 0) return;
    LevelUp();
    Reward(1);
    if (callback) callback();
}

void UserLevelRewardData::LevelUp()
{
    // The member and the record advance together; Reward compares against the member, while
    // Level() reads the record.
    _level += 1;
    UserStageData::LevelUp();
    _maxValue = HasRows() ? static_cast<float>(RequireExp(_level)) : 0.0f;
}

void UserLevelRewardData::UpdateExp(int addEXP) { UserStageData::EXP(UserStageData::EXP() + addEXP); }

void UserLevelRewardData::Reward(int multiple)
{
    if (!HasRows()) return;
    int sum = 0;
    // With a paid-up level of 2 and a level of 4, this adds the money of rows 2 and 3 and stops at
    // 4. If they hold 100 and 150, a multiple of 2 pays 500.
    while (_leftLevel < _level) {
        sum += Rewarding();
    }
    UserStageData::ChangeMoney(sum * multiple);
    UserData::PrisonStage::LeftLevel(_leftLevel);
    // The money is paid in memory only; saving the records here keeps the
    // payment and the paid-up level together on disk. The paid-up level is a
    // preference, and preferences are dropped at a start that finds no user
    // record: the user record is written too.
    UserStageData::SaveData();
    UserData::SaveData();
}

int UserLevelRewardData::Rewarding()
{
    const int money = RewardMoney(_leftLevel);
    _leftLevel += 1;
    Printer().GetFuncPrinter("Rewarding").Warning(std::string(REWARDED) + std::to_string(money));
    return money;
}

// Reaching level L pays row L-1, the same row Rewarding uses while its counter is at L-1. Level 0
// is clamped to the first row.
int UserLevelRewardData::GetMoney() const { return HasRows() ? RewardMoney(_level - 1) : 0; }

void UserLevelRewardData::UpdateMultiplyExp()
{
    // The cast drops the fraction: 10 becomes 12.5 and is stored as 12.
    UserStageData::EXP(static_cast<int>(static_cast<float>(UserStageData::EXP()) * 1.25f));
}

int UserLevelRewardData::Level() const { return UserStageData::Level(); }

float UserLevelRewardData::CurrentValue() const { return static_cast<float>(UserStageData::EXP()); }

int UserLevelRewardData::RequireExp(int level) const
{
    return _requireExpList[ClampIndex(level, _requireExpList.size())];
}

int UserLevelRewardData::RewardMoney(int index) const
{
    return _rewardMoneyList[ClampIndex(index, _rewardMoneyList.size())];
}

}  // namespace Zuzeze::StaticData
