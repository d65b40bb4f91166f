#include "services/EndpointChatUpload.h"

#include "engine/compat/Text.h"

namespace services::endpoints {

namespace {

/// The quoted value of `key="..."` inside a part header line.
std::string quoted_param(std::string_view line, std::string_view key) {
    const std::string needle = "; " + std::string(key) + "=\"";
    const std::size_t at = line.find(needle);
    if (at == std::string_view::npos) return {};
    const std::size_t from = at + needle.size();
    const std::size_t to = line.find('"', from);
    return std::string(line.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from));
}

}  // namespace

ChatUpload::ChatUpload(engine::FakeTransport& fake, const std::string& upload_url, const std::string& token)
    : Scripted(fake, "POST", Route::any_when_empty(upload_url)), token_(token) {
    route().redact(token);
}

std::vector<FormPart> ChatUpload::uploads() const {
    std::vector<FormPart> out;
    for (const engine::HttpRequest& r : requests())
        for (FormPart& p : parse_form(r.header("Content-Type"), r.body)) out.push_back(std::move(p));
    return out;
}

std::vector<FormPart> ChatUpload::parse_form(std::string_view content_type, std::string_view body) {
    const std::size_t b = content_type.find("boundary=");
    if (b == std::string_view::npos) return {};
    std::string boundary(content_type.substr(b + 9));
    if (boundary.size() >= 2 && boundary.front() == '"' && boundary.back() == '"')
        boundary = boundary.substr(1, boundary.size() - 2);
    if (boundary.empty()) return {};
    const std::string delimiter = "--" + boundary;

    std::vector<FormPart> parts;
    std::size_t at = body.find(delimiter);
    while (at != std::string_view::npos) {
        at += delimiter.size();
        if (body.substr(at, 2) == "--") return parts;
        if (body.substr(at, 2) != "\r\n") return {};
        at += 2;
        const std::size_t head_end = body.find("\r\n\r\n", at);
        if (head_end == std::string_view::npos) return {};
        const std::size_t next = body.find("\r\n" + delimiter, head_end + 4);
        if (next == std::string_view::npos) return {};

        FormPart part;
        std::string_view head = body.substr(at, head_end - at);
        while (!head.empty()) {
            const std::size_t eol = head.find("\r\n");
            const std::string_view line = head.substr(0, eol);
            if (engine::compat::starts_with_ignore_case(line, "Content-Disposition:")) {
                part.name = quoted_param(line, "name");
                part.filename = quoted_param(line, "filename");
            } else if (engine::compat::starts_with_ignore_case(line, "Content-Type:")) {
                part.mime = std::string(engine::compat::trim(line.substr(13)));
            }
            if (eol == std::string_view::npos) break;
            head = head.substr(eol + 2);
        }
        part.data = std::string(body.substr(head_end + 4, next - head_end - 4));
        parts.push_back(std::move(part));
        at = next + 2;
    }
    return parts;
}

}  // namespace services::endpoints
