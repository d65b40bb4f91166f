/*
 * Filters and writes the router's debug lines; the flags are tested inside the call, so callers
 * build their text even when nothing is written.
 */
#include "game/analytics/DebugLogger.h"

#include "app/BuildSetting.h"
#include "engine/Runtime.h"

namespace Kavendro::Analytics {

void DebugLogger::Log(const std::string& className, const std::string& funcName, const std::string& log)
{
    using BuildTools::BuildSetting;
    if (!BuildSetting::IS_DEV() && !BuildSetting::IS_ON_DEBUGLOG_AT_RELEASEMODE()) {
        return;
    }
    engine::log(engine::LogType::Log, "[Kavendro.AnalyticsV2." + className + "." + funcName + "] " + log);
}

}  // namespace Kavendro::Analytics
