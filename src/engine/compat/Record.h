#pragma once

// The engine's record serializer: plain structs whose public fields are
// listed once, in declared order, and then read and written by that list.
//
//   struct Reward { int coins = 0; std::vector<int> items; };
//   PRISON_RECORD(Reward, coins, items)
//
//   struct Profile {
//       std::string name; float volume = 1.0f; bool muted = false;
//       Kind kind = Kind::A; Reward reward;
//   };
//   PRISON_RECORD(Profile, name, volume, muted, kind, reward)
//
// PRISON_RECORD goes at namespace scope in the record's own namespace (it
// defines a function found by argument-dependent lookup). A field whose
// JSON key differs from its member name, or a record that needs a field
// list by hand, defines the same function itself:
//
//   constexpr auto prison_record_fields(const Odd*)
//   { return std::tuple{engine::compat::field("odd-key", &Odd::odd_key)}; }
//
// Supported member types: bool, every integer type, float, double,
// std::string, enumerations (written as their integer value), std::vector of
// any supported type, and nested records. Other types are added by
// specialising engine::compat::RecordValue<T> (see below).
//
// JSON forms: to_json keeps declared order; compact text has no white space,
// pretty text indents by four spaces; floats are written as their shortest
// round-trip text (a float member as the float's digits, not the double's).
// NaN and infinities, which JSON cannot hold, are written as null.
//
// Reading never throws: members missing from the input keep their current
// values, unknown members are ignored, and a member of the wrong JSON type
// (or an integer out of the member's range) keeps its value and is counted
// in ReadResult::wrong_types and passed to the optional callback with its
// path ("reward.items[2]") and the JSON kind that was expected.

