/*
 * Formats the optimizer's log lines and, when mediation starts, turns on verbose logging and opens
 * the debugger at most once, remembered in the "SDK_TEST" preference.
 */
#include "game/ads/dev/OptimizerDevLog.h"

#include "engine/Runtime.h"
#include "engine/compat/DateTime.h"
#include "engine/system/Prefs.h"
#include "game/devtools/TestLabManager.h"
#include "services/AdMediation.h"
#include "services/ServiceHub.h"

namespace Kavendro::Ads::Adapter::OptimizerDev {

std::string WriteLine(const std::string& typeName, const std::string& newLog)
{
    using engine::compat::DateTime;
    const std::string time =
        DateTime(engine::clock().local_now(), engine::compat::DateTimeKind::Local).format("mm:ss");
    engine::log(engine::LogType::Log, "[" + time + "][" + typeName + "]AOA:" + newLog);
    return "[" + time + "][" + typeName + "]:" + newLog;
}

void OnMediationStarted()
{
    services::AdMediation& mediation = *services::ServiceHub::Current().ad_mediation;
    mediation.set_verbose_logging(true);
    engine::Prefs& prefs = engine::prefs();
    if (prefs.get_int("SDK_TEST", 0) == 0) {
        // Set before the test lab is asked, so a first start with ads disabled also uses up the
        // one opening; later starts read 1 and skip the block.
        prefs.set_int("SDK_TEST", 1);
        if (!DevTools::TestLabManager::IsDisableAds()) {
            mediation.show_mediation_debugger();
        }
    }
}

}  // namespace Kavendro::Ads::Adapter::OptimizerDev
