#include "game/ads/UMPHelper.h"

namespace Kavendro::Ads {

void UMPHelper::RunUMPProc(const std::function<void()>& done)
{
    if (done) {
        done();
    }
}

}  // namespace Kavendro::Ads
