#pragma once
// The key a caller files its plays under, so that they can be stopped
// together: a text, an integer (an enumeration by its value) or an engine
// object or component (by identity). Plays started without a key share the
// manager's own default key, which no caller can make.

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/Handle.h"

namespace Kavendro::Core::Audio {

class AudioKey {
public:
    explicit AudioKey(std::string text) : value_(std::move(text)) {}
    explicit AudioKey(const char* text) : value_(std::string(text != nullptr ? text : "")) {}
    template <class T>
        requires(std::integral<T> || std::is_enum_v<T>)
    explicit AudioKey(T value) : value_(static_cast<std::int64_t>(value))
    {
    }
    template <class T>
    explicit AudioKey(const engine::Handle<T>& object) : value_(ObjectId{object.id()})
    {
    }

    friend bool operator==(const AudioKey&, const AudioKey&) = default;
    friend std::strong_ordering operator<=>(const AudioKey&, const AudioKey&) = default;

    [[nodiscard]] bool IsDefault() const { return std::holds_alternative<DefaultKey>(value_); }

private:
    friend class AudioManager;
    struct DefaultKey {
        friend bool operator==(DefaultKey, DefaultKey) = default;
        friend std::strong_ordering operator<=>(DefaultKey, DefaultKey) = default;
    };
    struct ObjectId {
        std::int32_t id;
        friend bool operator==(ObjectId, ObjectId) = default;
        friend std::strong_ordering operator<=>(ObjectId, ObjectId) = default;
    };

    AudioKey() = default;
    [[nodiscard]] static AudioKey Default() { return AudioKey(); }

    std::variant<DefaultKey, std::string, std::int64_t, ObjectId> value_;
};

}  // namespace Kavendro::Core::Audio
