/*
 * Turns the reply text into a response in stages: length check, parse, object check, then a copy
 * of each known member. The first failing stage fills the error and ends the read.
 */
#include "framework/util/country/IPInfoResponse.h"

#include <nlohmann/json.hpp>

#include "engine/compat/JsonRead.h"

namespace Kavendro::Util {

std::optional<IPInfoResponse> IPInfoResponse::FromJson(std::string_view text, std::size_t maxBytes,
                                                       std::string& error)
{
    // Checked before parsing, so an overlong reply costs no parse; exactly maxBytes still passes.
    if (text.size() > maxBytes) {
        error = "the reply is longer than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    engine::compat::JsonRead<nlohmann::json> read = engine::compat::read_json_as<nlohmann::json>(text);
    if (!read.tree) {
        error = read.error;
        return std::nullopt;
    }
    const nlohmann::json& json = *read.tree;
    // Without this, an array such as [1] would pass as a response with every field empty.
    if (!json.is_object()) {
        error = std::string("the reply is a JSON ") + json.type_name() + ", not an object";
        return std::nullopt;
    }
    IPInfoResponse response;
    const auto member = [&json](const char* name, std::string& field) {
        const auto it = json.find(name);
        // The type test comes first because get<std::string> throws on other types; a numeric
        // "postal": 12345 leaves the field empty.
        if (it != json.end() && it->is_string()) {
            field = it->get<std::string>();
        }
    };
    member("ip", response.ip);
    member("city", response.city);
    member("region", response.region);
    member("country", response.country);
    member("loc", response.loc);
    member("org", response.org);
    member("postal", response.postal);
    member("timezone", response.timezone);
    return response;
}

}  // namespace Kavendro::Util
