#pragma once
// The ad-mediation stand-in: interstitial and rewarded units that load, show
// and close, the consent flags the game hands over, and the notices the
// service raises. The SDK key is a setting: it is recorded as "<redacted>".
//
// Scripted calls: "initialize" (the initialised notice), "load_interstitial"
// and "load_rewarded" (succeed: the unit is ready and `loaded` is raised;
// fail: `load_failed` with the code and message), "show_interstitial" and
// "show_rewarded" (succeed: `displayed`, then for a rewarded unit the reward
// unless the payload says {"rewarded": false}, then `hidden`, unless the
// payload says {"stay_open": true}, which leaves the ad up until
// close_shown(); a payload {"revenue": r} also pays r right after
// `displayed`; fail: `display_failed`). Every notice comes on the outcome's
// delivery, so a Worker outcome raises it on a thread of the service's own,
// as the real service does for failures, clicks and revenue.
// Loads are counted per unit. Any number of units of each kind can load side
// by side; a loaded notice announces the unit's revenue (set_unit_revenue, or
// a load payload {"revenue": r}).

#include "services/FakeService.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace services {

struct AdInfo {
    std::string unit;
    std::string network;
    std::string placement;
    std::string network_placement;
    std::string ad_format;
    /// The waterfall's name; none when the answer came without one.
    std::optional<std::string> waterfall;
    /// The revenue the service announces for a loaded ad (loaded notices only).
    double revenue = 0.0;
};

struct AdError {
    int code = 0;
    std::string message;
};

/// The notices of one ad kind. Any may be empty.
struct AdCallbacks {
    std::function<void(const AdInfo&)> loaded;
    std::function<void(const std::string& unit, const AdError&)> load_failed;
    std::function<void(const AdInfo&)> displayed;
    std::function<void(const AdInfo&, const AdError&)> display_failed;
    std::function<void(const AdInfo&)> hidden;
    std::function<void(const AdInfo&)> clicked;
    std::function<void(const AdInfo&)> reward_received;
    std::function<void(const AdInfo&, double revenue)> revenue_paid;
};

class AdMediation : public FakeService {
public:
    static constexpr const char* kNetwork = "StandInNetwork";

    AdMediation() : FakeService("AdMediation") {}

    void set_sdk_key(const std::string& key);
    void set_verbose_logging(bool on);
    void initialize(std::function<void()> on_initialized);
    [[nodiscard]] bool initialized() const;

    void set_has_user_consent(bool consent);
    void set_do_not_sell(bool do_not_sell);
    /// None until the game set the flag.
    [[nodiscard]] std::optional<bool> has_user_consent() const;
    [[nodiscard]] std::optional<bool> do_not_sell() const;

    void set_interstitial_callbacks(AdCallbacks callbacks);
    void set_rewarded_callbacks(AdCallbacks callbacks);

    void load_interstitial(const std::string& unit);
    void load_rewarded(const std::string& unit);
    [[nodiscard]] bool is_interstitial_ready(const std::string& unit) const;
    [[nodiscard]] bool is_rewarded_ready(const std::string& unit) const;
    void show_interstitial(const std::string& unit, const std::string& placement);
    void show_rewarded(const std::string& unit, const std::string& placement);
    void set_local_extra(const std::string& unit, const std::string& key, const std::string& value);
    void set_extra_parameter(const std::string& unit, const std::string& key, const std::string& value);
    /// Opens the service's debugger screen (recorded only).
    void show_mediation_debugger();

    /// Banner and medium rectangle views. Creating one answers through the
    /// "create_banner" / "create_mrec" script with a loaded or load-failed
    /// notice, and so does "load_mrec"; the rest is recorded.
    void set_banner_callbacks(AdCallbacks callbacks);
    void create_banner(const std::string& unit, const std::string& position);
    void set_banner_width(const std::string& unit, float width);
    void set_banner_background_color(const std::string& unit, const std::string& colour);
    void show_banner(const std::string& unit);
    void hide_banner(const std::string& unit);
    void set_mrec_callbacks(AdCallbacks callbacks);
    void create_mrec(const std::string& unit, const std::string& position);
    void load_mrec(const std::string& unit);
    void show_mrec(const std::string& unit);
    void hide_mrec(const std::string& unit);
    /// A refresh of the banner: its loaded notice again, on the calling thread.
    void raise_banner_refresh(const std::string& unit);
    /// A load failure of the banner (or the medium rectangle), on the calling thread.
    void raise_view_load_failed(bool banner, const std::string& unit, const AdError& error);

    // Controls.
    /// Loads asked for the unit so far.
    [[nodiscard]] int loads(const std::string& unit) const;
    /// Makes a unit ready (or not) without any notice.
    void set_ready(const std::string& unit, bool ready);
    /// An ad is up (shown and not closed yet).
    [[nodiscard]] bool showing() const;
    /// Closes the ad that is up, on the calling thread: the reward first when
    /// `rewarded` (rewarded units only), then `hidden`. Nothing when none is up.
    void close_shown(bool rewarded);
    /// Raises `clicked` / `revenue_paid` of the kind on the calling thread.
    void raise_click(bool rewarded_kind, const std::string& unit);
    void raise_revenue(bool rewarded_kind, const std::string& unit, double revenue);
    /// The same with every field of the ad information given.
    void raise_revenue(bool rewarded_kind, const AdInfo& info, double revenue);
    /// The banner's `revenue_paid`, on the calling thread.
    void raise_banner_revenue(const AdInfo& info, double revenue);
    /// The revenue the unit's next loaded notices announce (0 until set).
    void set_unit_revenue(const std::string& unit, double revenue);
    /// The country code of the service's configuration ("US" until set).
    [[nodiscard]] std::string country_code() const;
    void set_country_code(const std::string& code);
    void reset() override;

private:
    enum class Kind { Interstitial, Rewarded, Banner, Mrec };
    void answer_view(Kind kind, const std::string& call, const std::string& unit);
    void load(Kind kind, const std::string& call, const std::string& unit);
    void show(Kind kind, const std::string& call, const std::string& unit, const std::string& placement);
    [[nodiscard]] AdCallbacks callbacks(Kind kind);

    mutable std::mutex mutex_;
    bool initialized_ = false;
    std::string country_code_ = "US";
    std::optional<bool> consent_;
    std::optional<bool> do_not_sell_;
    AdCallbacks interstitial_;
    AdCallbacks rewarded_;
    AdCallbacks banner_;
    AdCallbacks mrec_;
    std::map<std::string, bool> ready_;
    std::map<std::string, int> loads_;
    std::map<std::string, double> unit_revenue_;
    std::optional<AdInfo> shown_;
    Kind shown_kind_ = Kind::Interstitial;
};

}  // namespace services
