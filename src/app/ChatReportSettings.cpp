/*
 * Loads the chat report settings on first use in a runtime and keeps them for later calls.
 */
#include "app/ChatReportSettings.h"

#include "engine/PerRuntime.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace Kavendro::Core {

const ChatReportSettings& ChatReportSettings::Instance()
{
    static engine::PerRuntime<std::shared_ptr<ChatReportSettings>> asset;
    return *asset.get([](std::shared_ptr<ChatReportSettings>& loaded) {
        loaded = engine::resources().load<ChatReportSettings>(RESOURCE_PATH);
        // Instance dereferences the pointer unchecked, so it must not stay null.
        if (loaded == nullptr) loaded = std::make_shared<ChatReportSettings>();
    });
}

}  // namespace Kavendro::Core
