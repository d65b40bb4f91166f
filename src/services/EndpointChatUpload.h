#pragma once
// The chat service's file upload behind the fake transport: a multipart form
// POSTed to the address the upload-address endpoint granted. That address
// carries its own authorisation, so the token must not travel with it.

#include "services/EndpointScripted.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace services::endpoints {

/// One part of a posted multipart form.
struct FormPart {
    std::string name;
    std::string filename;  ///< empty for a plain field
    std::string mime;
    std::string data;
};

class ChatUpload : public Scripted<ChatUpload> {
public:
    /// `token` is only watched for: uploads() redacts it and carried_token() reports it.
    ChatUpload(engine::FakeTransport& fake, const std::string& upload_url, const std::string& token);
    ChatUpload(const std::shared_ptr<engine::FakeTransport>& fake, const std::string& upload_url,
               const std::string& token)
        : ChatUpload(*fake, upload_url, token) {}

    ChatUpload& accepts(std::string reply = "OK") { return responds(200, std::move(reply)); }

    /// The parts of every upload, in order.
    [[nodiscard]] std::vector<FormPart> uploads() const;
    /// True when the token went out with an upload anywhere: header, address or body.
    [[nodiscard]] bool carried_token() const { return route().saw(token_); }

    /// Splits a multipart/form-data body by the boundary of its content type;
    /// a body that does not parse gives no parts.
    [[nodiscard]] static std::vector<FormPart> parse_form(std::string_view content_type, std::string_view body);

private:
    std::string token_;
};

}  // namespace services::endpoints
