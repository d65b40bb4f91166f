#include "framework/util/FrameHelper.h"

#include <limits>

#include "engine/GameObject.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"

namespace Kavendro::Util {

namespace {

struct State {
    engine::Handle<FrameHelper::_Comp> comp;
    bool useAvg = false;
    int avgCount = 0;
    bool visible = true;
    float fps = 0.0f;
    float minFps = std::numeric_limits<float>::max();
    float maxFps = 0.0f;
    float avgFps = 0.0f;
    float oldAvgFps = 0.0f;
    bool validAvgFps = false;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void FrameHelper::Init(bool useAvg, int avgCount)
{
    State& s = state();
    s.useAvg = useAvg;
    s.avgCount = avgCount;
    if (s.comp) {
        return;
    }
    const engine::Handle<engine::GameObject> host = engine::runtime().create_object("[FrameHelper]");
    engine::runtime().keep_across_loads(*host);
    s.comp = host->add<_Comp>();
}

bool FrameHelper::IsRunning() { return static_cast<bool>(state().comp); }
bool FrameHelper::Visible() { return state().visible; }
void FrameHelper::Visible(bool value) { state().visible = value; }
float FrameHelper::FPS() { return state().fps; }
float FrameHelper::MinFPS() { return state().minFps; }
float FrameHelper::MaxFPS() { return state().maxFps; }
float FrameHelper::AvgFPS() { return state().avgFps; }
float FrameHelper::OldAvgFPS() { return state().oldAvgFps; }
bool FrameHelper::ValidAvgFPS() { return state().validAvgFps; }

void FrameHelper::Clear()
{
    State& s = state();
    s.fps = 0.0f;
    s.maxFps = 0.0f;
    s.minFps = 300.0f;
}

void FrameHelper::_Comp::on_start()
{
    const State& s = state();
    _useAvg = s.useAvg && s.avgCount > 0;
    _avgFpsList.assign(_useAvg ? static_cast<std::size_t>(s.avgCount) : 0u, 0.0f);
    _avgIndex = 0;
    _sumFps = 0.0f;
}

void FrameHelper::_Comp::update()
{
    State& s = state();
    const double now = engine::time::realtime_since_startup();
    _temp = static_cast<float>(now - _prevRealtimeSinceStartup);
    _prevRealtimeSinceStartup = now;
    if (_temp <= 0.0f) {
        return;
    }
    s.fps = 1.0f / _temp;
    if (s.fps > s.maxFps) {
        s.maxFps = s.fps;
    }
    if (s.fps < s.minFps) {
        s.minFps = s.fps;
    }
    if (!_useAvg || _avgFpsList.empty()) {
        return;
    }
    const auto index = static_cast<std::size_t>(_avgIndex);
    _sumFps -= _avgFpsList[index];
    _avgFpsList[index] = s.fps;
    _sumFps += s.fps;
    s.avgFps = _sumFps / static_cast<float>(_avgFpsList.size());
    if (++_avgIndex >= static_cast<int>(_avgFpsList.size())) {
        _avgIndex = 0;
        if (!s.validAvgFps) {
            Clear();
            s.validAvgFps = true;
            s.oldAvgFps = s.avgFps;
        }
    }
}

}  // namespace Kavendro::Util
