#include "game/ads/UMPHelper.h"

#include "engine/PerRuntime.h"
#include "services/ConsentService.h"
#include "services/ServiceHub.h"

namespace Kavendro::Ads {

namespace {

struct State {
    bool updateFailed = false;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void UMPHelper::RunUMPProc(const std::function<void()>& done)
{
    if (done) {
        done();
    }
}

void UMPHelper::OnInfoUpdated(const std::optional<services::ConsentError>& error)
{
    state().updateFailed = error.has_value();
}

bool UMPHelper::HasUserConsent()
{
    if (state().updateFailed) {
        return false;
    }
    const auto status = static_cast<services::ConsentStatus>(services::ServiceHub::Current().consent->consent_status());
    return status == services::ConsentStatus::Obtained || status == services::ConsentStatus::NotRequired;
}

}  // namespace Kavendro::Ads
