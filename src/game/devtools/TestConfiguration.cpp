/*
 * Checks a configuration's numbers before a test starts and prints its main settings for the log.
 * The checks run in a fixed order and stop at the first broken rule, so a configuration with
 * several bad values logs just one warning.
 */
#include "game/devtools/TestConfiguration.h"

#include "engine/Runtime.h"
#include "engine/compat/Format.h"

namespace Kavendro::DevTools {

namespace {

// Returns false so that a check can log its reason and fail in one statement.
bool Refuse(const char* warning)
{
    engine::log(engine::LogType::Warning, warning);
    return false;
}

}  // namespace

bool TestConfiguration::IsValid() const
{
    if (scenarioNumber <= 0) {
        return Refuse("[TestConfig] 시나리오 번호는 1 이상이어야 합니다.");
    }
    // Unlike the intervals and the threshold below, a duration of exactly 0 is accepted.
    if (testDurationMinutes < 0.0f) {
        return Refuse("[TestConfig] 테스트 시간은 0 이상이어야 합니다.");
    }
    if (saveIntervalSeconds <= 0.0f) {
        return Refuse("[TestConfig] 저장 간격은 0보다 커야 합니다.");
    }
    if (fpsDropThreshold <= 0.0f) {
        return Refuse("[TestConfig] FPS 드롭 임계값은 0보다 커야 합니다.");
    }
    if (fpsMeasurementInterval <= 0.0f) {
        return Refuse("[TestConfig] FPS 측정 간격은 0보다 커야 합니다.");
    }
    return true;
}

std::string TestConfiguration::ToString() const
{
    return engine::compat::format("Scenario: {0}, Duration: {1}min, Output: {2}, SaveInterval: {3}s, "
                                  "FpsDropThreshold: {4}, MemoryProfiling: {5}",
                                  scenarioNumber, testDurationMinutes, outputPath, saveIntervalSeconds,
                                  fpsDropThreshold, enableMemoryProfiling);
}

}  // namespace Kavendro::DevTools
