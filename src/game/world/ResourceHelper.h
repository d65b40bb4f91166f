#pragma once
// Icons loaded by resource path on first use.

#include <map>
#include <memory>

#include "engine/ui/Sprite.h"
#include "game/characters/EPrisonerCondition.h"

namespace Zuzeze {

class ResourceHelper {
public:
    /// The head-bubble icons of the prisoners' conditions and the cell-repair
    /// icon. Both event conditions of a prison event share the alert icon;
    /// None and the Release_ values have no icon.
    class PrisonerIcon {
    public:
        static constexpr const char* FIX_PATH = "Sprites/Icons/Fix";

        /// Builds the table on the first call; none for a condition without an
        /// icon (or whose asset is missing).
        [[nodiscard]] static std::shared_ptr<engine::Sprite> GetConditionSprite(
            Prisoner::EPrisonerCondition condition);
        /// Builds the table whenever the icon is missing.
        [[nodiscard]] static std::shared_ptr<engine::Sprite> GetRoomFixSprite();
        /// Loads every icon, replacing the previous table.
        static void Init();
        /// The resource path of a condition's icon; none for no icon.
        [[nodiscard]] static const char* IconPath(Prisoner::EPrisonerCondition condition);

        PrisonerIcon() = delete;
    };

    ResourceHelper() = delete;
};

}  // namespace Zuzeze
