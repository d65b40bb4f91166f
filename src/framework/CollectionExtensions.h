#pragma once
// Texts from sheets, remote configuration and save files turned into values,
// with the caller's fallback when a text does not parse; separated lists;
// small list and map helpers; the two shuffles on the shared generator.
//
// The grammars never depend on the device's language or region:
//   integer  - optional white space, optional sign, decimal digits, optional
//              white space, within the type's range ("1.0" is rejected);
//   decimal  - optional white space, optional sign, digits with at most one
//              '.', an optional exponent, optional white space, within range
//              ("1,5" is rejected);
//   boolean  - "true" or "false" in any letter case, white space and NUL
//              characters around it ignored ("1" is rejected).

#include "engine/math/Random.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kavendro::Util {

class CollectionExtensions {
public:
    /// True for the empty text and for "null" exactly (four lower-case letters).
    [[nodiscard]] static bool IsNullOrEmpty(std::string_view str);

    // --- the grammars (nothing when rejected) --------------------------------
    [[nodiscard]] static std::optional<bool> TryBool(std::string_view o);
    [[nodiscard]] static std::optional<float> TryFloat(std::string_view o);
    [[nodiscard]] static std::optional<double> TryDouble(std::string_view o);
    [[nodiscard]] static std::optional<std::int64_t> TryInteger(std::string_view o, std::int64_t min, std::int64_t max);
    [[nodiscard]] static std::optional<std::uint64_t> TryUnsigned(std::string_view o, std::uint64_t max);

    // --- converters --------------------------------------------------------
    [[nodiscard]] static bool BoolValue(std::string_view o, bool fallback = false);
    [[nodiscard]] static float FloatValue(std::string_view o, float fallback = 0.0f);
    [[nodiscard]] static double DoubleValue(std::string_view o, double fallback = 0.0);
    [[nodiscard]] static std::int8_t SbyteValue(std::string_view o, std::int8_t fallback = 0);
    [[nodiscard]] static std::int16_t ShortValue(std::string_view o, std::int16_t fallback = 0);
    [[nodiscard]] static std::int32_t IntValue(std::string_view o, std::int32_t fallback = 0);
    [[nodiscard]] static std::int64_t LongValue(std::string_view o, std::int64_t fallback = 0);
    [[nodiscard]] static std::uint8_t ByteValue(std::string_view o, std::uint8_t fallback = 0);
    [[nodiscard]] static std::uint16_t UshortValue(std::string_view o, std::uint16_t fallback = 0);
    [[nodiscard]] static std::uint32_t UintValue(std::string_view o, std::uint32_t fallback = 0);
    [[nodiscard]] static std::uint64_t UlongValue(std::string_view o, std::uint64_t fallback = 0);

    // --- list splitters ------------------------------------------------------
    /// Every piece between separators, untrimmed, empty and "null" pieces kept.
    /// Empty when `s` is empty by IsNullOrEmpty or `separator` is NUL.
    [[nodiscard]] static std::vector<std::string> ToStringList(std::string_view s, char separator = ',');

    /// The pieces of ToStringList without those that are empty by
    /// IsNullOrEmpty, each through `onConvert`.
    template <class T>
    [[nodiscard]] static std::vector<T> ToList(std::string_view s, const std::function<T(std::string_view)>& onConvert,
                                               char separator = ',')
    {
        std::vector<T> result;
        for (const std::string& piece : ToStringList(s, separator)) {
            if (!IsNullOrEmpty(piece)) {
                result.push_back(onConvert(piece));
            }
        }
        return result;
    }

    // A piece that does not parse becomes 0 (false); it is not skipped.
    [[nodiscard]] static std::vector<bool> ToBoolList(std::string_view s, char separator = ',');
    [[nodiscard]] static std::vector<float> ToFloatList(std::string_view s, char separator = ',');
    [[nodiscard]] static std::vector<double> ToDoubleList(std::string_view s, char separator = ',');
    [[nodiscard]] static std::vector<std::int8_t> ToSbyteList(std::string_view s, char separator = ',');
    [[nodiscard]] static std::vector<std::int16_t> ToShortList(std::string_view s, char separator = ',');
    [[nodiscard]] static std::vector<std::int32_t> ToIntList(std::string_view s, char separator = ',');
    [[nodiscard]] static std::vector<std::int64_t> ToLongList(std::string_view s, char separator = ',');
    [[nodiscard]] static std::vector<std::uint8_t> ToByteList(std::string_view s, char separator = ',');
    [[nodiscard]] static std::vector<std::uint16_t> ToUshortList(std::string_view s, char separator = ',');
    [[nodiscard]] static std::vector<std::uint32_t> ToUintList(std::string_view s, char separator = ',');
    [[nodiscard]] static std::vector<std::uint64_t> ToUlongList(std::string_view s, char separator = ',');

