#pragma once
// A GET of one node of the realtime JSON database behind the fake transport:
// base + "/" + escaped path segments + ".json". The database answers a node
// that holds nothing with the text null.
//
//   endpoints::DbRead::display_name(fake, base, device_id, bundle_key).answers_string("Tester");

#include "services/EndpointScripted.h"

#include <memory>
#include <string>
#include <vector>

namespace services::endpoints {

class DbRead : public Scripted<DbRead> {
public:
    /// `base` is the database setting (empty: any server); each segment is escaped on its own.
    DbRead(engine::FakeTransport& fake, const std::string& base, const std::vector<std::string>& path);
    DbRead(const std::shared_ptr<engine::FakeTransport>& fake, const std::string& base,
           const std::vector<std::string>& path)
        : DbRead(*fake, base, path) {}

    /// base/versions.json
    [[nodiscard]] static DbRead versions(engine::FakeTransport& fake, const std::string& base);
    /// base/<name>/data.json
    [[nodiscard]] static DbRead sheet(engine::FakeTransport& fake, const std::string& base, const std::string& name);
    /// base/devices/<device id>/<bundle key>/displayName.json
    [[nodiscard]] static DbRead display_name(engine::FakeTransport& fake, const std::string& base,
                                             const std::string& device_id, const std::string& bundle_key);

    /// The node's address: segments joined by single slashes, ".json" after the last.
    [[nodiscard]] static std::string node_url(const std::string& base, const std::vector<std::string>& path);

    /// A 200 with this value as JSON text.
    DbRead& answers(const Json& value) { return answers_json(value); }
    /// A 200 with a JSON string, quotes included.
    DbRead& answers_string(const std::string& text) { return answers_json(Json(text)); }
    /// A 200 with the text null: nothing stored there.
    DbRead& answers_null() { return answers_text("null"); }

    [[nodiscard]] const std::string& url() const { return url_; }

private:
    std::string url_;
};

}  // namespace services::endpoints
