#pragma once
// What one performance test does: its scenario, how long it measures, how
// often it samples and uploads, and what counts as a dropped frame. Built
// from the defaults and the remote TESTLAB_ keys; IsValid refuses a
// configuration with the first rule it breaks, logging why.

#include <optional>
#include <string>

#include "engine/compat/Record.h"

namespace Kavendro::DevTools {

struct TestConfiguration {
    int scenarioNumber = 1;
    float testDurationMinutes = 61.0f;
    std::string outputPath;
    float saveIntervalSeconds = 600.0f;
    float fpsDropThreshold = 15.0f;
    float fpsMeasurementInterval = 60.0f;
    bool enableMemoryProfiling = true;
    bool autoExitOnComplete = false;
    bool enableDebugLogs = true;
    bool enableIntermediateSaves = true;

    [[nodiscard]] static TestConfiguration CreateDefault() { return {}; }
    [[nodiscard]] bool IsValid() const;
    /// One line naming the scenario, duration, output path, save interval,
    /// drop threshold and memory profiling.
    [[nodiscard]] std::string ToString() const;
};

PRISON_RECORD(TestConfiguration, scenarioNumber, testDurationMinutes, outputPath, saveIntervalSeconds,
              fpsDropThreshold, fpsMeasurementInterval, enableMemoryProfiling, autoExitOnComplete, enableDebugLogs,
              enableIntermediateSaves)

}  // namespace Kavendro::DevTools
