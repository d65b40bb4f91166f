/*
 * Holds the save records in one per-runtime list and runs saves and loads over it. The first
 * accepted registration creates the list; before that, GetData, SaveAll and LoadAll only warn.
 * ResetData empties the list but keeps it, so SaveAll then returns true with nothing to write,
 * whereas before the first registration it returns false. Exceptions are caught inside the loops,
 * record by record, which is what lets the remaining records go on.
 */
#include "data/save/SaveDataManager.h"

#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"

#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace Zuzeze::Data {

namespace {

struct Entry {
    std::type_index type;
    std::unique_ptr<SaveDataBase> record;
};

struct State {
    /// Absent until the first registration.
    std::optional<std::vector<Entry>> registry;
};

State& state()
{
    static engine::PerRuntime<State> scoped;
    return scoped.get();
}

void warn(std::string text)
{
    engine::log(engine::LogType::Warning, std::move(text));
}

std::string what_of(const std::exception_ptr& error)
{
    try {
        // An exception_ptr cannot be read directly, so it is thrown again here to reach its text.
        // A thrown value not derived from std::exception has no what() to ask.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

bool SaveDataManager::TryRegistData(std::unique_ptr<SaveDataBase> data)
{
    if (data == nullptr) {
        warn("[SaveDataManager - OnTryRegistData] Data is null !");
        return false;
    }
    State& s = state();
    if (!s.registry.has_value()) {
        s.registry.emplace();
    }
    const SaveDataBase& record = *data;
    // Taken through a reference to a class with virtual functions, so the key is the record's
    // run-time type and two different derived records do not collide.
    const std::type_index type(typeid(record));
    for (const Entry& entry : *s.registry) {
        if (entry.type == type) {
            warn(engine::compat::format("[SaveDataManager - OnTryRegistData] {0} is already contains !",
                                        SaveDataBase::DottedName(typeid(record))));
            return false;
        }
    }
    // The list may move its entries as it grows, but each record stays at its own address, so a
    // pointer from GetData holds until the record is destroyed.
    s.registry->push_back(Entry{type, std::move(data)});
    return true;
}

SaveDataBase* SaveDataManager::GetData(const std::type_info& type)
{
    State& s = state();
    if (!s.registry.has_value()) {
        warn("[SaveDataManager - OnGetData] Invalid access !");
        return nullptr;
    }
    for (const Entry& entry : *s.registry) {
        if (entry.type == std::type_index(type)) {
            return entry.record.get();
        }
    }
    warn(engine::compat::format("[SaveDataManager - OnGetData] {0} is not contained !",
                                SaveDataBase::DottedName(type)));
    return nullptr;
}

bool SaveDataManager::SaveAll()
{
    State& s = state();
    if (!s.registry.has_value()) {
        warn("[SaveDataManager - OnSave] Invalid access !");
        return false;
    }
    bool all = true;
    for (const Entry& entry : *s.registry) {
        try {
            // Save stands on the left so that it runs even after an earlier failure; with the
            // operands swapped, the first false would skip the saves that follow. Results true,
            // false, true give false with three saves run.
            all = entry.record->Save() && all;
        } catch (...) {
            all = false;
            engine::log(engine::LogType::Error,
                        "[Kavendro.SaveDataManager.SaveAll] " + entry.record->TypeName() +
                            " was not saved: " + what_of(std::current_exception()));
        }
    }
    return all;
}

void SaveDataManager::LoadAll()
{
    State& s = state();
    if (!s.registry.has_value()) {
        warn("[SaveDataManager - OnLoad] Invalid access !");
        return;
    }
    for (const Entry& entry : *s.registry) {
        try {
            // A false result needs no handling here, since SaveDataBase::Load has then logged the
            // damage and called OnLoad with null itself.
            entry.record->Load();
        } catch (...) {
            engine::log(engine::LogType::Error,
                        "[Kavendro.SaveDataManager.LoadAll] " + entry.record->TypeName() +
                            " could not be loaded and starts empty: " + what_of(std::current_exception()));
            try {
                // The exception may have come before OnLoad ran, so the record gets its
                // missing-file call here. SaveData_World, for one, creates its building save in
                // that call if it has none yet.
                entry.record->OnLoad(nullptr);
            } catch (...) {
                // The one line above already reports this record.
            }
        }
    }
}

void SaveDataManager::ResetData()
{
    State& s = state();
    if (s.registry.has_value()) {
        // Destroys the records, so pointers obtained from GetData must not be used after this.
        s.registry->clear();
    }
}

}  // namespace Zuzeze::Data
