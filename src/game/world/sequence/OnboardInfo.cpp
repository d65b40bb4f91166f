/*
 * Turns a guide sheet row into a plain value, so a missing row yields the defaults instead of a
 * null pointer.
 */
#include "game/world/sequence/OnboardInfo.h"

#include "data/sheets/GuideDataInfo.h"

namespace Zuzeze {

OnboardInfo OnboardInfo::From(const Kavendro::Statics::GuideDataInfo* guide)
{
    if (guide == nullptr) {
        return {};
    }
    return {guide->Open_Object(), guide->IsUnlockTracking(), guide->IsArrowOnboard(), guide->NextTargetID(),
            guide->OnboardingText()};
}

}  // namespace Zuzeze
