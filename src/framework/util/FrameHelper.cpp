/*
 * Derives a frame rate from the real time between two updates, tracks its extremes and average,
 * and prints them. The static functions and the component meet in one State per runtime, while the
 * ring and its running sum belong to the component. Init stores the settings before it adds the
 * component, because on_start copies them from there.
 */
#include "framework/util/FrameHelper.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "framework/util/ScreenLogPrinter.h"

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
    engine::compat::Event<float> onChangeFrameAction;
    // Borrowed from the ScreenLogPrinter, not owned; null until Init has run.
    IPrinterHandler* printer = nullptr;
};

/// A frame of no real time would make the rate infinite.
constexpr float kShortestFrame = 0.0001f;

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
    // The settings above are stored even for a running counter, but on_start has its own copy, so
    // a later call doesn't resize a ring already built.
    if (s.comp) {
        return;
    }
    s.printer = &ScreenLogPrinter::Instance().GetPrinterHandler("FPS");
    const engine::Handle<engine::GameObject> host = engine::runtime().create_object("[FrameHelper]");
    // On failure comp stays empty, so IsRunning gives false and the next Init tries again.
    if (!host) {
        engine::log(engine::LogType::Error, "[FrameHelper.Init] 프레임 헬퍼 오브젝트를 생성하지 못했습니다.");
        return;
    }
    engine::runtime().keep_across_loads(*host);
    s.comp = host->add<_Comp>();
    if (!s.comp) {
        engine::log(engine::LogType::Error, "[FrameHelper.Init] 프레임 헬퍼 컴포넌트를 생성하지 못했습니다.");
    }
}

engine::compat::EventToken FrameHelper::AddOnChangeFrameListener(std::function<void(float)> listener)
{
    return state().onChangeFrameAction.add(std::move(listener));
}

void FrameHelper::RemoveOnChangeFrameListener(engine::compat::EventToken token)
{
    state().onChangeFrameAction.remove(token);
}

void FrameHelper::RemoveallOnChangeFrameListeners() { state().onChangeFrameAction.remove_all(); }

// For example, 59.96 becomes 599.6, then 600, and prints as "60"; 0.25 becomes 2.5, then 2, and
// prints as "0.2".
std::string FrameHelper::FormatFigure(float value)
{
    // nearbyint rounds halves to even in the default rounding mode.
    const double rounded = std::nearbyint(static_cast<double>(value) * 10.0) / 10.0;
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded);
    return std::string(buffer.data(), result.ptr);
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
    // Rates of 300 or more leave this minimum as it is. The average and its ring are not touched.
    s.minFps = 300.0f;
}

void FrameHelper::_Comp::on_start()
{
    const State& s = state();
    // A count of zero or less turns averaging off, which keeps a negative number out of the size
    // cast below and a zero out of the division in Average.
    _useAvg = s.useAvg && s.avgCount > 0;
    _avgFpsList.assign(_useAvg ? static_cast<std::size_t>(s.avgCount) : 0u, 0.0f);
    _avgIndex = 0;
    _sumFps = 0.0f;
}

void FrameHelper::_Comp::update()
{
    State& s = state();
    const double now = engine::time::realtime_since_startup();
    // Subtracted as doubles and only then narrowed, so short frames keep their precision late in a
    // long run.
    _temp = static_cast<float>(now - _prevRealtimeSinceStartup);
    _prevRealtimeSinceStartup = now;
    // The floor caps the rate at 10000; a frame of 0.02 seconds gives 50.
    s.fps = 1.0f / std::max(_temp, kShortestFrame);
    if (s.fps > s.maxFps) {
        s.maxFps = s.fps;
    }
    if (s.fps < s.minFps) {
        s.minFps = s.fps;
    }
    if (_useAvg && !_avgFpsList.empty()) {
        Average();
    }
    // The reference moves only when listeners are told, so slow drift adds up: from 60, averages
    // of 60.4 and 60.8 stay silent and 61 is reported.
    if (s.validAvgFps && std::fabs(s.avgFps - s.oldAvgFps) >= 1.0f) {
        s.oldAvgFps = s.avgFps;
        s.onChangeFrameAction.invoke(s.avgFps);
    }
    if (s.printer != nullptr) {
        // Hiding changes only the text; measuring and events go on.
        if (!s.visible) {
            s.printer->Log("");
        } else if (_useAvg) {
            s.printer->Log("MIN: " + FormatFigure(s.minFps) + ",  MAX: " + FormatFigure(s.maxFps) +
                           ",  AVG: " + FormatFigure(s.avgFps));
        } else {
            s.printer->Log("MIN: " + FormatFigure(s.minFps) + ",  MAX: " + FormatFigure(s.maxFps) +
                           ",  FPS: " + FormatFigure(s.fps));
        }
    }
}

void FrameHelper::_Comp::Average()
{
    State& s = state();
    const auto index = static_cast<std::size_t>(_avgIndex);
    // The old slot must leave the sum before it is overwritten. In a ring of three 60s, a new 30
    // takes the sum from 180 to 150 and the average to 50. During the first round unfilled slots
    // count as 0, so the average starts low.
    _sumFps -= _avgFpsList[index];
    _avgFpsList[index] = s.fps;
    _sumFps += s.fps;
    s.avgFps = _sumFps / static_cast<float>(_avgFpsList.size());
    if (++_avgIndex >= static_cast<int>(_avgFpsList.size())) {
        _avgIndex = 0;
        if (!s.validAvgFps) {
            Clear();
            s.validAvgFps = true;
            // Starting the reference at the current average means that filling the ring is not
            // itself a change to report.
            s.oldAvgFps = s.avgFps;
        }
    }
}

}  // namespace Kavendro::Util
