#pragma once
// The records and enumerations the analytics router passes on: ad errors and
// paid impressions, custom-event parameters and their builders, and the
// funnel and interstitial decision-step names.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Kavendro::Analytics {

enum class EErrorFromType : int { Unknown = 0, MaxSdk = 1, Admob = 2, LevelPlay = 3 };

struct ErrorInfo {
    EErrorFromType ErrorFromType = EErrorFromType::Unknown;
    std::int32_t ErrorCode = 0;
    std::string ErrorStr;
    friend bool operator==(const ErrorInfo&, const ErrorInfo&) = default;
};

/// One paid ad impression; the revenue is in US dollars.
struct RevenuePaidInfo {
    std::string NetworkName;
    std::string AdUnitId;
    std::string Placement;
    std::string NetworkPlacement;
    double Revenue = 0.0;
    std::string AdFormat;
    std::string CountryCode;
};

template <class T>
struct CustomEventParam {
    std::string Name;
    T Value{};
    CustomEventParam() = default;
    CustomEventParam(std::string name, T value) : Name(std::move(name)), Value(std::move(value)) {}
};

using CustomEventStringParam = CustomEventParam<std::string>;
using CustomEventLongParam = CustomEventParam<std::int64_t>;
using CustomEventDoubleParam = CustomEventParam<double>;

/// A caller's builder of one parameter list; names are not compared, so a
/// repeated name gives two entries.
template <class Param, class T>
class CustomEventParamGroup {
public:
    CustomEventParamGroup& Add(std::string name, T value)
    {
        _list.emplace_back(std::move(name), std::move(value));
        return *this;
    }
    /// The list itself, not a copy.
    [[nodiscard]] std::vector<Param>& ToList() { return _list; }

private:
    std::vector<Param> _list;
};

using CustomEventStringParamGroup = CustomEventParamGroup<CustomEventStringParam, std::string>;
using CustomEventLongParamGroup = CustomEventParamGroup<CustomEventLongParam, std::int64_t>;
using CustomEventDoubleParamGroup = CustomEventParamGroup<CustomEventDoubleParam, double>;

enum class EFunnelCategory : int { Tutorial = 0, Normal = 1 };
enum class EFunnelAction : int { Start = 0, End = 1, Open = 2 };
enum class EFunnelEventKey : int { FirstOpen = 0, World = 1, Level = 2 };

/// The interstitial decision steps, sent as custom events under the member name.
enum class EInterstitialAdsFunnel : int {
    ADFN_ISC_S = 0,
    ADFN_ISC_1_CHECK = 1,
    ADFN_ISC_2_ON = 2,
    ADFN_ISC_3_LV = 3,
    ADFN_ISC_4_INTER = 4,
    ADFN_ISC_5_N_N = 5,
    ADFN_ISC_6_TRY = 6,
    ADFN_ISC_7_CALLBACK = 7,
    ADFN_ISC_8_ID = 8,
    ADFN_ISC_9_READY = 9,
    ADFN_ISC_10_CALL = 10,
    ADFN_ISC_E = 11,
};

[[nodiscard]] std::string_view ToString(EInterstitialAdsFunnel step);

}  // namespace Kavendro::Analytics
