/*
 * Keeps a list of key and value overrides, stores it as one preference text, and writes it over
 * the remote-configuration rows. Init has to run first: it marks the manager as created, reads the
 * stored text through ParseStore and copies the values into the rows. The later changes go through
 * RequireInstance, alter the list in memory and write the whole list out with Save, without
 * touching a row. GetOverride therefore answers from the list and GetValue from the table, and the
 * two may differ until Init runs again.
 */
#include "data/RemoteConfigOverrideManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "app/BuildSetting.h"
#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "engine/compat/JsonRead.h"
#include "framework/util/CallJournal.h"

namespace Kavendro::Statics {

namespace {

// The flag is separate from the list because an empty list is a normal state of a created manager.
struct State {
    bool created = false;
    RemoteConfigOverrideManager::LocalStorage store;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

/// The stored pairs in their stored order; throws on a damaged store.
std::vector<RemoteConfigOverrideManager::LocalStorage::Pair> ParseStore(const std::string& text)
{
    // A parse failure comes back as a missing tree with an error text. It is turned into an
    // exception so that Init handles it in the same catch as a missing "keys" or a value of the
    // wrong type.
    engine::compat::JsonRead<nlohmann::json> read = engine::compat::read_json_as<nlohmann::json>(text);
    if (!read.tree) {
        throw std::runtime_error(read.error);
    }
    const nlohmann::json& j = *read.tree;
    const auto& keys = j.at("keys");
    const auto& values = j.at("values");
    // The arrays are matched by index, so unequal lengths would leave a key without a value.
    if (!keys.is_array() || !values.is_array() || keys.size() != values.size()) {
        throw std::runtime_error("keys and values differ in length");
    }
    std::vector<RemoteConfigOverrideManager::LocalStorage::Pair> out;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        std::string key = keys[i].get<std::string>();
        // A repeated key rejects the whole store. SetValue and GetValue stop at the first match,
        // so a second pair with the same key would never be reached by them.
        if (!seen.insert(key).second) {
            throw std::runtime_error("An item with the same key has already been added. Key: " + key);
        }
        std::optional<std::string> value;
        // Keys ["REVIEW_LV","AB_TEST"] with values ["5",null] give REVIEW_LV with "5" and AB_TEST
        // with nothing. A bare number such as 5 makes get throw, and the whole store is refused.
        if (!values[i].is_null()) {
            value = values[i].get<std::string>();
        }
        out.emplace_back(std::move(key), std::move(value));
    }
    return out;
}

bool Save()
{
    engine::prefs().set_string(RemoteConfigOverrideManager::KEY_LOCAL_STORAGE,
                               RemoteConfigOverrideManager::ToStoredText(state().store));
    // set_string alone does not report whether the text was written out; the result of save is
    // what the callers return.
    if (!engine::prefs().save()) {
        engine::log(engine::LogType::Error,
                    "Failed to save localStorage to file: the preferences could not be written");
        return false;
    }
    return true;
}

bool RequireInstance()
{
    if (!state().created) {
        engine::log(engine::LogType::Warning, RemoteConfigOverrideManager::ONLY_DEV);
        return false;
    }
    return true;
}

}  // namespace

void RemoteConfigOverrideManager::LocalStorage::SetValue(const std::string& key, std::optional<std::string> value)
{
    // Replacing in place keeps the key's position and keeps keys unique, which ParseStore insists
    // on when the text is read back.
    for (auto& [k, v] : _pairs) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    _pairs.emplace_back(key, std::move(value));
}

void RemoteConfigOverrideManager::LocalStorage::RemoveValue(const std::string& key)
{
    std::erase_if(_pairs, [&](const auto& pair) { return pair.first == key; });
}

std::optional<std::string> RemoteConfigOverrideManager::LocalStorage::GetValue(std::string_view key) const
{
    for (const auto& [k, v] : _pairs) {
        if (k == key) {
            return v;
        }
    }
    // A key stored with nothing gives the same answer as a key that is not stored; only Pairs
    // tells them apart.
    return std::nullopt;
}

std::string RemoteConfigOverrideManager::ToStoredText(const LocalStorage& storage)
{
    nlohmann::ordered_json j;
    j["keys"] = nlohmann::ordered_json::array();
    j["values"] = nlohmann::ordered_json::array();
    for (const auto& [key, value] : storage.Pairs()) {
        j["keys"].push_back(key);
        if (value) {
            j["values"].push_back(*value);
        } else {
            // The null holds the place in the array. Skipping it would make the lengths differ,
            // and ParseStore would refuse the text at the next Init.
            j["values"].push_back(nullptr);
        }
    }
    // A key typed in on the device may hold any bytes; the stored text stays
    // valid JSON whatever they are.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void RemoteConfigOverrideManager::Init()
{
    Util::CallJournal::Record("RemoteConfigOverrideManager.Init");
    // In other builds created is never set, so the operations guarded by RequireInstance return
    // false or nothing.
    if constexpr (!BuildTools::BuildSetting::IS_DEV()) {
        engine::log(engine::LogType::Warning, ONLY_DEV);
        return;
    } else {
        if (!DataBase::Initialized()) {
            engine::log(engine::LogType::Error, "Database initialization is required before using this feature.");
            return;
        }
        State& s = state();
        // Set before the stored text is read, so a damaged store still leaves a working manager
        // with an empty list.
        s.created = true;
        // Drops pairs left by an earlier Init in the same runtime; the early returns below then
        // end with an empty list.
        s.store.Clear();
        const std::string text = engine::prefs().get_string(KEY_LOCAL_STORAGE, "");
        if (text.empty()) {
            return;
        }
        try {
            // ParseStore builds the full list before it is assigned, so a failure halfway leaves
            // no partial set of overrides.
            s.store = LocalStorage(ParseStore(text));
        } catch (const std::exception& e) {
            engine::log(engine::LogType::Error, std::string("Failed to load localStorage from file: ") + e.what());
            return;
        }
        for (const auto& [key, value] : s.store.Pairs()) {
            RemoteConfig* row = DataBase::Get<RemoteConfig>(key);
            // The pair is skipped but stays in the list, so the next Save writes it out again.
            if (row == nullptr) {
                engine::log(engine::LogType::Warning, "Not Found RemoteConfig : " + key);
                continue;
            }
            engine::log(engine::LogType::Log, "Update Remote " + key + " : " + value.value_or(""));
            // For a pair with nothing, the log line above shows empty text although the row keeps
            // its value.
            if (value) {
                row->value = *value;
            }
        }
    }
}

bool RemoteConfigOverrideManager::HasInstance() { return state().created; }

bool RemoteConfigOverrideManager::ApplyOverride(const std::string& key, const std::string& value)
{
    if (!RequireInstance()) {
        return false;
    }
    // With a row at "3", applying "5" makes GetOverride return "5" while GetValue still returns
    // "3". If Save fails the pair stays in memory, and the next successful Save writes it too.
    state().store.SetValue(key, value);
    return Save();
}

bool RemoteConfigOverrideManager::RevertOverride(const std::string& key)
{
    if (!RequireInstance()) {
        return false;
    }
    // The row keeps a value that Init already wrote into it. Removing a key that is not stored
    // still saves.
    state().store.RemoveValue(key);
    return Save();
}

bool RemoteConfigOverrideManager::ClearAll()
{
    if (!RequireInstance()) {
        return false;
    }
    // The saved text then holds two empty arrays, which ParseStore reads back as no pairs.
    state().store.Clear();
    return Save();
}

std::optional<std::string> RemoteConfigOverrideManager::GetOverride(std::string_view key)
{
    if (!RequireInstance()) {
        return std::nullopt;
    }
    return state().store.GetValue(key);
}

std::optional<std::string> RemoteConfigOverrideManager::GetValue(const std::string& key)
{
    if (!RequireInstance()) {
        return std::nullopt;
    }
    // Reads the table and not the list, so the answer includes fetched values and the overrides
    // that Init applied.
    const RemoteConfig* row = DataBase::Get<RemoteConfig>(key);
    if (row == nullptr) {
        engine::log(engine::LogType::Warning, "Not Found RemoteConfig : " + key);
        return std::nullopt;
    }
    return row->value;
}

}  // namespace Kavendro::Statics
