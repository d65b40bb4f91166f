#pragma once
// The header-bidding stand-in beside the ad mediation: initialised with an
// app id (a setting, recorded as "<redacted>"), then asked for pre-bids on
// slots. Scripted call: "request_bid" (succeed: the bid response, the
// payload's "response" text or "bid-<slot>"; fail: the error text). The
// answer comes on the outcome's delivery, a Worker one on a thread of its own.

#include "services/FakeService.h"

#include <functional>
#include <optional>
#include <string>

namespace services {

struct BidAnswer {
    std::optional<std::string> response;  ///< set on success
    std::optional<std::string> error;     ///< set on failure
};

class HeaderBidding : public FakeService {
public:
    HeaderBidding() : FakeService("HeaderBidding") {}

    void initialize(const std::string& app_id);
    void set_logging(bool on);
    void set_test_mode(bool on);
    /// A video (width × height 320 × 480) or banner (320 × 50) pre-bid for the slot.
    void request_bid(const std::string& slot_id, int width, int height, const std::string& requesting_network,
                     std::function<void(const BidAnswer&)> done);
    [[nodiscard]] int requests() const;
};

}  // namespace services
