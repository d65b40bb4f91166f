#pragma once
// The chat service's upload-address endpoint behind the fake transport:
// GET endpoint + "?filename=<name>&length=<bytes>", answered with
// {"ok", "error", "upload_url", "file_id"}.

#include "services/EndpointChatSettings.h"
#include "services/EndpointScripted.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace services::endpoints {

class ChatUploadUrl : public Scripted<ChatUploadUrl> {
public:
    ChatUploadUrl(engine::FakeTransport& fake, const ChatSettings& settings);
    ChatUploadUrl(const std::shared_ptr<engine::FakeTransport>& fake, const ChatSettings& settings)
        : ChatUploadUrl(*fake, settings) {}

    /// The address asked for a file, its name escaped.
    [[nodiscard]] static std::string url_for(const ChatSettings& settings, const std::string& filename,
                                             std::int64_t length);

    /// "ok" true with the address to upload to and the file's id.
    ChatUploadUrl& grants(const std::string& upload_url, const std::string& file_id);
    ChatUploadUrl& refuses(const std::string& error);

    [[nodiscard]] std::vector<std::string> filenames() const { return query_values("filename"); }
    /// The "length" of each request, as sent (decimal text).
    [[nodiscard]] std::vector<std::string> lengths() const { return query_values("length"); }
    [[nodiscard]] bool authorised() const { return route().every_request_has("Authorization", bearer_); }

private:
    std::string bearer_;
};

}  // namespace services::endpoints
