#pragma once
// The building-upgrade popup, as far as the purchase completion uses it: it
// offers the variants of an object's next level and calls back with the
// object, the level and the chosen variant index (below 0 when nothing valid
// was chosen). The popup comes with the progression subsystem; until then a
// test scripts the answer, given at once when scripted and held until
// AnswerForTests otherwise. State belongs to the current runtime.

#include <cstdint>
#include <functional>
#include <optional>

namespace Zuzeze::UI::Upgrade {

class BuildingUpgradeManager {
public:
    using ChoiceCallback = std::function<void(std::int32_t objectId, std::int32_t level, std::int32_t indexOfLevel)>;

    static void Show(std::int32_t objectId, std::int32_t level, ChoiceCallback callback);

    /// From now on Show answers this index at once; none keeps it open.
    static void ScriptAnswerForTests(std::optional<std::int32_t> index);
    /// Answers the popup that is open; false when none is.
    static bool AnswerForTests(std::int32_t index);
    [[nodiscard]] static bool IsOpen();

    BuildingUpgradeManager() = delete;
};

}  // namespace Zuzeze::UI::Upgrade
