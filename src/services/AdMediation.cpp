/*
 * Records ad requests, then lets a scripted outcome drive the callbacks registered for the ad
 * kind. Full-screen ads go through load and show, which share the ready flags and the shown ad
 * with close_shown; banner and medium rectangle views go through answer_view, which keeps no
 * state. One non-recursive mutex guards the state, so callbacks are copied under it and run after
 * its release, and may call back into this object. A notice whose callback is not registered when
 * it is raised is dropped.
 */
#include "services/AdMediation.h"

#include <memory>
#include <utility>

namespace services {

// The key is registered as a secret before the call is recorded, and the entry itself gets just
// the field name, not the value.
void AdMediation::set_sdk_key(const std::string& key) {
    if (!key.empty()) call_log().add_secret(key);
    record("set_sdk_key", CallArgs().secret("key"));
}

void AdMediation::set_verbose_logging(bool on) { record("set_verbose_logging", CallArgs().add("on", on)); }

void AdMediation::initialize(std::function<void()> on_initialized) {
    record("initialize");
    answer("initialize", [this, on_initialized = std::move(on_initialized)](const Outcome& o) {
        // A failed answer raises nothing: on_initialized is not called and the flag keeps its
        // value.
        if (!o.ok()) return;
        {
            // The flag is set before the notice so that a handler asking initialized() gets true;
            // the inner scope frees the mutex, which initialized() locks again.
            std::lock_guard lock(mutex_);
            initialized_ = true;
        }
        if (on_initialized) on_initialized();
    });
}

bool AdMediation::initialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void AdMediation::set_has_user_consent(bool consent) {
    record("set_has_user_consent", CallArgs().add("consent", consent));
    std::lock_guard lock(mutex_);
    consent_ = consent;
}

void AdMediation::set_do_not_sell(bool do_not_sell) {
    record("set_do_not_sell", CallArgs().add("do_not_sell", do_not_sell));
    std::lock_guard lock(mutex_);
    do_not_sell_ = do_not_sell;
}

std::optional<bool> AdMediation::has_user_consent() const {
    std::lock_guard lock(mutex_);
    return consent_;
}

std::optional<bool> AdMediation::do_not_sell() const {
    std::lock_guard lock(mutex_);
    return do_not_sell_;
}

void AdMediation::set_interstitial_callbacks(AdCallbacks callbacks) {
    record("set_interstitial_callbacks");
    std::lock_guard lock(mutex_);
    interstitial_ = std::move(callbacks);
}

void AdMediation::set_rewarded_callbacks(AdCallbacks callbacks) {
    record("set_rewarded_callbacks");
    std::lock_guard lock(mutex_);
    rewarded_ = std::move(callbacks);
}

// Returns a copy, so a notice in progress keeps its handlers even if another thread replaces the
// set meanwhile. Must be called without mutex_ held, since it locks it.
AdCallbacks AdMediation::callbacks(Kind kind) {
    std::lock_guard lock(mutex_);
    switch (kind) {
        case Kind::Rewarded: return rewarded_;
        case Kind::Banner: return banner_;
        case Kind::Mrec: return mrec_;
        case Kind::Interstitial: break;
    }
    return interstitial_;
}

void AdMediation::load(Kind kind, const std::string& call, const std::string& unit) {
    record(call, CallArgs().add("unit", unit));
    {
        std::lock_guard lock(mutex_);
        // Counted on request, before the outcome is known, so failed loads count too.
        ++loads_[unit];
    }
    answer(call, [this, kind, unit](const Outcome& o) {
        // Looked up when the outcome arrives, so a set registered after the load request still
        // gets the notice.
        const AdCallbacks cb = callbacks(kind);
        if (o.ok()) {
            AdInfo info{unit, kNetwork, ""};
            {
                std::lock_guard lock(mutex_);
                // Set before loaded is raised, so a handler can test or show the unit at once. A
                // failed load does not touch the flag: a unit that was ready stays ready.
                ready_[unit] = true;
                const auto it = unit_revenue_.find(unit);
                info.revenue = it == unit_revenue_.end() ? 0.0 : it->second;
            }
            const Json& p = o.payload();
            // A numeric payload revenue beats the unit's stored one for this notice and is not
            // stored itself. With 0.02 stored, {"revenue": 0.5} announces 0.5, while a payload
            // without revenue announces 0.02; with neither it is 0.0.
            if (p.is_object() && p.contains("revenue") && p["revenue"].is_number()) {
                info.revenue = p["revenue"].get<double>();
            }
            if (cb.loaded) cb.loaded(info);
        } else if (cb.load_failed) {
            cb.load_failed(unit, AdError{o.code(), o.message()});
        }
    });
}

void AdMediation::load_interstitial(const std::string& unit) { load(Kind::Interstitial, "load_interstitial", unit); }
void AdMediation::load_rewarded(const std::string& unit) { load(Kind::Rewarded, "load_rewarded", unit); }

bool AdMediation::is_interstitial_ready(const std::string& unit) const {
    std::lock_guard lock(mutex_);
    const auto it = ready_.find(unit);
    return it != ready_.end() && it->second;
}

// ready_ is keyed by unit alone, so both kinds share one flag per unit name.
bool AdMediation::is_rewarded_ready(const std::string& unit) const { return is_interstitial_ready(unit); }

void AdMediation::show(Kind kind, const std::string& call, const std::string& unit, const std::string& placement) {
    record(call, CallArgs().add("unit", unit).add("placement", placement));
    {
        std::lock_guard lock(mutex_);
        // Cleared on the request, before the outcome: even a failed show leaves the unit not ready
        // until a load succeeds or set_ready is called. Readiness is not tested here; the scripted
        // outcome alone decides.
        ready_[unit] = false;
    }
    answer(call, [this, kind, unit, placement](const Outcome& o) {
        const AdCallbacks cb = callbacks(kind);
        const AdInfo info{unit, kNetwork, placement};
        if (!o.ok()) {
            if (cb.display_failed) cb.display_failed(info, AdError{o.code(), o.message()});
            return;
        }
        {
            std::lock_guard lock(mutex_);
            // Stored before displayed is raised, so showing() is true inside that handler and it
            // can call close_shown(). The close at the end then finds nothing and raises no second
            // hidden.
            shown_ = info;
            shown_kind_ = kind;
        }
        if (cb.displayed) cb.displayed(info);
        const Json& p = o.payload();
        // Here the payload's revenue is a payment: {"revenue": 0.01} on a rewarded unit calls
        // revenue_paid with 0.01 and the format "REWARDED". The format is set on a copy, so the
        // info of the other notices has none.
        if (p.is_object() && p.contains("revenue") && p["revenue"].is_number() && cb.revenue_paid) {
            AdInfo paid = info;
            paid.ad_format = kind == Kind::Rewarded ? "REWARDED" : "INTER";
            cb.revenue_paid(paid, p["revenue"].get<double>());
        }
        if (p.is_object() && p.value("stay_open", false)) return;
        // A payload that is not an object, or lacks "rewarded", grants the reward. close_shown
        // drops it for interstitials, so the kind need not be tested here.
        close_shown(!p.is_object() || p.value("rewarded", true));
    });
}

void AdMediation::show_interstitial(const std::string& unit, const std::string& placement) {
    show(Kind::Interstitial, "show_interstitial", unit, placement);
}

void AdMediation::show_rewarded(const std::string& unit, const std::string& placement) {
    show(Kind::Rewarded, "show_rewarded", unit, placement);
}

void AdMediation::set_local_extra(const std::string& unit, const std::string& key, const std::string& value) {
    record("set_local_extra", CallArgs().add("unit", unit).add("key", key).add("value", value));
}

void AdMediation::set_extra_parameter(const std::string& unit, const std::string& key, const std::string& value) {
    record("set_extra_parameter", CallArgs().add("unit", unit).add("key", key).add("value", value));
}

void AdMediation::show_mediation_debugger() { record("show_mediation_debugger"); }

void AdMediation::set_unit_revenue(const std::string& unit, double revenue) {
    std::lock_guard lock(mutex_);
    unit_revenue_[unit] = revenue;
}

int AdMediation::loads(const std::string& unit) const {
    std::lock_guard lock(mutex_);
    const auto it = loads_.find(unit);
    // A unit never asked for gives 0, and the lookup by find adds no entry for it.
    return it == loads_.end() ? 0 : it->second;
}

void AdMediation::set_ready(const std::string& unit, bool ready) {
    std::lock_guard lock(mutex_);
    ready_[unit] = ready;
}

bool AdMediation::showing() const {
    std::lock_guard lock(mutex_);
    return shown_.has_value();
}

// Takes the shown ad out under the lock and raises the notices afterwards. Of two closes racing
// each other just one gets the ad, so its reward and hidden notices are not doubled.
void AdMediation::close_shown(bool rewarded) {
    std::optional<AdInfo> info;
    Kind kind = Kind::Interstitial;
    {
        std::lock_guard lock(mutex_);
        info = std::move(shown_);
        // Moving from an optional leaves it engaged with a moved-from value, so without this reset
        // showing() would stay true and a second close would raise hidden again.
        shown_.reset();
        kind = shown_kind_;
    }
    if (!info) return;
    const AdCallbacks cb = callbacks(kind);
    if (kind == Kind::Rewarded && rewarded && cb.reward_received) cb.reward_received(*info);
    if (cb.hidden) cb.hidden(*info);
}

void AdMediation::raise_click(bool rewarded_kind, const std::string& unit) {
    const AdCallbacks cb = callbacks(rewarded_kind ? Kind::Rewarded : Kind::Interstitial);
    if (cb.clicked) cb.clicked(AdInfo{unit, kNetwork, ""});
}

void AdMediation::raise_revenue(bool rewarded_kind, const std::string& unit, double revenue) {
    AdInfo info{unit, kNetwork, ""};
    info.ad_format = rewarded_kind ? "REWARDED" : "INTER";
    raise_revenue(rewarded_kind, info, revenue);
}

void AdMediation::raise_revenue(bool rewarded_kind, const AdInfo& info, double revenue) {
    const AdCallbacks cb = callbacks(rewarded_kind ? Kind::Rewarded : Kind::Interstitial);
    if (cb.revenue_paid) cb.revenue_paid(info, revenue);
}

void AdMediation::raise_banner_revenue(const AdInfo& info, double revenue) {
    const AdCallbacks cb = callbacks(Kind::Banner);
    if (cb.revenue_paid) cb.revenue_paid(info, revenue);
}

std::string AdMediation::country_code() const {
    std::lock_guard lock(mutex_);
    return country_code_;
}

void AdMediation::set_country_code(const std::string& code) {
    std::lock_guard lock(mutex_);
    country_code_ = code;
}

// Drops the per-unit state and the shown ad without raising hidden. Callbacks, consent flags, the
// initialised flag and the country code are kept.
void AdMediation::reset() {
    FakeService::reset();
    std::lock_guard lock(mutex_);
    ready_.clear();
    loads_.clear();
    unit_revenue_.clear();
    shown_.reset();
}

// Touches neither ready_ nor loads_, so is_interstitial_ready and loads learn nothing from views,
// and the loaded info carries revenue 0.0.
void AdMediation::answer_view(Kind kind, const std::string& call, const std::string& unit) {
    answer(call, [this, kind, unit](const Outcome& o) {
        const AdCallbacks cb = callbacks(kind);
        if (o.ok()) {
            if (cb.loaded) cb.loaded(AdInfo{unit, kNetwork, ""});
        } else if (cb.load_failed) {
            cb.load_failed(unit, AdError{o.code(), o.message()});
        }
    });
}

void AdMediation::set_banner_callbacks(AdCallbacks callbacks) {
    record("set_banner_callbacks");
    std::lock_guard lock(mutex_);
    banner_ = std::move(callbacks);
}

void AdMediation::create_banner(const std::string& unit, const std::string& position) {
    record("create_banner", CallArgs().add("unit", unit).add("position", position));
    answer_view(Kind::Banner, "create_banner", unit);
}

void AdMediation::set_banner_width(const std::string& unit, float width) {
    record("set_banner_width", CallArgs().add("unit", unit).add("width", width));
}

void AdMediation::set_banner_background_color(const std::string& unit, const std::string& colour) {
    record("set_banner_background_color", CallArgs().add("unit", unit).add("colour", colour));
}

void AdMediation::show_banner(const std::string& unit) { record("show_banner", CallArgs().add("unit", unit)); }
void AdMediation::hide_banner(const std::string& unit) { record("hide_banner", CallArgs().add("unit", unit)); }

void AdMediation::set_mrec_callbacks(AdCallbacks callbacks) {
    record("set_mrec_callbacks");
    std::lock_guard lock(mutex_);
    mrec_ = std::move(callbacks);
}

void AdMediation::create_mrec(const std::string& unit, const std::string& position) {
    record("create_mrec", CallArgs().add("unit", unit).add("position", position));
    answer_view(Kind::Mrec, "create_mrec", unit);
}

void AdMediation::load_mrec(const std::string& unit) {
    record("load_mrec", CallArgs().add("unit", unit));
    // Answers through a script of its own name, so creating the view can succeed while a later
    // load fails.
    answer_view(Kind::Mrec, "load_mrec", unit);
}

void AdMediation::show_mrec(const std::string& unit) { record("show_mrec", CallArgs().add("unit", unit)); }
void AdMediation::hide_mrec(const std::string& unit) { record("hide_mrec", CallArgs().add("unit", unit)); }

void AdMediation::raise_banner_refresh(const std::string& unit) {
    const AdCallbacks cb = callbacks(Kind::Banner);
    if (cb.loaded) cb.loaded(AdInfo{unit, kNetwork, ""});
}

void AdMediation::raise_view_load_failed(bool banner, const std::string& unit, const AdError& error) {
    const AdCallbacks cb = callbacks(banner ? Kind::Banner : Kind::Mrec);
    if (cb.load_failed) cb.load_failed(unit, error);
}

}  // namespace services
