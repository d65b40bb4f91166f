/*
 * Serves texts and object templates by path: registered texts come from memory, others from files
 * under the content root, and templates are built by their builder on first load. Text files are
 * read again on each call, whereas a built template is kept as a handle.
 */
#include "engine/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/Runtime.h"
#include "engine/system/Log.h"

namespace engine {

Resources::Resources(std::string content_root) : content_root_(std::move(content_root)) {}

bool Resources::is_safe_path(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The bound includes size() so that a trailing slash is seen: for "a/" the second round starts
    // at 2, finds an empty segment and refuses the path.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string_view seg = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

void Resources::register_text(std::string path, std::string text) { texts_[std::move(path)] = std::move(text); }

std::optional<TextAsset> Resources::load_text(const std::string& path) const {
    // Registered texts win over files and are matched before the path check, which guards file
    // access only.
    if (auto it = texts_.find(path); it != texts_.end()) return TextAsset{it->second};
    if (!is_safe_path(path) || content_root_.empty()) return std::nullopt;
    for (const char* ext : {"", ".json", ".txt"}) {
        std::ifstream in(content_root_ + "/" + path + ext, std::ios::binary);
        if (!in) continue;
        std::ostringstream ss;
        ss << in.rdbuf();
        std::string text = ss.str();
        // Drops a leading UTF-8 byte order mark, so parsers start at the real text.
        if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
        return TextAsset{std::move(text)};
    }
    return std::nullopt;
}

Resources::Kind Resources::kind_of(const std::string& path) const {
    if (templates_.count(path) != 0) return Kind::Template;
    if (assets_.count(path) != 0) return Kind::Asset;
    // For an unregistered path this reads the whole file just to learn that it exists.
    if (texts_.count(path) != 0 || load_text(path)) return Kind::Text;
    return Kind::None;
}

void Resources::register_template(std::string path, TemplateBuilder builder) {
    TemplateEntry& e = templates_[std::move(path)];
    e.builder = std::move(builder);
    e.built.reset();
}

Handle<GameObject> Resources::load_template(const std::string& path) {
    auto it = templates_.find(path);
    if (it == templates_.end()) return {};
    TemplateEntry& e = it->second;
    // The handle tests false once its root is destroyed, so the tree is then built again.
    if (e.built) return e.built;
    const auto slash = path.rfind('/');
    Runtime& rt = runtime();
    // Stored before the builder runs, so a builder that loads its own path gets the unfinished
    // root instead of recursing. If the builder throws, the partly filled tree stays cached and is
    // returned.
    e.built = rt.create_object(slash == std::string::npos ? path : path.substr(slash + 1), ObjectSpace::Template);
    try {
        e.builder(*e.built);
    } catch (...) {
        rt.log().log_exception(std::current_exception(), "Template." + path);
    }
    return e.built;
}

}  // namespace engine
