/*
 * Logs bidding calls and turns the scripted outcome of a request into a BidAnswer with exactly one
 * side filled, the response or the error.
 */
#include "services/HeaderBidding.h"

#include <utility>

namespace services {

void HeaderBidding::initialize(const std::string& app_id) {
    // The id is registered as a secret before the entry is made, and the entry itself carries just
    // the key name.
    if (!app_id.empty()) call_log().add_secret(app_id);
    record("initialize", CallArgs().secret("app_id"));
}

void HeaderBidding::set_logging(bool on) { record("set_logging", CallArgs().add("on", on)); }
void HeaderBidding::set_test_mode(bool on) { record("set_test_mode", CallArgs().add("on", on)); }

void HeaderBidding::request_bid(const std::string& slot_id, int width, int height,
                                const std::string& requesting_network, std::function<void(const BidAnswer&)> done) {
    record("request_bid",
           CallArgs().add("slot", slot_id).add("width", width).add("height", height).add("network", requesting_network));
    answer("request_bid", [slot_id, done = std::move(done)](const Outcome& o) {
        // Without a callback the scripted outcome is still consumed.
        if (!done) return;
        BidAnswer a;
        if (o.ok()) {
            const Json& p = o.payload();
            // With no "response" in the payload, slot "s1" gets "bid-s1".
            a.response = p.is_object() && p.contains("response") ? p["response"].get<std::string>() : "bid-" + slot_id;
        } else {
            a.error = o.message();
        }
        done(a);
    });
}

int HeaderBidding::requests() const { return static_cast<int>(call_log().count("request_bid")); }

}  // namespace services
