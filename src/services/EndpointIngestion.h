#pragma once
// The analytics ingestion endpoint behind the fake transport: a POST of one
// envelope {"api_v", "bundle_id", "t_id", "data": [rows]} to an address whose
// path ends in "write_to_bigqueryV2", answered with {"tm", "table", "code",
// "msg"}. Code 888 tells the sender to switch that table off.

#include "services/EndpointScripted.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace services::endpoints {

inline constexpr int kIngestionTableOff = 888;

class Ingestion : public Scripted<Ingestion> {
public:
    /// `url` is the ingestion setting; empty: any address ending in "write_to_bigqueryV2".
    Ingestion(engine::FakeTransport& fake, const std::string& url);
    Ingestion(const std::shared_ptr<engine::FakeTransport>& fake, const std::string& url) : Ingestion(*fake, url) {}

    /// A 200 with this reply record.
    Ingestion& replies(int code, const std::string& table, const std::string& msg, const std::string& tm = {});
    /// Code 200 for `table`.
    Ingestion& accepts(const std::string& table) { return replies(200, table, "success"); }
    /// Code 888 for `table`: the sender stops writing that table for the run.
    Ingestion& switches_off(const std::string& table) { return replies(kIngestionTableOff, table, "disabled"); }

    /// Each posted envelope, parsed; null for a body that is not JSON.
    [[nodiscard]] std::vector<Json> envelopes() const { return json_bodies(); }
    /// The "t_id" of each envelope, empty when it has none.
    [[nodiscard]] std::vector<std::string> tables() const;
    /// The number of rows in each envelope's "data".
    [[nodiscard]] std::vector<std::size_t> row_counts() const;
};

}  // namespace services::endpoints
