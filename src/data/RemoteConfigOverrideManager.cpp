#include "data/RemoteConfigOverrideManager.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "app/BuildSetting.h"
#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"

namespace Kavendro::Statics {

namespace {

struct State {
    bool created = false;
    std::vector<std::pair<std::string, std::string>> store;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

/// The stored pairs in their stored order; throws on a damaged store.
std::vector<std::pair<std::string, std::string>> ParseStore(const std::string& text)
{
    const nlohmann::json j = nlohmann::json::parse(text);
    const auto& keys = j.at("keys");
    const auto& values = j.at("values");
    if (!keys.is_array() || !values.is_array() || keys.size() != values.size()) {
        throw std::runtime_error("keys and values differ in length");
    }
    std::vector<std::pair<std::string, std::string>> out;
    std::map<std::string, bool> seen;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        std::string key = keys[i].get<std::string>();
        if (seen[key]) {
            throw std::runtime_error("An item with the same key has already been added. Key: " + key);
        }
        seen[key] = true;
        out.emplace_back(std::move(key), values[i].is_null() ? std::string() : values[i].get<std::string>());
    }
    return out;
}

}  // namespace

void RemoteConfigOverrideManager::Init()
{
    Util::CallJournal::Record("RemoteConfigOverrideManager.Init");
    if constexpr (!BuildTools::BuildSetting::IS_DEV()) {
        engine::log(engine::LogType::Warning, ONLY_DEV);
        return;
    } else {
        if (!DataBase::Initialized()) {
            engine::log(engine::LogType::Error, "Database initialization is required before using this feature.");
            return;
        }
        State& s = state();
        s.created = true;
        const std::string text = engine::prefs().get_string(KEY_LOCAL_STORAGE, "");
        if (text.empty()) {
            return;
        }
        try {
            s.store = ParseStore(text);
        } catch (const std::exception& e) {
            engine::log(engine::LogType::Error, std::string("Failed to load localStorage from file: ") + e.what());
            return;
        }
        for (const auto& [key, value] : s.store) {
            RemoteConfig* row = DataBase::Get<RemoteConfig>(key);
            if (row == nullptr) {
                engine::log(engine::LogType::Warning, "Not Found RemoteConfig : " + key);
                continue;
            }
            engine::log(engine::LogType::Log, "Update Remote " + key + " : " + value);
            row->value = value;
        }
    }
}

bool RemoteConfigOverrideManager::HasInstance() { return state().created; }

std::optional<std::string> RemoteConfigOverrideManager::GetOverride(std::string_view key)
{
    if (!state().created) {
        engine::log(engine::LogType::Warning, ONLY_DEV);
        return std::nullopt;
    }
    for (const auto& [k, v] : state().store) {
        if (k == key) {
            return v;
        }
    }
    return std::nullopt;
}

}  // namespace Kavendro::Statics
