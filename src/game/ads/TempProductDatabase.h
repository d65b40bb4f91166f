#pragma once
// The shop's skin table, as far as the stage root reads it: per jailer kind,
// the resource paths of the bought skin's mesh, one per stage (index stage
// - 1). A kind without an entry keeps its meshes. The skin packs come with
// ads and shop; until then the table is empty unless a test fills it.
// State belongs to the current runtime.

#include <map>
#include <string>
#include <vector>

#include "data/sheets/ECharacterType.h"

namespace Zuzeze::Shop {

class TempProductDatabase {
public:
    using SkinPaths = std::map<Kavendro::Statics::ECharacterType, std::vector<std::string>>;

    [[nodiscard]] static TempProductDatabase& Instance();

    /// "Sprites/Shop/Icn_Skin_" + the name of the stage's type; none (an
    /// empty path) when the stage data has no such stage.
    [[nodiscard]] std::string GetShopIconToStage(int stage) const;

    SkinPaths jailerSkinPathListDict;
};

}  // namespace Zuzeze::Shop
