#pragma once
// Random members of an enumeration, drawn from the shared generator (which
// they advance; they do not restore it as the shuffles do). A draw indexes
// the defined values in ascending signed order, so a -1 member is the first
// of them, whatever order the name table lists them in.
//
// An enumeration takes part by declaring its name table next to itself, in
// its own namespace, where argument-dependent lookup finds it:
//
//   const engine::compat::EnumNames<EKind>& enum_names(EKind);

#include "engine/Runtime.h"
#include "engine/compat/Text.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace Kavendro::Util {

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    { enum_names(value) } -> std::convertible_to<const engine::compat::EnumNames<T>&>;
};

template <NamedEnum T>
class EnumUtil {
public:
    /// One of T's defined values, uniformly; 0 of T after an error line when T has none.
    [[nodiscard]] static T GetRandomValue()
    {
        const std::vector<T> values = AscendingValues();
        if (values.empty()) {
            LogNoValue();
            return T{};
        }
        const auto count = static_cast<std::int32_t>(values.size());
        return values[static_cast<std::size_t>(engine::random().range_int(0, count))];
    }

    /// The first of at most 20 draws that differs from `ignoreValue`.
    [[nodiscard]] static T GetRandomValueWithIgnoreValue(T ignoreValue)
    {
        return FirstDraw([&](T value) { return value != ignoreValue; });
    }

    /// The first of at most 20 draws that is not in `ignoreValues`.
    [[nodiscard]] static T GetRandomValueWithIgnoreValues(const std::vector<T>& ignoreValues)
    {
        return FirstDraw([&](T value) {
            return std::find(ignoreValues.begin(), ignoreValues.end(), value) == ignoreValues.end();
        });
    }

    EnumUtil() = delete;

private:
    static constexpr int kMaxDraws = 20;

    /// The name table lists values in the runtime's unsigned order, which
    /// puts negative members last; draws index them by signed value.
    static std::vector<T> AscendingValues()
    {
        std::vector<T> values = enum_names(T{}).values();
        std::stable_sort(values.begin(), values.end(), [](T a, T b) {
            return static_cast<std::underlying_type_t<T>>(a) < static_cast<std::underlying_type_t<T>>(b);
        });
        return values;
    }

    template <class Accept>
    static T FirstDraw(Accept accept)
    {
        if (enum_names(T{}).empty()) {
            LogNoValue();
            return T{};
        }
        for (int i = 0; i < kMaxDraws; ++i) {
            const T value = GetRandomValue();
            if (accept(value)) {
                return value;
            }
        }
        LogNoValue();
        return T{};
    }

    static void LogNoValue()
    {
        engine::log(engine::LogType::Error, "[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: " +
                                                std::string(enum_names(T{}).type_name()));
    }
};

}  // namespace Kavendro::Util
