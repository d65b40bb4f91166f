#pragma once
// Shadows off for good on a device that renders too slowly: once a second
// the average frame rate is checked, and five low readings in a row (below
// 25 frames per second) switch shadows off and store the mark
// "IsLowPerformance", which every later start obeys without checking again.
//
// Only real measurements count: until the frame-rate counter has filled its
// averaging window once, a check counts neither low nor high. The check
// starts that counter itself when nothing else has, so release builds
// measure too. Once the mark is stored the check routine ends, so the mark
// is written once. Not the analytics frame-rate monitor of the same name.

#include "engine/Routine.h"

namespace Zuzeze::Common {

class PerformanceManager {
public:
    static constexpr float BASE_FPS = 25.0f;
    static constexpr int MAX_COUNT = 5;
    static constexpr double WAIT_SECONDS = 1.0;
    /// Frames in the counter's averaging window when this check starts it.
    static constexpr int AVERAGE_FRAMES = 60;

    /// The single instance of the runtime, made on first use.
    [[nodiscard]] static PerformanceManager& Instance();

    /// Once per run, from the game-scene start: with the mark stored, shadows
    /// go off at once and nothing is checked; otherwise the check routine
    /// starts on App (a stage switch does not stop it).
    void Initialize();

    [[nodiscard]] bool IsLowPerformance() const { return _isLowPerformance; }
    [[nodiscard]] int CheckCount() const { return _checkCount; }
    [[nodiscard]] bool IsChecking() const;

private:
    engine::Routine Co_Checker();
    void Check();

    engine::RoutineHandle _coChecker;
    bool _isLowPerformance = false;
    int _checkCount = 0;
};

}  // namespace Zuzeze::Common
