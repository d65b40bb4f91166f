#pragma once
// Text utilities of the framework (hashes, base64 of UTF-16 text, escapes,
// joins, dates) and the mapping between a record's fields and a JSON object,
// by which every sheet row is filled.
//
// Records take part through the engine's field table (PRISON_RECORD in
// engine/compat/Record.h): the same list, in declared order, serves the save
// files, EncodeToJsonClass, DecodeTo and Obj2String. An enumeration field is
// read by member name when its name table is declared (see EnumUtil.h).

#include "engine/compat/DateTime.h"
#include "engine/compat/Format.h"
#include "engine/compat/Integers.h"
#include "engine/compat/Record.h"
#include "engine/system/TypeName.h"
#include "framework/CollectionExtensions.h"
#include "framework/EnumUtil.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Kavendro::Util {

class StringExtensions {
public:
    using Json = engine::compat::Json;
    using DateTime = engine::compat::DateTime;

    static constexpr std::string_view DefaultFormatForDateTime = "yyyy/MM/dd HH:mm:ss";

    /// MD5 of the UTF-8 bytes, 32 lower-case hex digits.
    [[nodiscard]] static std::string Md5Sum(std::string_view strToEncrypt);
    /// SHA-256 of the UTF-8 bytes in standard base64 (44 characters).
    [[nodiscard]] static std::string ToSha256(std::string_view strOrg);

    /// 'stage_open_count' -> 'StageOpenCount'.
    [[nodiscard]] static std::string ConvertClassString(std::string_view inValue);
    /// The first `length` characters (UTF-16 units) and "..." when longer.
    [[nodiscard]] static std::string Short(std::string_view o, int length = 7);
    /// Base64 of the text's UTF-16 little-endian bytes.
    [[nodiscard]] static std::string EncodeToBase64(std::string_view txt);
    /// Nothing when the text is not base64.
    [[nodiscard]] static std::optional<std::string> DecodeFromBase64(std::string_view base64);
    /// Round trip through the platform's default encoding (UTF-8): ill-formed
    /// sequences come back as U+FFFD, well-formed text unchanged.
    [[nodiscard]] static std::string Unicode(std::string_view o);
    /// UTF-16 units U+0020..U+007E kept, every other one written as \uXXXX (lower-case hex).
    [[nodiscard]] static std::string UTF8(std::string_view str);
    [[nodiscard]] static std::string Join(std::span<const std::string> list, std::string_view delemiter = ",");
    /// Each UTF-16 unit, last to first, goes to `callback`: nothing removes
    /// it, another unit replaces it.
    [[nodiscard]] static std::string ReplaceChar(std::string_view value,
                                                 const std::function<std::optional<char16_t>(char16_t)>& callback);
    /// `s` parsed exactly in `format` (en-US conventions); the minimum date when it does not match.
    [[nodiscard]] static DateTime ToDateTime(std::string_view s, std::string_view format = DefaultFormatForDateTime);
    /// "yyyy/MM/dd HH:mm:ss", e.g. 2024/03/05 14:07:09.
    [[nodiscard]] static std::string DateTimeToString(const DateTime& t);

    /// A new JSON object of the record's bool, 32-bit integer, enumeration,
    /// float and double fields, and its texts that are not empty by
    /// IsNullOrEmpty; other field types write nothing.
    template <engine::compat::Record R>
    [[nodiscard]] static Json EncodeToJsonClass(const R& o)
    {
        Json json = Json::object();
        engine::compat::for_each_field(o, [&](std::string_view name, const auto& member) {
            using M = std::remove_cvref_t<decltype(member)>;
            const std::string key(name);
            if constexpr (std::is_same_v<M, bool>) {
                json[key] = member;
            } else if constexpr (IsInt32<M>) {
                json[key] = member;
            } else if constexpr (std::is_enum_v<M>) {
                if constexpr (IsInt32<std::underlying_type_t<M>>) {
                    json[key] = static_cast<std::int32_t>(member);
                }
            } else if constexpr (std::is_same_v<M, float>) {
                json[key] = engine::compat::RecordValue<float>::write(member);
            } else if constexpr (std::is_same_v<M, double>) {
                json[key] = member;
            } else if constexpr (std::is_same_v<M, std::string>) {
                if (!CollectionExtensions::IsNullOrEmpty(member)) {
                    json[key] = member;
                }
            }
        });
        return json;
    }

    /// Fills the record's fields from the members of the same name (letter
    /// case counts). Every bool, 32- and 64-bit integer, enumeration, float
    /// and text field is written, a missing member giving 0, false or "";
    /// other field types are left alone. A null object logs "Not JsonClass!!!",
    /// leaves the record untouched and gives false.
    template <engine::compat::Record R, class J>
    static bool DecodeTo(const J* jsonNode, R& o)
    {
        if (jsonNode == nullptr) {
            engine::log(engine::LogType::Log, "Not JsonClass!!!");
            return false;
        }
        engine::compat::for_each_field(o, [&](std::string_view name, auto& member) {
            std::optional<std::string> text;
            if (jsonNode->is_object()) {
                const auto it = jsonNode->find(std::string(name));
                if (it != jsonNode->end()) {
                    text = MemberText(*it);
                }
            }
            DecodeMember(text, member);
        });
        return true;
    }

