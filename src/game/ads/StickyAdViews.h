#pragma once
// The two ad kinds that stay on screen, shared by the mediation adapters: the
// banner (one unit, created with a header-bidding pre-bid, shown and hidden
// on the ad manager's request) and the medium rectangle (one unit, created
// when the mediation service starts, never shown by the game itself).
//
// The adapters differ in a few details, given as options. Every notice of
// the mediation and header-bidding services is posted to the main thread's
// dispatcher before it touches these views. A failed medium-rectangle load
// is retried after 2^min(6, n) s, reset by a load: an immediate retry would
// spin while offline.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Routine.h"
#include "game/ads/AdTypes.h"

namespace services {
struct AdInfo;
struct AdError;
}  // namespace services

namespace Kavendro::Util {
class LogClassPrinter;
}

namespace Kavendro::Ads::Adapter {

class StickyAdViews {
public:
    static constexpr int PREBID_BANNER_WIDTH = 320;
    static constexpr int PREBID_BANNER_HEIGHT = 50;
    static constexpr const char* BANNER_BACKGROUND = "#000000FF";
    static constexpr const char* MREC_POSITION = "bottom_center";
    static constexpr int RETRY_MAX_EXPONENT = 6;
    static constexpr const char* REQUESTING_NETWORK = "mediation";

    struct Options {
        /// The banner asks for its pre-bid only once the header-bidding
        /// service was started (`SetHeaderBiddingOn`); otherwise whenever
        /// the banner slot id is set.
        bool bidOnlyWithHeaderBidding = true;
        /// A failed banner load writes its code and message to the log;
        /// otherwise it only clears the loaded mark.
        bool logBannerLoadFailure = true;
        /// `ShowBanner` and `HideBanner` write their BEGIN and END lines.
        bool logBannerShowHide = true;
        /// The adapter's printer: the medium rectangle's lines and the
        /// banner's loaded notice go through it. Without one, the medium
        /// rectangle writes plain "[ApplovinAdapter.<operation>] " lines.
        Util::LogClassPrinter* printer = nullptr;
    };
    /// A paid banner impression, on the main thread.
    using BannerRevenueHandler = std::function<void(const services::AdInfo&, double revenue)>;

    explicit StickyAdViews(Options options);
    ~StickyAdViews();
    StickyAdViews(const StickyAdViews&) = delete;
    StickyAdViews& operator=(const StickyAdViews&) = delete;

    void SetHeaderBiddingOn(bool on) { _headerBiddingOn = on; }
    /// At the mediation service's initialised notice: the banner's notices
    /// and the medium rectangle's set-up.
    void Start(BannerRevenueHandler bannerRevenue);

    void LoadBanner(BannerPosiiton position, std::optional<float> width);
    void ShowBanner();
    void HideBanner();
    [[nodiscard]] bool IsMRECReady() const { return _isInitedMREC && _isLoadedMREC; }
    void ShowMREC();
    void HideMREC();
    void InitializeMREC();

    /// The service's banner position for ours; bottom centre for any other value.
    [[nodiscard]] static std::string BannerPositionName(BannerPosiiton position);
    [[nodiscard]] static const std::string& BannerAdUnitId();
    [[nodiscard]] static const std::string& MRECAdUnitId();

    // Reads for tests.
    [[nodiscard]] int MRECRetryAttempt() const { return _mrecRetryAttempt; }
    [[nodiscard]] bool IsBannerLoaded() const { return _bannerLoaded; }
    [[nodiscard]] bool IsBannerWanted() const { return _bannerShow; }
    [[nodiscard]] bool IsShowingMREC() const { return _isShowingMREC; }

private:
    template <class... A, class F>
    std::function<void(A...)> OnMain(F fn);

    void CreateMaxBannerWithAmazon();
    void CreateMaxBanner();
    void OnBannerLoaded(const services::AdInfo& info);
    void OnBannerLoadFailed(const std::string& unit, const services::AdError& error);
    void OnMRECLoaded(const services::AdInfo& info);
    void OnMRECLoadFailed(const std::string& unit, const services::AdError& error);
    void OnMRECNotice(const std::string& operation, const services::AdInfo& info);
    /// One medium-rectangle line: the printer's `tag` line, or the plain form.
    void MRECLine(const std::string& operation, const char* tag, const std::string& text) const;

    friend engine::Routine Co_RetryStickyMREC(std::weak_ptr<int> alive, StickyAdViews* self, double seconds);

    Options _options;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    bool _headerBiddingOn = false;
    BannerRevenueHandler _bannerRevenue;

    bool _bannerProcLoading = false;
    bool _bannerLoaded = false;
    bool _bannerShow = false;
    bool _bannerReservedShow = false;
    BannerPosiiton _bannerPosition = BannerPosiiton::TOP;
    std::optional<float> _bannerWidth;
    bool _isInitedMREC = false;
    bool _isLoadedMREC = false;
    bool _isShowingMREC = false;
    int _mrecRetryAttempt = 0;
    engine::RoutineHandle _mrecRetry;
};

}  // namespace Kavendro::Ads::Adapter
