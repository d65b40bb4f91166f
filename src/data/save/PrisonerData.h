#pragma once
// How many prisoners the current stage held, in "PrisonerData_" + the stage,
// so the prisoner manager can bring them back at the next load.

#include <optional>
#include <string>
#include <string_view>

namespace Zuzeze::Data::Prisoner {

class PrisonerData {
public:
    static constexpr std::string_view PATH_PREFIX = "PrisonerData_";

    struct Data {
        std::string Path;
        int Count = 0;
        int Version = 0;
    };

    /// A new record for `stage` becomes the current one, then its file is read.
    static void Load(int stage);
    /// Nothing before Load; false when the file store could not write.
    static bool Save();
    /// 0 before Load.
    [[nodiscard]] static int SavePrisonerCount();
    /// In memory only; nothing before Load.
    static void SavePrisonerCount(int value);
    /// A negative count is ignored.
    static void SetPrisonerCurerntCount(int count);
    [[nodiscard]] static const std::optional<Data>& Record();

    PrisonerData() = delete;
};

}  // namespace Zuzeze::Data::Prisoner
