#include "engine/web/MultipartForm.h"

namespace engine {

namespace {

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"') out += "%22";
        else if (c == '\r') out += "%0D";
        else if (c == '\n') out += "%0A";
        else out.push_back(c);
    }
    out.push_back('"');
    return out;
}

std::string header_value(const std::string& s) {
    std::string out;
    for (const char c : s)
        if (c != '\r' && c != '\n') out.push_back(c);
    return out;
}

}  // namespace

void MultipartForm::add_field(std::string name, std::string value) {
    parts_.push_back({std::move(name), std::move(value), {}, {}, false});
}

void MultipartForm::add_file(std::string name, std::string bytes, std::string filename, std::string mime) {
    parts_.push_back({std::move(name), std::move(bytes), std::move(filename),
                      mime.empty() ? "application/octet-stream" : std::move(mime), true});
}

std::string MultipartForm::boundary() const {
    // Deterministic, so requests compare byte for byte between runs.
    std::string b = "----PrisonFormBoundary0";
    for (int n = 1;; ++n) {
        bool clash = false;
        for (const Part& p : parts_) {
            if (p.data.find(b) != std::string::npos || p.name.find(b) != std::string::npos) {
                clash = true;
                break;
            }
        }
        if (!clash) return b;
        b += static_cast<char>('a' + n % 26);
    }
}

std::string MultipartForm::content_type() const { return "multipart/form-data; boundary=" + boundary(); }

std::string MultipartForm::body() const {
    const std::string b = boundary();
    std::string out;
    for (const Part& p : parts_) {
        out += "--" + b + "\r\n";
        out += "Content-Disposition: form-data; name=" + quoted(p.name);
        if (p.file) out += "; filename=" + quoted(p.filename);
        out += "\r\n";
        if (p.file) out += "Content-Type: " + header_value(p.mime) + "\r\n";
        out += "\r\n";
        out += p.data;
        out += "\r\n";
    }
    out += "--" + b + "--\r\n";
    return out;
}

}  // namespace engine
