/*
 * Registers one square sprite per icon word, each made by its own factory.
 */
#include "icons/PrisonerIconAssets.h"

#include <memory>
#include <string>

#include "engine/Resources.h"
#include "engine/ui/Sprite.h"

namespace {

// The bubble draws its icon at 96 × 96 pixels.
constexpr float kIconSize = 96.0f;

constexpr const char* kIcons[] = {"In", "Out", "Hungry", "Sick", "Health", "Room", "Mine", "Visitor", "Alert", "Fix"};

}  // namespace

void register_prisoner_icon_assets(engine::Resources& resources)
{
    for (const char* icon : kIcons) {
        // The bare word ends the path and the prefixed one names the sprite: "In" is found at
        // "Sprites/Icons/In" and called "icon_In". Renaming a word therefore moves its asset.
        const std::string name = std::string("icon_") + icon;
        resources.register_asset<engine::Sprite>(std::string("Sprites/Icons/") + icon,
                                                 [name] { return engine::Sprite::create(name, kIconSize, kIconSize); });
    }
}
