/*
 * Builds the current stage's unlock groups from sheet rows, answers queries about them and records
 * which were completed. The constructor makes two passes: the first fills the ordered map, the
 * second links groups to those that become visible after them. Lookups by object and level turn
 * the pair into a group id through UpgradeData, then go through Find. Complete appends to the
 * history from which progress and count are read.
 */
#include "game/world/sequence/WorldSequencer.h"

#include <string>

#include "data/DataBase.h"
#include "data/save/UserData.h"
#include "data/sheets/MapData.h"
#include "data/sheets/ObjectGuideData.h"
#include "data/sheets/UnlockSeqData.h"
#include "data/sheets/UpgradeData.h"
#include "engine/compat/Format.h"

namespace Zuzeze {

namespace {

using Kavendro::Statics::DataBase;
using Kavendro::Statics::MapData;
using Kavendro::Statics::ObjectGuideData;
using Kavendro::Statics::UnlockSeqData;
using Kavendro::Statics::UpgradeData;
using engine::compat::format;

constexpr const char* kClassName = "WorldSequencer";

Kavendro::Util::LogClassPrinter& printer()
{
    static Kavendro::Util::LogClassPrinter instance(kClassName, "#C8E070");
    return instance;
}

void WarnUnlockLevel(const UnlockSeqData& row)
{
    printer().Warning("WorldSequencer", format("{0}의 언락 레벨이 {1} 입니다.", row.id, row.unlock_level));
}

}  // namespace

// Casts unlock_type without a check, so the sequencer's constructor tests it with IsDefined first.
// The list of follower groups stays empty here because filling it needs the whole map.
WorldSequencer::PlatformInfo::PlatformInfo(const UnlockSeqData& row)
    : _purchaseType(static_cast<ECurrnecyType>(row.unlock_type)),
      _platformId(row.id),
      _expandLevel(row.expand_level),
      _unlockLevel(row.unlock_level),
      _unlockCost(row.unlock_cost),
      _lookAtViewId(row.view_condition),
      _sequenceIdx(row.seq_idx)
{
}

// The map is allocated before the stage lookup, so a stage without a MapData row leaves an empty
// sequence, not a null one, and the progress is then 0.
WorldSequencer::WorldSequencer()
    : _sequenceDic(std::make_unique<engine::compat::OrderedMap<std::int32_t, PlatformInfo>>())
{
    const std::int32_t stage = Data::UserData::Stage();
    const MapData* map = DataBase::Get<MapData>(stage);
    if (map == nullptr) {
        printer().Error("WorldSequencer", format("MapData {0} 가 없습니다.", stage));
        return;
    }
    const std::int32_t mapKey = map->object_data_group;

    std::vector<const UnlockSeqData*> rows;
    for (std::int32_t id : DataBase::GetIds<UnlockSeqData>()) {
        const UnlockSeqData* row = DataBase::Get<UnlockSeqData>(id);
        if (row != nullptr && row->map_id == mapKey) {
            rows.push_back(row);
        }
    }

    for (const UnlockSeqData* row : rows) {
        // The entry already stored wins; a later row with the same id is only logged.
        if (_sequenceDic->contains(row->id)) {
            printer().Error("WorldSequencer", format("{0} 키 값이 중복됩니다.", row->id));
            continue;
        }
        if (row->unlock_level < 0) {
            WarnUnlockLevel(*row);
            continue;
        }
        if (!IsDefined(static_cast<ECurrnecyType>(row->unlock_type))) {
            printer().Error("WorldSequencer",
                            format("{0}/ 열거형 타입이 정의되지 않았습니다 {1}", "ECurrnecyType", row->unlock_type));
            // A row with an undefined currency type still takes its place with a default entry, so
            // the group counts towards the total and Find returns non-null for it.
            _sequenceDic->insert_or_assign(row->id, PlatformInfo());
            continue;
        }
        _sequenceDic->insert_or_assign(row->id, PlatformInfo(*row));
    }

    // Linking needs its own pass, since a row may name a group that comes later in the sheet. If
    // valid rows 11 and 12 have view_condition 10, group 10 ends up with the list 11, 12.
    for (const UnlockSeqData* row : rows) {
        if (row->unlock_level < 0) {
            WarnUnlockLevel(*row);
            continue;
        }
        PlatformInfo* info = _sequenceDic->get(row->id);
        if (info == nullptr) {
            continue;
        }
        for (const auto& entry : *_sequenceDic) {
            if (entry.second.LookAtView_ID() == row->id) {
                info->AddLookatViewId(entry.second.Platform_ID());
            }
        }
    }
}

const WorldSequencer::PlatformInfo* WorldSequencer::Find(std::int32_t groupId) const
{
    return _sequenceDic ? _sequenceDic->get(groupId) : nullptr;
}

// The result points into the map, which gains and loses no entries after construction, so it lives
// as long as the sequencer. It is null for an unregistered group, and callers must test for that.
const IUnlockInfo* WorldSequencer::GetUnlockInfo(std::int32_t objectId, std::int32_t level) const
{
    if (!_sequenceDic) {
        printer().Error("GetUnlockInfo", format("{0}/ 초기화 되지 않았습니다", kClassName));
        return nullptr;
    }
    const PlatformInfo* info = Find(UpgradeData::GetGroupID(objectId, level));
    if (info == nullptr) {
        printer().Warning("GetUnlockInfo",
                          format("UpgradeData Sheet / ID : {0}, level:{1}가 등록되어있지 않습니다", objectId, level));
    }
    return info;
}

const IUnlockInfo* WorldSequencer::GetUnlockInfoByGroupID(std::int32_t groupId) const
{
    if (!_sequenceDic) {
        printer().Error("GetUnlockInfoByGroupID", format("{0}/ 초기화 되지 않았습니다", kClassName));
        return nullptr;
    }
    const PlatformInfo* info = Find(groupId);
    if (info == nullptr) {
        printer().Error("GetUnlockInfoByGroupID", format("_sequenceDic: {0}가 등록되어있지 않습니다", groupId));
    }
    return info;
}

OnboardInfo WorldSequencer::GetOnboardInfo(std::int32_t objectId) const
{
    return OnboardInfo::From(ObjectGuideData::GetData(UpgradeData::GetGroupID(objectId)));
}

OnboardInfo WorldSequencer::GetOnboardInfo(std::int32_t objectId, std::int32_t level) const
{
    return OnboardInfo::From(ObjectGuideData::GetData(UpgradeData::GetGroupID(objectId, level)));
}

std::vector<std::int32_t> WorldSequencer::Complete(std::int32_t groupId)
{
    // A platform restored after a sheet change can name a group the stage no
    // longer has (-1 when its object lost the level): nothing to record.
    const PlatformInfo* info = Find(groupId);
    if (info == nullptr) {
        printer().Error("Complete", format("_sequenceDic: {0}가 등록되어있지 않습니다", groupId));
        return {};
    }
    // History, last id and last index change together, and only after the lookup succeeded, so an
    // unknown group leaves all three as they were.
    _completeSequenceIds.push_back(groupId);
    _lastCompleteSequenceId = groupId;
    _lastCompleteSequenceIndex = info->SequenceIdx();
    return info->LookatViewIds();
}

bool WorldSequencer::LoadLastCompleteSequenceIdex(std::int32_t index)
{
    // The index can't move backwards here: with 5 stored, 4 is refused, while 5 and 9 are
    // accepted.
    if (index < _lastCompleteSequenceIndex) {
        return false;
    }
    _lastCompleteSequenceIndex = index;
    return true;
}

bool WorldSequencer::CheckVailedNextPlatform(std::int32_t objectId, std::int32_t level) const
{
    return UpgradeData::GetGroupID(objectId, level) != -1;
}

float WorldSequencer::GetWorldCompleteProgress() const
{
    // The zero test keeps an empty stage from dividing by zero. With 3 completions recorded and 12
    // groups the result is 0.25.
    const std::size_t groups = _sequenceDic ? _sequenceDic->size() : 0u;
    if (groups == 0) {
        return 0.0f;
    }
    return static_cast<float>(_completeSequenceIds.size()) / static_cast<float>(groups);
}

std::int32_t WorldSequencer::GetWorldCompleteCount() const
{
    return static_cast<std::int32_t>(_completeSequenceIds.size());
}

}  // namespace Zuzeze
