#pragma once
// A multipart/form-data body, built by the engine so that every transport
// sends the same bytes. Names and file names are quoted; a quote or a line
// break in them is percent-encoded, never passed into the part headers.

#include <string>
#include <vector>

namespace engine {

class MultipartForm {
public:
    void add_field(std::string name, std::string value);
    void add_file(std::string name, std::string bytes, std::string filename, std::string mime);

    /// A boundary that occurs in no part.
    [[nodiscard]] std::string boundary() const;
    [[nodiscard]] std::string content_type() const;
    [[nodiscard]] std::string body() const;
    [[nodiscard]] bool empty() const { return parts_.empty(); }

private:
    struct Part {
        std::string name;
        std::string data;
        std::string filename;
        std::string mime;
        bool file = false;
    };
    std::vector<Part> parts_;
};

}  // namespace engine
