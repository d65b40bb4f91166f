/*
 * Turns sheet JSON into rows and files them by row type under id, key or both. The templates in
 * the header supply a factory and a decoder for the concrete type, and ParseRows does the shared
 * work through the base class. The tables and the list that keeps rows alive share one state
 * object per runtime, which also holds the fetched configuration values.
 */
#include "data/DataBase.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/JsonRead.h"
#include "engine/compat/Record.h"

namespace Kavendro::Statics {

namespace {

struct State {
    bool initialized = false;
    std::map<std::type_index, DataBase::IdTable> object_set_by_id;
    std::map<std::type_index, DataBase::KeyTable> object_set_by_key;
    engine::compat::OrderedMap<std::string, std::string> remote_config_cache;
    // Every row ever parsed. Row hooks keep pointers to their rows in side
    // lists, and a row replaced in its table by a later one with the same id
    // or key must stay readable there for the whole run.
    std::vector<std::shared_ptr<Data>> rows;
};

// The tables live as long as the runtime that loaded them.
State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

bool DataBase::Initialized() { return state().initialized; }
void DataBase::SetInitialized() { state().initialized = true; }

DataBase::IdTable* DataBase::IdTableOf(std::type_index type)
{
    auto& tables = state().object_set_by_id;
    // A lookup uses find instead of operator[], so asking for a type that was never parsed does
    // not create an empty table for it.
    const auto it = tables.find(type);
    return it == tables.end() ? nullptr : &it->second;
}

DataBase::KeyTable* DataBase::KeyTableOf(std::type_index type)
{
    auto& tables = state().object_set_by_key;
    const auto it = tables.find(type);
    return it == tables.end() ? nullptr : &it->second;
}

std::string DataBase::SimpleName(const std::string& qualified)
{
    // For "A::B::Row" the last separator is at 4, so the text from 6 on, "Row", is returned. A
    // name without a separator comes back whole.
    const std::size_t pos = qualified.rfind("::");
    return pos == std::string::npos ? qualified : qualified.substr(pos + 2);
}

void DataBase::ParseRows(std::type_index type, const std::string& typeName, std::string_view jsonString,
                         const RowFactory& make, const RowDecoder& decode)
{
    if (jsonString.empty()) {
        return;
    }
    const engine::compat::JsonRead<engine::compat::Json> read =
        engine::compat::read_json_as<engine::compat::Json>(jsonString);
    if (!read.tree.has_value()) {
        engine::log(engine::LogType::Error, "Static - " + typeName + " is refused: " + read.error);
    }
    const std::optional<engine::compat::Json>& json = read.tree;
    if (!json.has_value() || !json->is_array() || json->size() < 2) {
        engine::log(engine::LogType::Error, "Static - " + typeName + "이 비어있습니다.");
        return;
    }
    const engine::compat::Json& header = (*json)[0];
    // Only the header decides which indexes exist. If it lacks "id", the rows get no id table even
    // when they carry ids themselves.
    const bool hasId = header.is_object() && header.contains("id");
    const bool hasKey = header.is_object() && header.contains("key");

    State& s = state();
    // These pointers stay valid through the loop even if a row hook parses another sheet, since
    // std::map does not move its entries when others are added.
    IdTable* ids = hasId ? &s.object_set_by_id[type] : nullptr;
    KeyTable* keys = hasKey ? &s.object_set_by_key[type] : nullptr;

    for (std::size_t i = 1; i < json->size(); ++i) {
        const engine::compat::Json& element = (*json)[i];
        if (!element.is_object()) {
            continue;
        }
        std::shared_ptr<Data> row = make();
        // The row is kept here before any index check, so one without a usable id or key still
        // lives on for pointers its hook may store.
        s.rows.push_back(row);
        if (ids != nullptr) {
            const auto it = element.find("id");
            const std::int32_t id =
                it == element.end() ? 0 : Util::StringExtensions::DecodeInt32(Util::StringExtensions::MemberText(*it));
            // Ids below 1, and a missing id that counts as 0, stay out of the id table. The row
            // can still be found by key.
            if (id >= 1) {
                ids->insert_or_assign(id, row);
            }
        }
        if (keys != nullptr) {
            const auto it = element.find("key");
            const std::string key = it == element.end() ? std::string() : Util::StringExtensions::MemberText(*it);
            if (!key.empty()) {
                keys->insert_or_assign(key, row);
            }
        }
        // Decoding fills the row through the pointer the tables already share, so the hook that
        // follows sees complete fields and can look its own row up.
        decode(element, *row);
        row->ParseJson();
    }
}

void DataBase::AddRemoteConfig(std::string_view key, std::optional<std::string_view> value)
{
    if (key.empty()) {
        return;
    }
    state().remote_config_cache.insert_or_assign(std::string(key), std::string(value.value_or(std::string_view())));
}

bool DataBase::ContainsRemoteConfigKey(std::string_view key)
{
    return state().remote_config_cache.contains(std::string(key));
}

std::optional<std::string> DataBase::GetRemoteConfigValue(std::string_view key)
{
    const std::string* value = state().remote_config_cache.get(std::string(key));
    // A stored "" comes back as an engaged empty string, which keeps it distinct from a key that
    // was not added.
    return value == nullptr ? std::nullopt : std::optional<std::string>(*value);
}

}  // namespace Kavendro::Statics
