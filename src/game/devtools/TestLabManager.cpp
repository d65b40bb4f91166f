#include "game/devtools/TestLabManager.h"

#include <string>

#include "app/App.h"
#include "data/DataBase.h"
#include "engine/GameObject.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"

namespace Kavendro::DevTools {

TestLabManager& TestLabManager::Instance()
{
    if (TestLabManager* found = engine::find_first_of_type<TestLabManager>()) {
        return *found;
    }
    engine::Handle<engine::GameObject> object = engine::create_object("TestLabManager");
    engine::keep_across_loads(object);
    return *object->add<TestLabManager>();
}

void TestLabManager::Initialize()
{
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    start_routine(Co_Initialize());
}

engine::Routine TestLabManager::Co_Initialize()
{
    co_await engine::wait_until([] { return Core::App::IsInitialized(); });
    // The harness's keys have no sheet rows; they arrive only with a fetch.
    const std::optional<std::string> enabled = Statics::DataBase::GetRemoteConfigValue(KEY_ENABLED);
    if (!enabled.has_value() || enabled->empty()) {
        engine::log(engine::LogType::Log, "[TestLab] TestLab mode initialized - TestEnabled is null or empty");
        co_return;
    }
    engine::log(engine::LogType::Log, "[TestLab] TestLab mode initialized - TestEnabled: " + *enabled);
    std::string lower = *enabled;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    _isTestEnabled = *enabled == "1" || lower == "true";
}

namespace {

struct AdSwitch {
    bool disableAds = false;
};

AdSwitch& adSwitch()
{
    static engine::PerRuntime<AdSwitch> current;
    return current.get();
}

}  // namespace

bool TestLabManager::IsDisableAds() { return adSwitch().disableAds; }
void TestLabManager::IsDisableAds(bool value) { adSwitch().disableAds = value; }

}  // namespace Kavendro::DevTools
