/*
 * Connects the sheet tables to the app layer through callbacks, so that the app can load sheets
 * and read or merge remote configuration by key. The configuration callbacks look in the tables at
 * each call, so their results depend on what has been loaded by then.
 */
#include "data/DataAppHooks.h"

#include <memory>

#include "app/AppHooks.h"
#include "data/DataBase.h"
#include "data/Helper.h"
#include "data/Parser.h"
#include "data/RemoteConfig.h"

namespace Kavendro::Statics {

void DataAppHooks::Register()
{
    Core::AppHooks& hooks = Core::AppHooks::Current();
    hooks.StaticsLoad = [](std::function<void(bool)> listener) {
        Helper::Init(std::make_shared<Parser>());
        Helper::singleton()->Load([listener = std::move(listener)](bool isSuccess) {
            // The flag is set before the listener runs, so a listener that checks Initialized()
            // already sees true. A failed load leaves the flag as it was.
            if (isSuccess) {
                DataBase::SetInitialized();
            }
            if (listener) {
                listener(isSuccess);
            }
        });
    };
    hooks.RemoteConfigDefaults = [] {
        Core::AppHooks::ConfigPairs pairs;
        for (const RemoteConfig* row : DataBase::GetValues<RemoteConfig>(DataBase::TYPE_BY::KEY)) {
            pairs.emplace_back(row->key, row->value);
        }
        return pairs;
    };
    hooks.RemoteConfigHasKey = [](const std::string& key) { return DataBase::ContainsKey<RemoteConfig>(key); };
    hooks.RemoteConfigMerge = [](const std::string& key, const std::optional<std::string>& value) {
        if (value.has_value()) {
            RemoteConfig::Merge(key, std::string_view(*value));
        } else {
            RemoteConfig::Merge(key, std::nullopt);
        }
    };
    hooks.RemoteConfigValue = [](const std::string& key) -> std::optional<std::string> {
        // A row whose value is empty still returns an engaged "", and only a key without a row
        // gives nullopt.
        if (const RemoteConfig* row = DataBase::Get<RemoteConfig>(key)) {
            return row->value;
        }
        return std::nullopt;
    };
}

}  // namespace Kavendro::Statics
