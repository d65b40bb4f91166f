/*
 * Loads each ad settings asset on first use and keeps it for the current runtime, then picks the
 * entry that fits the platform.
 */
#include "game/ads/AmazonSetting.h"

#include "engine/PerRuntime.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/system/Platform.h"

namespace Kavendro::Ads {

namespace {

// Each T has its own holder. The path counts only for the first load of a T, so one type must not
// be used with two paths.
template <class T>
const T& LoadKept(const char* path)
{
    static engine::PerRuntime<std::shared_ptr<const T>> current;
    std::shared_ptr<const T>& held = current.get();
    if (!held) {
        held = engine::resources().load<T>(path);
        if (!held) {
            // Kept like a loaded asset, so the load is not repeated.
            held = std::make_shared<const T>();
        }
    }
    return *held;
}

}  // namespace

const AmazonSetting& AmazonSetting::Instance() { return LoadKept<AmazonSetting>(RESOURCE_PATH); }

const AmazonSetting::PlatformInfo& AmazonSetting::CurPlatform()
{
    const AmazonSetting& s = Instance();
    return engine::platform().app().platform == engine::RuntimePlatform::Android ? s._aosPlatformInfo
                                                                                 : s._iosPlatformInfo;
}

const AdMediationSetting& AdMediationSetting::Instance() { return LoadKept<AdMediationSetting>(RESOURCE_PATH); }

}  // namespace Kavendro::Ads
