#pragma once
// The shop's skin tables: the warden's skin mesh per stage and, per
// character kind, the resource paths of the bought jailer skin's mesh, one
// per officer skin pack in pack order (the world reads index stage - 1).
// They are built once, on the first access after the static-data sheets
// are loaded, from the skin packs' resource folders and the stages their
// shop rows list; a kind without an entry keeps its meshes. State belongs
// to the current runtime.

#include <map>
#include <string>
#include <vector>

#include "data/sheets/ECharacterType.h"
#include "data/sheets/EProductName.h"

namespace Zuzeze::Shop {

class TempProductDatabase {
public:
    using SkinPaths = std::map<Kavendro::Statics::ECharacterType, std::vector<std::string>>;

    [[nodiscard]] static TempProductDatabase& Instance();

    /// "Sprites/Shop/Icn_Skin_" + the name of the stage's type; none (an
    /// empty path) when the stage data has no such stage.
    [[nodiscard]] std::string GetShopIconToStage(int stage) const;

    /// The resource folder of a skin pack's warden or jailer skin; empty for
    /// every other product.
    [[nodiscard]] static std::string PlayerSkinFolder(Kavendro::Statics::EProductName product);
    [[nodiscard]] static std::string JailerSkinFolder(Kavendro::Statics::EProductName product);
    /// The warden's skin mesh of the stage; empty when no pack dresses it.
    [[nodiscard]] std::string GetPlayerSkinPath(int stage) const;
    [[nodiscard]] bool IsSkinPathsBuilt() const { return _isBuilt; }

    /// Stage id → the warden's skin mesh path.
    std::map<int, std::string> PlayerSkinPathDict;
    SkinPaths jailerSkinPathListDict;

private:
    void BuildSkinPaths();

    bool _isBuilt = false;
};

}  // namespace Zuzeze::Shop
