#pragma once
// A PUT of one node of the realtime JSON database behind the fake transport,
// at the same address a DbRead of that path reads. The play-time counters
// are written this way.

#include "services/EndpointScripted.h"

#include <memory>
#include <string>
#include <vector>

namespace services::endpoints {

class DbWrite : public Scripted<DbWrite> {
public:
    DbWrite(engine::FakeTransport& fake, const std::string& base, const std::vector<std::string>& path);
    DbWrite(const std::shared_ptr<engine::FakeTransport>& fake, const std::string& base,
            const std::vector<std::string>& path)
        : DbWrite(*fake, base, path) {}

    /// base/devices/<device id>/<bundle key>/playTime/<version key>.json ("total" for the sum).
    [[nodiscard]] static DbWrite play_time(engine::FakeTransport& fake, const std::string& base,
                                           const std::string& device_id, const std::string& bundle_key,
                                           const std::string& version_key);
    /// base/test_log/<bundle key>/<platform>/<version key>.json
    [[nodiscard]] static DbWrite test_log(engine::FakeTransport& fake, const std::string& base,
                                          const std::string& bundle_key, const std::string& platform,
                                          const std::string& version_key);

    /// A 200; the database echoes the value written, which the test states here.
    DbWrite& accepts(std::string echo = {}) { return responds(200, std::move(echo)); }

    /// The body of each PUT, in order.
    [[nodiscard]] std::vector<std::string> bodies() const;
    [[nodiscard]] const std::string& url() const { return url_; }

private:
    std::string url_;
};

}  // namespace services::endpoints
