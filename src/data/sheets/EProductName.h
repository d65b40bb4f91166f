#pragma once
// The shop's products. The shop owns these enumerations; they live here
// because the shop's sheet rows, which sit below the shop, derive them.
// Member names are spelled as the save file and resource paths use them.

#include <optional>
#include <string_view>

namespace Kavendro::Statics {

enum class EProductName : int {
    Unknown = 0,
    noads = 1,
    noadspremium = 2,
    playerskinpack1 = 3,
    playerskinpack2 = 4,
    playerskinpack3 = 5,
    playerskinpack4 = 6,
    officerskinpack1 = 7,
    officerskinpack2 = 8,
    officerskinpack3 = 9,
    officerskinpack4 = 10,
};

/// The member spelled exactly so (letter case counts); Unknown otherwise.
[[nodiscard]] constexpr EProductName ParseProductName(std::string_view text)
{
    constexpr std::string_view names[] = {"noads",           "noadspremium",    "playerskinpack1", "playerskinpack2",
                                          "playerskinpack3", "playerskinpack4", "officerskinpack1", "officerskinpack2",
                                          "officerskinpack3", "officerskinpack4"};
    for (int i = 0; i < 10; ++i) {
        if (names[i] == text) {
            return static_cast<EProductName>(i + 1);
        }
    }
    return EProductName::Unknown;
}

}  // namespace Kavendro::Statics
