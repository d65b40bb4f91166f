/*
 * Reports a ratings event, then asks the store service for a review flow and launches it once the
 * request succeeds. The two steps are chained through callbacks, so the caller gets no result and
 * the outcome appears only in the log.
 */
#include "app/InappReview.h"

#include <string>

#include "app/AppHooks.h"
#include "engine/Runtime.h"
#include "services/ServiceHub.h"
#include "services/StoreReview.h"

namespace Kavendro::Core {

namespace {

void Log(const std::string& text) { engine::log(engine::LogType::Log, text); }

std::string ErrorName(int code)
{
    switch (static_cast<InappReview::ReviewErrorCode>(code)) {
    case InappReview::ReviewErrorCode::NoError: return "NoError";
    case InappReview::ReviewErrorCode::RequestFailed: return "RequestFailed";
    case InappReview::ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    case InappReview::ReviewErrorCode::StoreNotFound: return "StoreNotFound";
    }
    // A code outside the enum is logged as its number, so 7 gives "7".
    return std::to_string(code);
}

}  // namespace

void InappReview::Show()
{
    if (const auto& hook = AppHooks::Current().CustomEvent) {
        hook("prompt_ratings");
    }
    Log("Review - Request");
    std::shared_ptr<services::StoreReview> store = services::ServiceHub::Current().store_review;
    // The callback captures this shared pointer, which keeps the service alive until the launch
    // has been requested.
    store->request_review_flow([store](int error, std::optional<services::ReviewInfo> info) {
        Log("Review - Complete");
        // Both conditions are needed because the info is dereferenced below; code 0 without info
        // stops here too.
        if (error != 0 || !info.has_value()) {
            Log("Review - ErrorCode : $" + ErrorName(error));
            return;
        }
        Log("Review - LaunchReviewFlow");
        store->launch_review_flow(*info, [](int launchError) {
            Log("Review - LaunchReviewFlow - complete");
            if (launchError == static_cast<int>(ReviewErrorCode::ErrorLaunchingFlow)) {
                Log("Review - LaunchReviewFlow - ErrorLaunchingFlow");
            }
        });
    });
    Log("Review - Wait");
}

}  // namespace Kavendro::Core