#include <cmath>
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::compat {

// ---- Field tables ------------------------------------------------------

template <class R, class M>
struct Field {
    std::string_view name;
    M R::*member;
};

template <class R, class M>
constexpr Field<R, M> field(std::string_view name, M R::*member)
{
    return Field<R, M>{name, member};
}

template <class T>
concept Record = std::is_class_v<T> && requires { prison_record_fields(static_cast<const T*>(nullptr)); };

template <Record R>
constexpr auto record_fields()
{
    return prison_record_fields(static_cast<const R*>(nullptr));
}

template <Record R>
constexpr std::size_t field_count()
{
    return std::tuple_size_v<decltype(record_fields<R>())>;
}

// Calls visitor(name, member) for every field, in declared order.
template <Record R, class Visitor>
void for_each_field(R& record, Visitor&& visitor)
{
    std::apply([&](const auto&... f) { (visitor(f.name, record.*(f.member)), ...); }, record_fields<R>());
}

template <Record R, class Visitor>
void for_each_field(const R& record, Visitor&& visitor)
{
    std::apply([&](const auto&... f) { (visitor(f.name, record.*(f.member)), ...); }, record_fields<R>());
}

// Calls fn(member) for the field called `name`; false when there is none.
template <class R, class Fn>
    requires Record<std::remove_const_t<R>>
bool visit_field(R& record, std::string_view name, Fn&& fn)
{
    bool found = false;
    for_each_field(record, [&](std::string_view field_name, auto& member) {
        if (!found && field_name == name) {
            found = true;
            fn(member);
        }
    });
    return found;
}

template <Record R>
std::vector<std::string_view> field_names()
{
    std::vector<std::string_view> names;
    std::apply([&](const auto&... f) { (names.push_back(f.name), ...); }, record_fields<R>());
    return names;
}

// ---- Setting a field from text (sheet cells) ---------------------------

enum class FieldSet {
    done,
    unknown_field,
    rejected,   // no converter for the member's type, or the converter refused the text
};

// Sets the field called `name` through `convert(text, member) -> bool`, an
// overload set the caller owns (one overload per member type it reads from
// text). A member type without an overload is rejected, not a compile error,
// so rows may hold fields that cells never fill.
template <Record R, class Converter>
FieldSet set_field_from_text(R& record, std::string_view name, std::string_view text, Converter&& convert)
{
    FieldSet result = FieldSet::unknown_field;
    visit_field(record, name, [&](auto& member) {
        using M = std::remove_reference_t<decltype(member)>;
        if constexpr (std::is_invocable_r_v<bool, Converter&, std::string_view, M&>)
            result = convert(text, member) ? FieldSet::done : FieldSet::rejected;
        else
            result = FieldSet::rejected;
    });
    return result;
}

// ---- Reading results ---------------------------------------------------

struct ReadResult {
    bool parsed = false;    // the input was JSON text holding an object
    int wrong_types = 0;    // members kept at their old value for a type mismatch

    bool ok() const { return parsed && wrong_types == 0; }
};

using WrongTypeHandler = std::function<void(std::string_view path, std::string_view expected)>;

// Tracks where the reader is, so a mismatch can name its path; the path text
// is built only when something is reported.
class ReadContext {
public:
    explicit ReadContext(const WrongTypeHandler& on_wrong) : on_wrong_(on_wrong) {}

    void push(std::string_view name) { parts_.push_back({name, 0, false}); }
    void push(std::size_t index) { parts_.push_back({{}, index, true}); }
    void pop() { parts_.pop_back(); }

    void wrong_type(std::string_view expected)
    {
        ++wrong_types_;
        if (on_wrong_)
            on_wrong_(path(), expected);
    }

    int wrong_types() const { return wrong_types_; }
    std::string path() const;

private:
    struct Part {
        std::string_view name;
        std::size_t index;
        bool is_index;
    };
    const WrongTypeHandler& on_wrong_;
    std::vector<Part> parts_;
    int wrong_types_ = 0;
};

// ---- Value codecs ------------------------------------------------------

using Json = nlohmann::ordered_json;

namespace detail {

// The double nearest the float's shortest decimal text, so that printing the
// double at its own shortest gives the float's digits ("0.1", not
// "0.10000000149011612").
double float_as_shortest_double(float value);

template <class T>
struct is_vector : std::false_type {};
template <class T, class A>
struct is_vector<std::vector<T, A>> : std::true_type {};

template <class T, class J>
bool read_integer(const J& j, T& out)
{
    if (j.is_number_unsigned()) {
        const auto v = j.template get<std::uint64_t>();
        if (!std::in_range<T>(v))
            return false;
        out = static_cast<T>(v);
        return true;
    }
    if (j.is_number_integer()) {
        const auto v = j.template get<std::int64_t>();
        if (!std::in_range<T>(v))
            return false;
        out = static_cast<T>(v);
        return true;
    }
    return false;
}

// A double just past FLT_MAX, still closer to it than to the next power of
// two, is FLT_MAX's own text read as a double; anything further is refused
// rather than converted with undefined behaviour.
inline bool narrow_to_float(double v, float& out)
{
    constexpr double float_limit = 0x1.ffffffp127;   // FLT_MAX plus half an ulp
    if (std::isnan(v) || std::fabs(v) >= float_limit)
        return false;
    if (std::fabs(v) > static_cast<double>(FLT_MAX))
        out = v < 0 ? -FLT_MAX : FLT_MAX;
    else
        out = static_cast<float>(v);
    return true;
}

} // namespace detail

template <class T>
struct RecordValue;

// The codec for one member type:
//   static Json write(const T&);
//   static void read(const J& json, T& out, ReadContext& ctx);  // J: any nlohmann json type
// read() leaves `out` alone and calls ctx.wrong_type(kind) on a mismatch.
template <class T>
struct RecordValue {
    static Json write(const T& value)
    {
        if constexpr (std::is_same_v<T, bool>) {
            return value;
        } else if constexpr (std::is_integral_v<T>) {
            if constexpr (std::is_signed_v<T>)
                return static_cast<std::int64_t>(value);
            else
                return static_cast<std::uint64_t>(value);
        } else if constexpr (std::is_same_v<T, float>) {
            return detail::float_as_shortest_double(value);
        } else if constexpr (std::is_same_v<T, double>) {
            return value;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            return RecordValue<std::underlying_type_t<T>>::write(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (detail::is_vector<T>::value) {
            Json array = Json::array();
            for (const auto& element : value)
                array.push_back(RecordValue<typename T::value_type>::write(element));
            return array;
        } else if constexpr (Record<T>) {
            Json object = Json::object();
            for_each_field(value, [&](std::string_view name, const auto& member) {
                using M = std::remove_cvref_t<decltype(member)>;
                object[std::string(name)] = RecordValue<M>::write(member);
            });
            return object;
        } else {
            static_assert(sizeof(T) == 0, "no RecordValue for this member type");
        }
    }

    template <class J>
    static void read(const J& j, T& out, ReadContext& ctx)
    {
        if constexpr (std::is_same_v<T, bool>) {
            if (j.is_boolean())
                out = j.template get<bool>();
            else
                ctx.wrong_type("boolean");
        } else if constexpr (std::is_integral_v<T>) {
            if (!detail::read_integer(j, out))
                ctx.wrong_type("integer");
        } else if constexpr (std::is_same_v<T, float>) {
            if (!j.is_number() || !detail::narrow_to_float(j.template get<double>(), out))
                ctx.wrong_type("number");
        } else if constexpr (std::is_same_v<T, double>) {
            if (j.is_number())
                out = j.template get<double>();
            else
                ctx.wrong_type("number");
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (j.is_string())
                out = j.template get<std::string>();
            else
                ctx.wrong_type("string");
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> raw{};
            if (detail::read_integer(j, raw))
                out = static_cast<T>(raw);
            else
                ctx.wrong_type("integer");
        } else if constexpr (detail::is_vector<T>::value) {
            if (!j.is_array()) {
                ctx.wrong_type("array");
                return;
            }
            // A mismatched element becomes a default element, so the others
            // keep their indices.
            using E = typename T::value_type;
            T result;
            result.reserve(j.size());
            for (std::size_t i = 0; i < j.size(); ++i) {
                E element{};
                ctx.push(i);
                RecordValue<E>::read(j[i], element, ctx);
                ctx.pop();
                result.push_back(std::move(element));
            }
            out = std::move(result);
        } else if constexpr (Record<T>) {
            if (!j.is_object()) {
                ctx.wrong_type("object");
                return;
            }
            for_each_field(out, [&](std::string_view name, auto& member) {
                using M = std::remove_cvref_t<decltype(member)>;
                auto it = j.find(std::string(name));
                if (it == j.end())
                    return;
                ctx.push(name);
                RecordValue<M>::read(*it, member, ctx);
                ctx.pop();
            });
        } else {
            static_assert(sizeof(T) == 0, "no RecordValue for this member type");
        }
    }
};

// ---- Record entry points -----------------------------------------------

template <Record R>
Json to_json(const R& record)
{
    return RecordValue<R>::write(record);
}

// Accepts nlohmann::json or nlohmann::ordered_json.
template <Record R, class J>
ReadResult from_json(const J& json, R& record, const WrongTypeHandler& on_wrong = {})
{
    ReadContext ctx(on_wrong);
    if (!json.is_object()) {
        ctx.wrong_type("object");
        return ReadResult{false, ctx.wrong_types()};
    }
    RecordValue<R>::read(json, record, ctx);
    return ReadResult{true, ctx.wrong_types()};
}

// JSON text writers with shortest round-trip numbers. Strings are escaped
// (quote, backslash and control characters) and ill-formed UTF-8 becomes
// U+FFFD, so the output is always valid JSON.
std::string dump_compact(const Json& json);
std::string dump_pretty(const Json& json);

// Parses without throwing; nullopt for anything that is not JSON text and
// for text nested deeper than kMaxJsonDepth (read_json_as in JsonRead.h says
// why a text was refused).
std::optional<Json> parse_json(std::string_view text);

template <Record R>
std::string to_compact_text(const R& record)
{
    return dump_compact(to_json(record));
}

template <Record R>
std::string to_pretty_text(const R& record)
{
    return dump_pretty(to_json(record));
}

// Text that is not JSON, or not an object, leaves the record untouched and
// gives parsed == false.
template <Record R>
ReadResult from_text(std::string_view text, R& record, const WrongTypeHandler& on_wrong = {})
{
    std::optional<Json> json = parse_json(text);
    if (!json)
        return ReadResult{};
    return from_json(*json, record, on_wrong);
}

} // namespace engine::compat

// ---- The field-list macro ----------------------------------------------

#define PRISON_RECORD_PARENS ()
#define PRISON_RECORD_EXPAND(...) PRISON_RECORD_EXPAND4(PRISON_RECORD_EXPAND4(PRISON_RECORD_EXPAND4(PRISON_RECORD_EXPAND4(__VA_ARGS__))))
#define PRISON_RECORD_EXPAND4(...) PRISON_RECORD_EXPAND3(PRISON_RECORD_EXPAND3(PRISON_RECORD_EXPAND3(PRISON_RECORD_EXPAND3(__VA_ARGS__))))
#define PRISON_RECORD_EXPAND3(...) PRISON_RECORD_EXPAND2(PRISON_RECORD_EXPAND2(PRISON_RECORD_EXPAND2(PRISON_RECORD_EXPAND2(__VA_ARGS__))))
#define PRISON_RECORD_EXPAND2(...) PRISON_RECORD_EXPAND1(PRISON_RECORD_EXPAND1(PRISON_RECORD_EXPAND1(PRISON_RECORD_EXPAND1(__VA_ARGS__))))
#define PRISON_RECORD_EXPAND1(...) __VA_ARGS__
#define PRISON_RECORD_FOR_EACH(Type, ...) __VA_OPT__(PRISON_RECORD_EXPAND(PRISON_RECORD_STEP(Type, __VA_ARGS__)))
#define PRISON_RECORD_STEP(Type, member, ...)                                                                         \
    ::engine::compat::field(#member, &Type::member),                                                                 \
        __VA_OPT__(PRISON_RECORD_AGAIN PRISON_RECORD_PARENS(Type, __VA_ARGS__))
#define PRISON_RECORD_AGAIN() PRISON_RECORD_STEP

// Each expansion level rescans four times: 4^4 rescans cover 256 fields.
#define PRISON_RECORD(Type, ...)                                                                                       \
    [[maybe_unused]] constexpr auto prison_record_fields(const Type*)                                                 \
    {                                                                                                                  \
        return std::tuple{PRISON_RECORD_FOR_EACH(Type, __VA_ARGS__)};                                                  \
    }
