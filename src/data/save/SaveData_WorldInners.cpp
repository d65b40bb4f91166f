/*
 * Saves a map of inner entries, keyed by whole-number id, in the current stage's file with a
 * format version beside it. A load that has a node first looks for a legacy file; text found there
 * is used in place of the node, and the result is saved under this record's name before the legacy
 * file is emptied. What is read is merged into a map that already exists. The map itself is
 * created on demand by a load with a node, a save or AddWorldInnerData, and GetInnerData gives
 * null until then.
 */
#include "data/save/SaveData_WorldInners.h"

#include "app/FileSaveUtil.h"
#include "app/VersionData.h"
#include "data/save/SaveNode.h"
#include "data/save/SaveTextReader.h"
#include "data/save/UserData.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/compat/Integers.h"
#include "framework/CollectionExtensions.h"

#include <climits>
#include <utility>

namespace Zuzeze::Data {

namespace {

using Json = engine::compat::Json;
using Kavendro::Core::FileSaveUtil;
using Kavendro::Core::VersionData;
using Kavendro::Util::CollectionExtensions;

// The limits passed on keep the value inside int, so the cast loses nothing. Text such as "abc"
// gives nullopt, and the caller decides what that means: ReadNode skips the entry, while
// WorldInnerData::Load uses 0.
std::optional<int> whole_number(std::string_view text)
{
    if (const auto value = CollectionExtensions::TryInteger(text, INT_MIN, INT_MAX)) {
        return static_cast<int>(*value);
    }
    return std::nullopt;
}

}  // namespace

// --- WorldInnerData ---------------------------------------------------------------

SaveData_WorldInners::WorldInnerData::WorldInnerData(int currencyAmount, Prisoners prisoners, int eventType,
                                                     int tpaperCount, int poopCount)
    : _currencyAmount(currencyAmount),
      _dicPrisoners(std::move(prisoners)),
      _evnetType(eventType),
      _tpaperCount(tpaperCount),
      _poop_count(poopCount)
{
}

Json SaveData_WorldInners::WorldInnerData::Save() const
{
    Json object = Json::object();
    object[KEY_CURRENCYAMOUNT] = _currencyAmount;
    Json prisoners = Json::object();
    for (const auto& [condition, count] : _dicPrisoners) {
        // Negative counts are left out but zero is written: counts 3, -1 and 0 for conditions 1, 2
        // and 4 store only conditions 1 and 4.
        if (count >= 0) {
            // JSON member names are text, so the condition number is converted here and turned
            // back by whole_number in Load.
            prisoners[engine::compat::to_text(engine::compat::Arg(condition))] = count;
        }
    }
    object[KEY_PRISONERS] = std::move(prisoners);
    object[KEY_EVENT_TYPE] = _evnetType;
    object[KEY_TPAPER_COUNT] = _tpaperCount;
    object[KEY_POOP_COUNT] = _poop_count;
    return object;
}

void SaveData_WorldInners::WorldInnerData::Load(const Json* node)
{
    // Returning here leaves the entry as it was; a newly created one keeps its starting values.
    if (!SaveNode::IsObject(node)) {
        return;
    }
    _currencyAmount = SaveNode::Int(node, KEY_CURRENCYAMOUNT);
    _evnetType = SaveNode::Int(node, KEY_EVENT_TYPE);
    _poop_count = SaveNode::Int(node, KEY_POOP_COUNT);
    const std::string tpaper = SaveNode::Text(node, KEY_TPAPER_COUNT);
    // The text is checked first to keep an empty value apart from a stored 0: empty gives
    // NO_TPAPER_COUNT, while 0 stays a real count.
    _tpaperCount = tpaper.empty() ? NO_TPAPER_COUNT : SaveNode::Int(node, KEY_TPAPER_COUNT);
    const Json* prisoners = SaveNode::Find(node, KEY_PRISONERS);
    if (SaveNode::IsObject(prisoners)) {
        // The map is not cleared first, so loading into an entry already in use updates the
        // conditions the node names and keeps the others.
        for (const auto& [name, value] : prisoners->items()) {
            // A name that is not a whole number is filed under condition 0. If several names end
            // up there, the last one read sets the count.
            const int condition = whole_number(name).value_or(0);
            _dicPrisoners.insert_or_assign(condition, whole_number(SaveNode::Text(&value)).value_or(0));
        }
    }
}

// --- SaveData_WorldInners --------------------------------------------------------

std::string SaveData_WorldInners::FileName() const
{
    return FILE_PREFIX + engine::compat::to_text(engine::compat::Arg(UserData::Stage()));
}

void SaveData_WorldInners::OnSave(Json& object)
{
    if (!_dicInnerData.has_value()) {
        // A save before any load or add writes an empty object instead of failing, and from then
        // on GetInnerData no longer returns null.
        _dicInnerData.emplace();
    }
    Json inner = Json::object();
    for (const auto& [id, entry] : *_dicInnerData) {
        inner[engine::compat::to_text(engine::compat::Arg(id))] = entry.Save();
    }
    object[KEY_WORLDINNER] = std::move(inner);
    // The number written is the current one from VersionData; _version only holds what the last
    // read found.
    object[std::string(VersionData::KEY_VERSION)] = VersionData::TryGetCurrentVersion();
}

void SaveData_WorldInners::OnLoad(const Json* node)
{
    LoadNode(node);
}

void SaveData_WorldInners::LoadNode(const Json* node)
{
    // Ends before the map is created, so after a missing or damaged file GetInnerData still gives
    // null until a save or an add creates it.
    if (node == nullptr) {
        return;
    }
    if (!_dicInnerData.has_value()) {
        _dicInnerData.emplace();
    }
    // Built from FileName, so the legacy name follows the current stage as well.
    const std::string legacyName = LEGACY_PREFIX + FileName();
    const std::string legacy = FileSaveUtil::Load(legacyName, false, false);
    // Emptying the legacy file is what marks its migration as done, so an empty text means the
    // record's own node is the one to read.
    if (legacy.empty()) {
        ReadNode(node);
        return;
    }
    const SaveTextReader::Result parsed = SaveTextReader::Parse(legacy);
    if (parsed.Rejected()) {
        engine::log(engine::LogType::Error, "[Kavendro.SaveData_WorldInners.OnLoad] " + legacyName +
                                                " is damaged (" + parsed.error + ") and was dropped");
    }
    // The legacy file is read once here, never again from inside: a file
    // that cannot be emptied must not make the load run without end.
    if (parsed.tree.has_value()) {
        ReadNode(&*parsed.tree);
    }
    engine::log(engine::LogType::Warning, engine::compat::format("{0}loadFinish :{1}\n", TypeName(), FileName()));
    // The migrated entries reach this record's file before the legacy file
    // is emptied, so a process killed in between loses nothing.
    if (!Save()) {
        engine::log(engine::LogType::Error, "[Kavendro.SaveData_WorldInners.OnLoad] the migrated record could not be "
                                            "saved; " + legacyName + " is kept and read again at the next start");
        // The migrated entries are only in memory at this point, so the legacy text has to stay
        // for another attempt.
        return;
    }
    if (!FileSaveUtil::Save(legacyName, "", false, false)) {
        engine::log(engine::LogType::Error, "[Kavendro.SaveData_WorldInners.OnLoad] " + legacyName +
                                                " could not be emptied; it is migrated again at the next start");
    }
}

void SaveData_WorldInners::ReadNode(const Json* node)
{
    const Json* inner = SaveNode::Member(node, KEY_WORLDINNER);
    if (SaveNode::IsObject(inner)) {
        for (const auto& [name, value] : inner->items()) {
            const std::optional<int> id = whole_number(name);
            if (!id.has_value()) {
                // One unreadable id costs that entry only; the loop goes on with the rest.
                engine::log(engine::LogType::Warning, "Invalid Key value, Check your Key Value. Key : " + name);
                continue;
            }
            // A known id is loaded in place instead of being replaced, which is why prisoner
            // conditions absent from the node survive.
            if (WorldInnerData* entry = _dicInnerData->get(*id)) {
                entry->Load(&value);
            } else {
                WorldInnerData created;
                created.Load(&value);
                _dicInnerData->insert_or_assign(*id, std::move(created));
            }
        }
    }
    // Stands outside the check above, so a node without inner entries still sets the version.
    _version = SaveNode::Int(SaveNode::Member(node, VersionData::KEY_VERSION));
}

// A lookup can change the record: once the map exists, an unknown id is logged and gets a default
// entry, which the next save writes out.
SaveData_WorldInners::WorldInnerData* SaveData_WorldInners::GetInnerData(int id)
{
    if (!_dicInnerData.has_value()) {
        return nullptr;
    }
    if (WorldInnerData* entry = _dicInnerData->get(id)) {
        return entry;
    }
    engine::log(engine::LogType::Warning, engine::compat::format("{0}GetData :{1}\n", TypeName(), FileName()));
    // The call returns the position of the stored entry first, so the address is that of the entry
    // in the map and not of the temporary.
    return &_dicInnerData->insert_or_assign(id, WorldInnerData()).first->second;
}

// Replaces the whole entry of this id with a fresh count of prisoners by condition. Three
// prisoners with current conditions 3, 0 and 3, the second with initial condition 5, give 3 twice
// and 5 once.
void SaveData_WorldInners::AddWorldInnerData(int id, int currencyAmount,
                                             std::span<const IPrisonerConditions* const> prisoners, int eventType,
                                             int tpaperCount, int poopCount)
{
    WorldInnerData::Prisoners counts;
    for (const IPrisonerConditions* prisoner : prisoners) {
        if (prisoner == nullptr) {
            continue;
        }
        const int current = prisoner->CurrentCondition();
        // Condition 0 means none, so the initial condition stands in for it; a prisoner with 0 in
        // both is counted under 0.
        const int condition = current != 0 ? current : prisoner->InitCondition();
        int& count = counts[condition];
        count = engine::compat::wrap_add_i32(count, 1);
    }
    if (!_dicInnerData.has_value()) {
        _dicInnerData.emplace();
    }
    // The counts are moved into the new entry, so they must be complete by now and are not used
    // afterwards.
    _dicInnerData->insert_or_assign(id, WorldInnerData(currencyAmount, std::move(counts), eventType, tpaperCount,
                                                       poopCount));
}

}  // namespace Zuzeze::Data
