#include "game/boosts/RVPlatformManager.h"

#include <map>

#include <string>

#include "engine/PerRuntime.h"
#include "engine/system/Log.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::RV {

namespace {

using Kavendro::Util::CallJournal;

struct State {
    bool started = false;
    std::map<EPlatformType, engine::Vector3> positions;
    std::map<EPlatformType, bool> showing;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void RVPlatformManager::Init(const engine::Handle<Zuzeze::UI::RVPlatformPopupView>& /*view*/)
{
    CallJournal::Record("RVPlatformManager.Init");
}

void RVPlatformManager::Start()
{
    CallJournal::Record("RVPlatformManager.Start");
    state().started = true;
}

void RVPlatformManager::ResetPoints() { CallJournal::Record("RVPlatformManager.ResetPoints"); }
void RVPlatformManager::CollectPoints() { CallJournal::Record("RVPlatformManager.CollectPoints"); }
void RVPlatformManager::InactiveForcePlacement() { CallJournal::Record("RVPlatformManager.InactiveForcePlacement"); }
bool RVPlatformManager::IsStarted() { return state().started; }

engine::Vector3 RVPlatformManager::GetDetctAreaPos(EPlatformType type)
{
    const State& s = state();
    if (!s.started) {
        return engine::Vector3::zero();
    }
    const auto it = s.positions.find(type);
    return it == s.positions.end() ? engine::Vector3::zero() : it->second;
}

bool RVPlatformManager::IsShowingPlatfrom(EPlatformType type)
{
    const State& s = state();
    if (!s.started) {
        engine::log(engine::LogType::Error, "[Kavendro.RVPlatformManager.IsShowingPlatfrom] not initialised");
        return false;
    }
    const auto it = s.showing.find(type);
    return it != s.showing.end() && it->second;
}

void RVPlatformManager::ShowPopup(EPlatformType type)
{
    CallJournal::Record("RVPlatformManager.ShowPopup", std::to_string(static_cast<int>(type)));
    if (!state().started) {
        engine::log(engine::LogType::Error, "[Kavendro.RVPlatformManager.ShowPopup] not started");
    }
}

void RVPlatformManager::ScriptShowingPlatform(EPlatformType type, bool showing) { state().showing[type] = showing; }

void RVPlatformManager::ScriptDetctAreaPos(EPlatformType type, engine::Vector3 position)
{
    state().positions[type] = position;
}

}  // namespace Zuzeze::RV
