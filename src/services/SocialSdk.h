#pragma once
// The social-network SDK stand-in: init answers through the "init" script
// (after N frames, or never); activation and the tracking flag are recorded.

#include "services/FakeService.h"

#include <atomic>
#include <functional>

namespace services {

class SocialSdk : public FakeService {
public:
    SocialSdk() : FakeService("SocialSdk") {}

    [[nodiscard]] bool is_initialized() const { return initialized_.load(); }
    void init(std::function<void()> on_init);
    void activate_app();
    void set_advertiser_tracking_enabled(bool enabled);

private:
    std::atomic<bool> initialized_{false};
};

}  // namespace services
