#pragma once
// Hands a performance report on: posted as JSON to the metrics collection
// endpoint (a setting), and on request written to the device test lab's
// game-loop output through the platform's Android bridge. An upload that
// has no answer after UPLOAD_TIMEOUT_SECONDS counts as a failed one, so a
// hung server never stalls the measuring loop. Failures are logged and
// dropped; nothing is retried.

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/devtools/TestMetrics.h"

namespace Kavendro::DevTools {

class MetricsReporter final : public engine::Behaviour {
public:
    static constexpr double UPLOAD_TIMEOUT_SECONDS = 30.0;

    /// Ends when the upload has finished, successfully or not.
    [[nodiscard]] static engine::Routine SendMetricsToServer(TestMetrics metrics);
    /// Writes nothing for an empty path; the path itself is not passed on.
    static void SaveTestLabOutput(const std::string& outputPath, const TestMetrics& metrics);
};

}  // namespace Kavendro::DevTools
