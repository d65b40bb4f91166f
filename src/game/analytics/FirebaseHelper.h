#pragma once
// The bridge through which every analytics-service handler sends. Events are
// dropped, silently, until the service's dependency check has succeeded
// (App::IsInitedFirebase); then the parameters go out in the caller's order,
// each by its kind, followed by the user properties.

#include <any>
#include <string>
#include <utility>
#include <vector>

namespace Kavendro::Analytics {

/// Parameter name → value of any kind, in the caller's order. Texts become
/// text parameters, 32- and 64-bit integers integer parameters, doubles and
/// floats floating-point ones; an empty value or any other kind is skipped.
using EventParameters = std::vector<std::pair<std::string, std::any>>;

class FirebaseHelper {
public:
    static void LogEvent(const std::string& eventName, const EventParameters& parameters);
    FirebaseHelper() = delete;
};

}  // namespace Kavendro::Analytics
