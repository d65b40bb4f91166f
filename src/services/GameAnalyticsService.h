#pragma once
// The game-analytics stand-in: a recorder of its set-up ("configure_build",
// "initialize", "subscribe_ad_revenue"), its first custom dimension
// ("set_custom_dimension01") and its named timers ("pause_timer",
// "resume_timer"), and of the events the handlers send.

#include "services/FakeService.h"

#include <mutex>
#include <optional>
#include <string>

namespace services {

class GameAnalyticsService : public FakeService {
public:
    GameAnalyticsService() : FakeService("GameAnalytics") {}

    void configure_build(const std::string& build);
    void initialize();
    [[nodiscard]] bool initialized() const;
    void subscribe_ad_revenue();
    void set_custom_dimension01(const std::string& value);
    [[nodiscard]] std::string custom_dimension01() const;
    void pause_timer(const std::string& name);
    void resume_timer(const std::string& name);
    void add_design_event(const std::string& event_id, std::optional<double> value = std::nullopt);
    /// A progression event: status ("Start", "Complete", "Fail"), one to
    /// three progression levels, and the score of a completion.
    void add_progression_event(const std::string& status, const std::string& progression01,
                               const std::string& progression02 = {}, const std::string& progression03 = {},
                               std::optional<int> score = std::nullopt);
    /// A resource event: flow ("Source", "Sink"), currency, amount, item type and item id.
    void add_resource_event(const std::string& flow, const std::string& currency, double amount,
                            const std::string& item_type, const std::string& item_id);
    /// A named timer; stop answers the milliseconds it ran (the stand-in's
    /// timers run on no clock, so a timer stopped at once answers 0).
    void start_timer(const std::string& name);
    [[nodiscard]] long long stop_timer(const std::string& name);
    /// An ad event: action, ad type, SDK name, placement, and for failed
    /// shows the reason, for timed shows the duration.
    void add_ad_event(const std::string& action, const std::string& type, const std::string& sdk,
                      const std::string& placement, std::optional<int> reason = std::nullopt,
                      std::optional<long long> duration = std::nullopt);

private:
    mutable std::mutex mutex_;
    bool initialized_ = false;
    std::string dimension01_;
};

}  // namespace services
