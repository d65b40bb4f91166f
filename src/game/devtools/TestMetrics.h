#pragma once
// One performance report, as posted to the metrics collection and written
// to the test lab's output; its JSON keys are the fields, in this order.

#include <string>

#include "engine/compat/Record.h"

namespace Kavendro::DevTools {

struct TestMetrics {
    int index = 0;
    bool Completed = false;
    std::string PackageName;
    std::string GameVersion;
    std::string DeviceId;
    std::string DeviceModel;
    std::string DeviceName;
    std::string OperatingSystem;
    std::string SystemMemorySize;
    std::string ProcessorType;
    float AvgFps = 0.0f;
    int DroppedFrames = 0;
    float DurationSeconds = 0.0f;
    float SinceStartup = 0.0f;
    std::string AvgAllocated;
    std::string GraphFps;
    std::string GraphAllocatedDevice;
    std::string GraphAllocatedUnity;
    std::string GraphAllocatedNative;
    std::string UserLevel;
    std::string UserStage;
};

PRISON_RECORD(TestMetrics, index, Completed, PackageName, GameVersion, DeviceId, DeviceModel, DeviceName,
              OperatingSystem, SystemMemorySize, ProcessorType, AvgFps, DroppedFrames, DurationSeconds, SinceStartup,
              AvgAllocated, GraphFps, GraphAllocatedDevice, GraphAllocatedUnity, GraphAllocatedNative, UserLevel,
              UserStage)

}  // namespace Kavendro::DevTools
