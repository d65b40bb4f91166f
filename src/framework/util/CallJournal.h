#pragma once
// The calls made to services whose working is not written yet: each such
// class records its operation here ("BuffManager.Init", with an argument text
// when it has one) together with the frame it ran in, so a run can be read
// back in order across every class. It belongs to the current runtime and
// keeps at most MAX_ENTRIES; later calls are counted but not kept.
// Main thread only.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Kavendro::Util {

class CallJournal {
public:
    static constexpr std::size_t MAX_ENTRIES = 100000;

    struct Entry {
        std::string call;
        std::string args;
        int frame = 0;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    static void Record(std::string_view call, std::string_view args = {});

    [[nodiscard]] static const std::vector<Entry>& Entries();
    /// The calls' names in order.
    [[nodiscard]] static std::vector<std::string> Calls();
    /// How often `call` ran, kept or not.
    [[nodiscard]] static int Count(std::string_view call);
    /// The argument text of the last kept call of that name; "" when none.
    [[nodiscard]] static std::string LastArgs(std::string_view call);
    /// Index of the first kept call of that name, or -1.
    [[nodiscard]] static int IndexOf(std::string_view call);
    static void Clear();

    CallJournal() = delete;
};

}  // namespace Kavendro::Util
