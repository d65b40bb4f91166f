#include "services/EndpointIngestion.h"

namespace services::endpoints {

Ingestion::Ingestion(engine::FakeTransport& fake, const std::string& url)
    : Scripted(fake, "POST", url.empty() ? "*write_to_bigqueryV2" : url) {}

Ingestion& Ingestion::replies(int code, const std::string& table, const std::string& msg, const std::string& tm) {
    Json j = Json::object();
    j["tm"] = tm;
    j["table"] = table;
    j["code"] = code;
    j["msg"] = msg;
    return answers_json(j);
}

std::vector<std::string> Ingestion::tables() const {
    std::vector<std::string> out;
    for (const Json& e : envelopes()) {
        const auto it = e.is_object() ? e.find("t_id") : e.end();
        out.push_back(it != e.end() && it->is_string() ? it->get<std::string>() : std::string());
    }
    return out;
}

std::vector<std::size_t> Ingestion::row_counts() const {
    std::vector<std::size_t> out;
    for (const Json& e : envelopes()) {
        const auto it = e.is_object() ? e.find("data") : e.end();
        out.push_back(it != e.end() && it->is_array() ? it->size() : 0);
    }
    return out;
}

}  // namespace services::endpoints
