#pragma once
// A value that remembers whether it changed since it was last confirmed, for
// code that redraws or saves only on change. A new buffered value counts as
// changed; assigning an equal value changes nothing.

#include <concepts>
#include <string>
#include <utility>

#include "engine/compat/Format.h"

namespace Kavendro::Util {

namespace detail {
/// The runtime's text of a value: numbers, bools and texts as the invariant
/// culture writes them; any other type through its own ToString, found by
/// argument-dependent lookup.
template <class T>
std::string ValueText(const T& v)
{
    if constexpr (std::constructible_from<engine::compat::Arg, const T&>) {
        return engine::compat::to_text(engine::compat::Arg(v));
    } else {
        return ToString(v);
    }
}
}  // namespace detail

template <class T>
class BufferedValue {
public:
    explicit BufferedValue(T first) : value(std::move(first)) {}

    [[nodiscard]] const T& Value() const { return value; }
    void Value(T next)
    {
        if (next == value) {
            return;
        }
        value = std::move(next);
        _isChanged = true;
    }

    [[nodiscard]] bool IsChanged() const { return _isChanged; }

    /// Marks the value as seen and gives it.
    T Confirm()
    {
        _isChanged = false;
        return value;
    }

    /// "{value}, {True|False}".
    [[nodiscard]] std::string ToString() const
    {
        return engine::compat::format("{0}, {1}", detail::ValueText(value), _isChanged);
    }

private:
    T value;
    bool _isChanged = true;
};

}  // namespace Kavendro::Util
