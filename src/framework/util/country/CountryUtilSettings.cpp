/*
 * Keeps one settings object per runtime: the first request loads the asset from its resource path,
 * and a failed load puts a default object in the same slot, so Instance has something to refer to.
 */
#include "framework/util/country/CountryUtilSettings.h"

#include <memory>

#include "engine/PerRuntime.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "framework/util/SettingAssetHelper.h"

namespace Kavendro::Util {

std::string CountryUtilSettings::ResourcePath() { return SettingAssetHelper::GetDefaultResourcePath<CountryUtilSettings>(); }

const CountryUtilSettings& CountryUtilSettings::Instance()
{
    static engine::PerRuntime<std::shared_ptr<CountryUtilSettings>> asset;
    return *asset.get([](std::shared_ptr<CountryUtilSettings>& loaded) {
        loaded = engine::resources().load<CountryUtilSettings>(ResourcePath());
        if (loaded == nullptr) {
            engine::log(engine::LogType::Warning,
                        "[Kavendro.CountryUtilSettings.Instance] Not found resource. Create new instance.");
            // The default object's _host is empty, which lookups take as having no service.
            loaded = std::make_shared<CountryUtilSettings>();
        }
    });
}

}  // namespace Kavendro::Util
