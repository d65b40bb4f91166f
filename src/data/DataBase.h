#pragma once
// Every loaded sheet as typed tables of rows, looked up by row type and id or
// key, plus the side table of fetched remote-configuration values whose keys
// the remote-configuration sheet lacks. Tables keep their entries in the
// order their id or key was first added; replacing a row keeps its place.
// Every parsed row lives as long as the runtime, a replaced one included, so
// pointers that row hooks keep in their side lists stay valid.
// Lookups never log and never fail. Main thread only; the state belongs to
// the current runtime and starts empty with a new one.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "data/Data.h"
#include "engine/compat/OrderedMap.h"
#include "engine/compat/Record.h"
#include "engine/system/TypeName.h"
#include "framework/StringExtensions.h"

namespace Kavendro::Statics {

class DataBase {
public:
    enum class TYPE_BY { ID = 0, KEY = 1 };

    using IdTable = engine::compat::OrderedMap<std::int32_t, std::shared_ptr<Data>>;
    using KeyTable = engine::compat::OrderedMap<std::string, std::shared_ptr<Data>>;

    [[nodiscard]] static bool Initialized();
    /// Nothing resets the flag.
    static void SetInitialized();

    /// Parses one sheet into T's tables: element 0 is the header (its members
    /// "id" and "key" choose the indexes), the others are rows decoded by
    /// field name. A text that is not an array of at least two elements logs
    /// an error and leaves T's tables alone; parsing again adds to them.
    template <class T>
    static void Parse(std::string_view jsonString);

    template <class T>
    [[nodiscard]] static T* Get(std::int32_t id);
    template <class T>
    [[nodiscard]] static T* Get(std::string_view key);
    template <class T>
    [[nodiscard]] static bool ContainsKey(std::string_view key);
    template <class T>
    [[nodiscard]] static int GetCount();
    template <class T>
    [[nodiscard]] static std::vector<std::int32_t> GetIds();
    template <class T>
    [[nodiscard]] static std::vector<std::string> GetKeys();
    /// Rows of the id or key table; empty for a missing table or another value.
    template <class T>
    [[nodiscard]] static std::vector<T*> GetValues(TYPE_BY type);
    template <class T>
    [[nodiscard]] static std::vector<T*> GetValuesToList(TYPE_BY type)
    {
        return GetValues<T>(type);
    }

    /// An empty key is ignored; an absent value is stored as "".
    static void AddRemoteConfig(std::string_view key, std::optional<std::string_view> value);
    [[nodiscard]] static bool ContainsRemoteConfigKey(std::string_view key);
    [[nodiscard]] static std::optional<std::string> GetRemoteConfigValue(std::string_view key);

    DataBase() = delete;

private:
    using RowFactory = std::function<std::shared_ptr<Data>()>;
    using RowDecoder = std::function<void(const engine::compat::Json& element, Data& row)>;

    [[nodiscard]] static IdTable* IdTableOf(std::type_index type);
    [[nodiscard]] static KeyTable* KeyTableOf(std::type_index type);
    static void ParseRows(std::type_index type, const std::string& typeName, std::string_view jsonString,
                          const RowFactory& make, const RowDecoder& decode);
    [[nodiscard]] static std::string SimpleName(const std::string& qualified);
};

template <class T>
void DataBase::Parse(std::string_view jsonString)
{
    static_assert(std::is_base_of_v<Data, T> && engine::compat::Record<T>, "sheet rows derive from Data and list their fields");
    ParseRows(
        std::type_index(typeid(T)), SimpleName(engine::type_name<T>()), jsonString,
        [] { return std::make_shared<T>(); },
        [](const engine::compat::Json& element, Data& row) {
            Util::StringExtensions::DecodeTo(element, static_cast<T&>(row));
        });
}

template <class T>
T* DataBase::Get(std::int32_t id)
{
    IdTable* table = IdTableOf(std::type_index(typeid(T)));
    if (table == nullptr) {
        return nullptr;
    }
    const std::shared_ptr<Data>* row = table->get(id);
    return row == nullptr ? nullptr : static_cast<T*>(row->get());
}

template <class T>
T* DataBase::Get(std::string_view key)
{
    KeyTable* table = KeyTableOf(std::type_index(typeid(T)));
    if (table == nullptr || key.empty()) {
        return nullptr;
    }
    const std::shared_ptr<Data>* row = table->get(std::string(key));
    return row == nullptr ? nullptr : static_cast<T*>(row->get());
}

template <class T>
bool DataBase::ContainsKey(std::string_view key)
{
    KeyTable* table = KeyTableOf(std::type_index(typeid(T)));
    return table != nullptr && table->contains(std::string(key));
}

template <class T>
int DataBase::GetCount()
{
    IdTable* table = IdTableOf(std::type_index(typeid(T)));
    return table == nullptr ? 0 : static_cast<int>(table->size());
}

template <class T>
std::vector<std::int32_t> DataBase::GetIds()
{
    std::vector<std::int32_t> ids;
    if (IdTable* table = IdTableOf(std::type_index(typeid(T)))) {
        ids.reserve(table->size());
        for (const auto& entry : *table) {
            ids.push_back(entry.first);
        }
    }
    return ids;
}

template <class T>
std::vector<std::string> DataBase::GetKeys()
{
    std::vector<std::string> keys;
    if (KeyTable* table = KeyTableOf(std::type_index(typeid(T)))) {
        keys.reserve(table->size());
        for (const auto& entry : *table) {
            keys.push_back(entry.first);
        }
    }
    return keys;
}

template <class T>
std::vector<T*> DataBase::GetValues(TYPE_BY type)
{
    std::vector<T*> rows;
    const auto collect = [&rows](const auto* table) {
        if (table == nullptr) {
            return;
        }
        rows.reserve(table->size());
        for (const auto& entry : *table) {
            rows.push_back(static_cast<T*>(entry.second.get()));
        }
    };
    if (type == TYPE_BY::ID) {
        collect(IdTableOf(std::type_index(typeid(T))));
    } else if (type == TYPE_BY::KEY) {
        collect(KeyTableOf(std::type_index(typeid(T))));
    }
    return rows;
}

}  // namespace Kavendro::Statics