    template <engine::compat::Record R, class J>
    static bool DecodeTo(const J& jsonNode, R& o)
    {
        return DecodeTo(&jsonNode, o);
    }

    /// The record's type and a line break, then "name:value" and a line break per field.
    template <engine::compat::Record R>
    [[nodiscard]] static std::string Obj2String(const R& o)
    {
        std::string text = engine::compat::format("{0}\n", engine::type_name<R>());
        engine::compat::for_each_field(o, [&](std::string_view name, const auto& member) {
            text += engine::compat::format("{0}:{1}\n", name, ValueText(member));
        });
        return text;
    }

    /// A JSON member's text: a string's content, a number's digits, "true" or
    /// "false"; "" for null, arrays and objects.
    template <class J>
    [[nodiscard]] static std::string MemberText(const J& value)
    {
        if (value.is_string()) {
            return value.template get<std::string>();
        }
        if (value.is_boolean()) {
            return value.template get<bool>() ? "true" : "false";
        }
        if (value.is_number_unsigned()) {
            return engine::compat::to_text(value.template get<std::uint64_t>());
        }
        if (value.is_number_integer()) {
            return engine::compat::to_text(value.template get<std::int64_t>());
        }
        if (value.is_number_float()) {
            return engine::compat::to_text(value.template get<double>());
        }
        return "";
    }

    /// The 32-bit reading of DecodeTo: the integer grammar, else the decimal
    /// grammar (single precision) truncated toward zero, else 0.
    [[nodiscard]] static std::int32_t DecodeInt32(std::string_view text);
    [[nodiscard]] static std::int64_t DecodeInt64(std::string_view text);
    /// A name, names joined by ',' (combined bit by bit) or a number.
    [[nodiscard]] static std::optional<std::int64_t> ParseEnumText(
        std::string_view text, const std::function<std::optional<std::int64_t>(std::string_view)>& byName);

    StringExtensions() = delete;

private:
    template <class M>
    static constexpr bool IsInt32 =
        std::is_integral_v<M> && std::is_signed_v<M> && sizeof(M) == 4 && !std::is_same_v<M, bool>;
    template <class M>
    static constexpr bool IsInt64 = std::is_integral_v<M> && std::is_signed_v<M> && sizeof(M) == 8;

    template <class M>
    static void DecodeMember(const std::optional<std::string>& text, M& member)
    {
        const std::string_view t = text.has_value() ? std::string_view(*text) : std::string_view();
        if constexpr (std::is_same_v<M, bool>) {
            const std::optional<bool> parsed = CollectionExtensions::TryBool(t);
            member = parsed.has_value() ? *parsed : !t.empty();
        } else if constexpr (IsInt32<M>) {
            member = DecodeInt32(t);
        } else if constexpr (IsInt64<M>) {
            member = DecodeInt64(t);
        } else if constexpr (std::is_enum_v<M>) {
            if constexpr (IsInt32<std::underlying_type_t<M>>) {
                member = static_cast<M>(DecodeEnum<M>(t));
            }
        } else if constexpr (std::is_same_v<M, float>) {
            member = CollectionExtensions::TryFloat(t).value_or(0.0f);
        } else if constexpr (std::is_same_v<M, std::string>) {
            member = std::string(t);
        }
    }

    template <class E>
    static std::int32_t DecodeEnum(std::string_view text)
    {
        if (text.empty()) {
            return 0;
        }
        const auto byName = [](std::string_view name) -> std::optional<std::int64_t> {
            if constexpr (NamedEnum<E>) {
                if (const std::optional<E> value = enum_names(E{}).parse(name)) {
                    return static_cast<std::int64_t>(static_cast<std::int32_t>(*value));
                }
            }
            return std::nullopt;
        };
        if (const std::optional<std::int64_t> value = ParseEnumText(text, byName)) {
            return static_cast<std::int32_t>(*value);
        }
        return DecodeInt32(text);
    }

    template <class M>
    static std::string ValueText(const M& member)
    {
        if constexpr (std::is_same_v<M, std::string>) {
            return member;
        } else if constexpr (std::is_arithmetic_v<M>) {
            return engine::compat::to_text(member);
        } else if constexpr (NamedEnum<M>) {
            return enum_names(M{}).to_string(member);
        } else if constexpr (std::is_enum_v<M>) {
            return engine::compat::to_text(static_cast<std::underlying_type_t<M>>(member));
        } else {
            return engine::type_name<M>();
        }
    }
};

}  // namespace Kavendro::Util
