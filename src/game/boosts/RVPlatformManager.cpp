#include "game/boosts/RVPlatformManager.h"

#include <map>

#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::RV {

namespace {

using Kavendro::Util::CallJournal;

struct State {
    bool started = false;
    std::map<EPlatformType, engine::Vector3> positions;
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

void RVPlatformManager::ScriptDetctAreaPos(EPlatformType type, engine::Vector3 position)
{
    state().positions[type] = position;
}

}  // namespace Zuzeze::RV
