#pragma once
// The geolocation service's answer: a JSON object whose members are matched
// by name. Only `country` is used; unknown members are ignored, and missing
// ones, or ones that are not texts, stay empty.

#include <optional>
#include <string>
#include <string_view>

namespace Kavendro::Util {

struct IPInfoResponse {
    std::string ip;
    std::string city;
    std::string region;
    std::string country;
    std::string loc;
    std::string org;
    std::string postal;
    std::string timezone;

    /// The answer read from `text`; none, with the reason in `error`, when
    /// the text is not a JSON object, nests past the outside-JSON limit or is
    /// longer than `maxBytes`.
    [[nodiscard]] static std::optional<IPInfoResponse> FromJson(std::string_view text, std::size_t maxBytes,
                                                                std::string& error);
};

}  // namespace Kavendro::Util
