/*
 * Creates the service object from its template, then copies remote values into the configuration
 * rows. Init must get through before IsInited can report true, since the started flag is raised
 * only once the object exists. UpdateRemoveConfig registers a handler and returns; the answer
 * reaches ApplyRemoteValues on the main thread, directly or through the dispatcher. Both remote
 * reads there go through RemoteValue, so values are compared and stored in cleaned form.
 */
#include "game/analytics/ByteBrewABTestHelper.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/LogClassPrinter.h"
#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/PerRuntime.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/system/Dispatcher.h"
#include "game/analytics/KvAnalyticHelper.h"
#include "services/AbConfigService.h"
#include "services/ServiceHub.h"

namespace Kavendro::Analytics::ABTestHelper {

namespace {

struct State {
    engine::Handle<engine::GameObject> serviceObject;
    bool started = false;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

Util::LogClassPrinter& Printer()
{
    static Util::LogClassPrinter printer("ByteBrewABTestHelper", "#ee82ee");
    return printer;
}

// Looked up on each call instead of being cached, so a call reaches the hub that is current at
// that moment.
services::AbConfigService& Service() { return *services::ServiceHub::Current().ab_config; }

std::string RemoteValue(const std::string& key) { return ByteBrewABTestHelper::Clean(Service().get_remote_config_for_key(key, "")); }

// Runs once per answer, on the main thread. Without rows it reports false and returns before the
// A/B step, so no test status is set then. The result counts row changes only: a new A/B test
// alone still reports false.
void ApplyRemoteValues(const std::function<void(bool)>& doneCallback)
{
    using Statics::DataBase;
    using Statics::RemoteConfig;
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("UpdateRemoveConfig");
    log.Callback("ByteBrew.RemoteConfigsUpdated");
    const std::vector<RemoteConfig*> rows = DataBase::GetValues<RemoteConfig>(DataBase::TYPE_BY::KEY);
    if (rows.empty()) {
        log.End("not found remoteconfig. isChanged: FALSE");
        if (doneCallback) {
            doneCallback(false);
        }
        return;
    }
    bool isChanged = false;
    for (RemoteConfig* row : rows) {
        if (row == nullptr) {
            continue;
        }
        const std::string value = RemoteValue(row->key);
        log.Log("key: " + row->key + ",  cur: " + row->value + ",  new: " + value);
        // An empty remote value never wipes a row, and an equal one does not count as a change.
        if (!value.empty() && value != row->value) {
            row->value = value;
            isChanged = true;
        }
    }
    const std::string testKey = RemoteValue(ByteBrewABTestHelper::AB_TEST_KEY);
    // The test is found in two steps: "AB_TEST" yields a key, and that key's own value is the
    // status passed on. The text "null" counts as no test; a quoted one matches too, since Clean
    // drops the quotes.
    if (!testKey.empty() && testKey != "null") {
        Core::AnalyticsV2::Handlers::KvAnalyticHelper::SetAbStatus(testKey, RemoteValue(testKey));
    }
    log.End(engine::compat::format("isChanged: {0}", isChanged));
    if (doneCallback) {
        doneCallback(isChanged);
    }
}

}  // namespace

std::string ByteBrewABTestHelper::Clean(std::string_view value)
{
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        if (KEPT_CHARACTERS.find(c) != std::string_view::npos) {
            out += c;
        }
    }
    return out;
}

void ByteBrewABTestHelper::Init()
{
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Init");
    log.Begin();
    State& s = state();
    // Only a finished start sets the flag, so a call after a failed load or creation tries again.
    if (s.started) {
        // One service object per run.
        log.End(engine::compat::format("result: {0}", IsInited()));
        return;
    }
    const engine::Handle<engine::GameObject> prefab = engine::resources().load_template(RESOURCE_PATH);
    if (!prefab) {
        engine::log(engine::LogType::Error, "[ByteBrewABTestHelper.Init] ByteBrew 프리팹 로드에 실패했습니다.");
        return;
    }
    const engine::Handle<engine::GameObject> made = engine::instantiate(prefab);
    if (!made) {
        engine::log(engine::LogType::Error, "[ByteBrewABTestHelper.Init] ByteBrew 오브젝트 생성에 실패했습니다.");
        return;
    }
    made->set_name(prefab->name());
    // The service lives for the run, past the first scene.
    engine::keep_across_loads(made);
    s.serviceObject = made;
    s.started = true;
    Service().initialize();
    log.End(engine::compat::format("result: {0}", IsInited()));
}

// The flag is tested first, so the service is not asked before Init has started it.
bool ByteBrewABTestHelper::IsInited() { return state().started && Service().is_initialized(); }

void ByteBrewABTestHelper::UpdateRemoveConfig(std::function<void(bool isChanged)> doneCallback)
{
    Util::FuncLogPrinter& log = Printer().GetFuncPrinter("UpdateRemoveConfig");
    log.Begin();
    log.Call("ByteBrew.RemoteConfigsUpdated");
    // Taken here, on the caller's side, because the answer may arrive on another thread.
    engine::Dispatcher* dispatcher = &engine::dispatcher();
    // Shared, so the registered handler and a posted task use one function object, and a posted
    // task keeps it alive by itself.
    auto done = std::make_shared<std::function<void(bool)>>(std::move(doneCallback));
    Service().remote_configs_updated([dispatcher, done] {
        // The rows are main-thread state.
        if (dispatcher->is_main_thread()) {
            ApplyRemoteValues(*done);
        } else {
            dispatcher->post([done] { ApplyRemoteValues(*done); });
        }
    });
}

}  // namespace Kavendro::Analytics::ABTestHelper
