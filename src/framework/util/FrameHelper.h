#pragma once
// The frame-rate counter: frames per second of the last frame on real time,
// the lowest and highest seen, and a moving average over a ring of the last
// frames, written to the on-screen line "FPS". Init makes the persistent
// object "[FrameHelper]" with the measuring component once; until that
// component runs every figure reads 0. Listeners hear the average once the
// ring has filled, and then whenever it moves by 1 or more.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/compat/Event.h"

namespace Kavendro::Util {

class FrameHelper {
public:
    /// Stores both; when the counter runs already, nothing more.
    static void Init(bool useAvg = false, int avgCount = 10);
    /// Whether the counter's object exists.
    [[nodiscard]] static bool IsRunning();

    [[nodiscard]] static bool Visible();
    static void Visible(bool value);
    [[nodiscard]] static float FPS();
    [[nodiscard]] static float MinFPS();
    [[nodiscard]] static float MaxFPS();
    [[nodiscard]] static float AvgFPS();
    [[nodiscard]] static float OldAvgFPS();
    /// True once the averaging ring has been filled.
    [[nodiscard]] static bool ValidAvgFPS();
    /// FPS and MaxFPS 0, MinFPS 300.
    static void Clear();

    static engine::compat::EventToken AddOnChangeFrameListener(std::function<void(float)> listener);
    static void RemoveOnChangeFrameListener(engine::compat::EventToken token);
    static void RemoveallOnChangeFrameListeners();

    /// One decimal, halves to even, in the shortest form: "60", "59.5".
    [[nodiscard]] static std::string FormatFigure(float value);

    FrameHelper() = delete;

    /// The measuring component on "[FrameHelper]".
    class _Comp final : public engine::Behaviour {
    public:
        void on_start() override;
        void update() override;

    private:
        void Average();

        float _temp = 0.0f;
        double _prevRealtimeSinceStartup = 0.0;
        bool _useAvg = false;
        std::vector<float> _avgFpsList;
        int _avgIndex = 0;
        float _sumFps = 0.0f;
    };
};

}  // namespace Kavendro::Util
