#pragma once
// Asks the store for its review prompt. Nothing waits for it: whether the
// store shows the prompt is the store's decision.

namespace Kavendro::Core {

class InappReview {
public:
    /// The store service's error codes.
    enum class ReviewErrorCode { NoError = 0, RequestFailed = 1, ErrorLaunchingFlow = 2, StoreNotFound = 3 };

    static void Show();

    InappReview() = delete;
};

}  // namespace Kavendro::Core
