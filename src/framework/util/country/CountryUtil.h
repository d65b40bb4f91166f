#pragma once
// Finds the player's country from the device's public address: one GET to
// "<host>/json" of the IP-geolocation service set in CountryUtilSettings,
// whose two-letter "country" code maps to ECountry. The answer goes to the
// callback, once, on the main thread; nothing is stored, and each call sends
// its own request.
//
// Every failure answers Unknown after its log line: no host component (the
// app is quitting), a failed request, a request unanswered for
// REQUEST_TIMEOUT_SECONDS, a reply that is not a readable JSON object, or a
// reply without a country. A code outside the table answers Unknown quietly.
// The callback runs outside the reply guard: an exception it throws is the
// caller's, and it is never called a second time.

#include <functional>
#include <string_view>

#include "engine/Routine.h"
#include "framework/util/country/ECountry.h"

namespace Kavendro::Util {

class CountryUtil {
public:
    using DoneCallback = std::function<void(ECountry)>;

    /// The answer for an empty code.
    static constexpr ECountry _defaultCountry = ECountry::UnitedStates;
    /// Seconds the lookup waits for the service before it answers Unknown.
    static constexpr double REQUEST_TIMEOUT_SECONDS = 10.0;

    /// Starts the lookup on the host component and returns at once.
    static void TryGetCurrentCountry(DoneCallback doneCallback);
    /// The lookup itself, for a caller that runs it on a host of its own.
    [[nodiscard]] static engine::Routine GetCountryFromIP(DoneCallback doneCallback);
    /// Empty gives _defaultCountry; otherwise the ASCII upper case of the code
    /// matched exactly against the table, anything else Unknown.
    [[nodiscard]] static ECountry ParseCountryCode(std::string_view countryCode);

    CountryUtil() = delete;
};

}  // namespace Kavendro::Util