    // --- collections (a null pointer stands for an absent collection) -------
    template <class C>
        requires requires(const C& c) { c.size(); }
    [[nodiscard]] static bool IsNullOrEmpty(const C* collection)
    {
        return collection == nullptr || collection->size() == 0;
    }

    template <class C>
    [[nodiscard]] static bool IsWithinRange(const C* src, int index)
    {
        return src != nullptr && index >= 0 && static_cast<std::size_t>(index) < src->size();
    }

    /// An absent list is neither within nor out of range.
    template <class C>
    [[nodiscard]] static bool IsOutOfRange(const C* src, int index)
    {
        return src != nullptr && (index < 0 || static_cast<std::size_t>(index) >= src->size());
    }

    template <class C, class T>
    static bool TryGetValue(const C* list, int index, T& value)
    {
        value = T{};
        if (!IsWithinRange(list, index)) {
            return false;
        }
        value = (*list)[static_cast<std::size_t>(index)];
        return true;
    }

    /// Null for an absent map; else the entry, made default when missing.
    template <class M>
    static typename M::mapped_type* GetOrNew(M* src, const typename M::key_type& key)
    {
        if (src == nullptr) {
            return nullptr;
        }
        return &(*src)[key];
    }

    /// As GetOrNew, a missing entry being a new array of `length` default elements.
    template <class M>
    static typename M::mapped_type* GetOrNewArray(M* src, const typename M::key_type& key, std::size_t length)
    {
        if (src == nullptr) {
            return nullptr;
        }
        auto it = src->find(key);
        if (it == src->end()) {
            it = src->emplace(key, typename M::mapped_type(length)).first;
        }
        return &it->second;
    }

    // --- shuffles ------------------------------------------------------------
    // Both borrow the shared generator: its state is saved, it is seeded with
    // `seed` (or the low 32 bits of the UTC clock's ticks), the list permuted,
    // and the state restored, so later draws go on as if nothing had run.

    /// Five passes, each exchanging every element of the first half with a
    /// random one of the second half.
    template <class T>
    static void Shuffle(std::span<T> list, std::optional<std::int32_t> seed = std::nullopt)
    {
        if (list.size() < 2) {
            return;
        }
        WithSeed(seed, [&](engine::Random& random) {
            const std::size_t n = list.size();
            const std::size_t half = n / 2;
            const auto span = static_cast<std::int32_t>(n - half);
            for (int pass = 0; pass < 5; ++pass) {
                for (std::size_t i = 0; i < half; ++i) {
                    const std::size_t j = half + static_cast<std::size_t>(random.range_int(0, span));
                    std::swap(list[i], list[j]);
                }
            }
        });
    }

    template <class T>
    static void FisherYatesShuffle(std::span<T> list, std::optional<std::int32_t> seed = std::nullopt)
    {
        if (list.size() < 2) {
            return;
        }
        WithSeed(seed, [&](engine::Random& random) {
            for (std::size_t m = list.size(); m >= 2; --m) {
                auto k = static_cast<std::size_t>(random.range_int(0, static_cast<std::int32_t>(m)));
                if (k == m - 1) {
                    if (k % 2 == 1) {
                        continue;
                    }
                    k = m - 2;
                }
                std::swap(list[k], list[m - 1]);
            }
        });
    }

    template <class T>
    static void Shuffle(std::vector<T>& list, std::optional<std::int32_t> seed = std::nullopt)
    {
        Shuffle(std::span<T>(list), seed);
    }
    template <class T>
    static void FisherYatesShuffle(std::vector<T>& list, std::optional<std::int32_t> seed = std::nullopt)
    {
        FisherYatesShuffle(std::span<T>(list), seed);
    }

    static void ShuffleIntArray(std::span<std::int32_t> array) { Shuffle(array); }
    static void ShuffleIntList(std::vector<std::int32_t>& list) { Shuffle(list); }
    static void ShuffleStringList(std::span<std::string> array) { Shuffle(array); }
    static void ShuffleStringList(std::vector<std::string>& list) { Shuffle(list); }
    template <class T>
    static void ShuffleArray(std::span<T> array) { Shuffle(array); }
    template <class T>
    static void ShuffleList(std::vector<T>& list) { Shuffle(list); }
    template <class T>
    static void ShffleTArray(std::span<T> array) { Shuffle(array); }
    template <class T>
    static void ShuffleTList(std::vector<T>& list) { Shuffle(list); }

    CollectionExtensions() = delete;

private:
    static void WithSeed(std::optional<std::int32_t> seed, const std::function<void(engine::Random&)>& permute);
};

}  // namespace Kavendro::Util
