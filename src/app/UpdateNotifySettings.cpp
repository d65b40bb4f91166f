/*
 * Fetches the popup's settings asset from the engine's resources by the fixed SettingsPath key.
 */
#include "app/UpdateNotifySettings.h"

#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace Kavendro::Core {

std::shared_ptr<UpdateNotifySettings> UpdateNotifySettings::Load()
{
    return engine::resources().load<UpdateNotifySettings>(SettingsPath);
}

}  // namespace Kavendro::Core
