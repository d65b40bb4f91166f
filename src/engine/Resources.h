#pragma once
// The resource registry: content code registers assets under resource paths
// ("Kavendro/BuildSetting", "UI/UIManager"); game code loads them by path.
// Paths have no extension, use '/' and are case-sensitive. Loads are cached,
// so repeated loads return the same asset. A missing path or a type mismatch
// gives null without a log.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Handle.h"

namespace engine {

class GameObject;

struct TextAsset {
    std::string text;
    [[nodiscard]] std::vector<std::uint8_t> bytes() const { return {text.begin(), text.end()}; }
};

class Resources {
public:
    using TemplateBuilder = std::function<void(GameObject& root)>;

    explicit Resources(std::string content_root);
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    /// True for a relative path without "." or ".." segments or a backslash.
    [[nodiscard]] static bool is_safe_path(std::string_view path);

    // --- typed assets (settings assets, curves, clip tables, ...) ----------
    template <class T>
    void register_asset(std::string path, std::function<std::shared_ptr<T>()> factory) {
        Entry& e = assets_[std::move(path)];
        e.type = std::type_index(typeid(T));
        e.factory = [f = std::move(factory)]() -> std::shared_ptr<void> { return f(); };
        e.cached.reset();
    }
    /// Replaces an asset with a fixed value (tests).
    template <class T>
    void override_asset(std::string path, std::shared_ptr<T> value) {
        register_asset<T>(std::move(path), [value] { return value; });
    }
    template <class T>
    [[nodiscard]] std::shared_ptr<T> load(const std::string& path) {
        auto it = assets_.find(path);
        if (it == assets_.end() || it->second.type != std::type_index(typeid(T))) return nullptr;
        Entry& e = it->second;
        if (!e.cached) e.cached = e.factory();
        return std::static_pointer_cast<T>(e.cached);
    }
    [[nodiscard]] bool has_asset(const std::string& path) const { return assets_.count(path) != 0; }

    // --- text assets --------------------------------------------------------
    void register_text(std::string path, std::string text);
    /// A registered text, else the file "<content root>/<path>" (also tried
    /// with ".json" and ".txt"). Unsafe paths are refused.
    [[nodiscard]] std::optional<TextAsset> load_text(const std::string& path) const;
    [[nodiscard]] const std::string& content_root() const noexcept { return content_root_; }

    // --- object templates ---------------------------------------------------
    /// The builder fills a fresh root, named after the last path segment,
    /// in asset space at the first load; the tree is cached.
    void register_template(std::string path, TemplateBuilder builder);
    [[nodiscard]] Handle<GameObject> load_template(const std::string& path);
    /// The template root's component T, or null when the root lacks it.
    template <class T>
    [[nodiscard]] T* load_component(const std::string& path);
    [[nodiscard]] bool has_template(const std::string& path) const { return templates_.count(path) != 0; }

    /// What a path names: object templates are engine objects, everything
    /// else is an asset. Releasing code must not unload the former.
    enum class Kind { None, Template, Text, Asset };
    [[nodiscard]] Kind kind_of(const std::string& path) const;

    /// Recorded no-ops: assets live for the whole run.
    void unload(const std::string& path) { unloaded_.push_back(path); }
    void unload_unused() { ++unload_calls_; }
    [[nodiscard]] int unload_calls() const noexcept { return unload_calls_; }
    [[nodiscard]] const std::vector<std::string>& unloaded() const noexcept { return unloaded_; }

private:
    struct Entry {
        std::type_index type = std::type_index(typeid(void));
        std::function<std::shared_ptr<void>()> factory;
        std::shared_ptr<void> cached;
    };
    struct TemplateEntry {
        TemplateBuilder builder;
        Handle<GameObject> built;
    };
    std::string content_root_;
    std::map<std::string, Entry, std::less<>> assets_;
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, TemplateEntry, std::less<>> templates_;
    int unload_calls_ = 0;
    std::vector<std::string> unloaded_;
};

}  // namespace engine

#include "engine/GameObject.h"

template <class T>
T* engine::Resources::load_component(const std::string& path) {
    Handle<GameObject> root = load_template(path);
    return root ? root->get<T>() : nullptr;
}
