/*
 * Wraps a rewarded video in the loading overlay and passes its result to the caller's callback.
 */
#include "game/ads/RewardViedoHelper.h"

#include <string>
#include <utility>

#include "app/BuildSetting.h"
#include "engine/Engine.h"
#include "uikit/SimpleLoading.h"
#include "uikit/SimpleToastMessage.h"

namespace Zuzeze::Shop {

void RewardViedoHelper::PlayAD(Kavendro::Ads::ERewardedPlacement placement, std::function<void(bool)> donecallback)
{
    Kavendro::Util::SimpleLoading::ShowPartsOfScreen();
    // The callback is moved into the closure because the result may come after PlayAD has
    // returned; the overlay stays up until then.
    Kavendro::Ads::AdsHelper::RewardedVideo::Show(
        placement, [placement, donecallback = std::move(donecallback)](bool result) {
            if (!result) {
                if constexpr (Kavendro::BuildTools::BuildSetting::IS_DEV()) {
                    engine::log(engine::LogType::Log,
                                "[RewardViedoHelper.PlayAD] no video for " +
                                    std::string(Kavendro::Ads::ToString(placement)));
                }
                Kavendro::Util::STM::SimpleToastMessage::Show(FAIL_TOAST);
            }
            // An empty callback is fine: the result is dropped and the overlay still goes.
            if (donecallback) {
                donecallback(result);
            }
            Kavendro::Util::SimpleLoading::HidePartsOfScreen();
        });
}

}  // namespace Zuzeze::Shop
