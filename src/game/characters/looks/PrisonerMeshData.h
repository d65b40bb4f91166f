#pragma once
// A skin set of the prisoners (data asset): civilian and prison body meshes
// in the same order, the skin materials, and the UV materials in mesh order.
// A draw takes a mesh pair with equal weights, keeps its index for the UV
// material, and draws the skin material on its own.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/world/Material.h"
#include "engine/world/Mesh.h"

namespace Zuzeze::Prisoner {

/// The drawn looks of one prisoner.
struct PrisonerSkin {
    std::shared_ptr<engine::Mesh> DefaultSkin;
    std::shared_ptr<engine::Mesh> ChangedSkin;
    std::shared_ptr<engine::Material> SkinMaterial;
    std::shared_ptr<engine::Material> UVTexture;
};

class PrisonerMeshData {
public:
    static constexpr int KEY_MAXIMUM = 100;

    using MeshPair = std::pair<std::shared_ptr<engine::Mesh>, std::shared_ptr<engine::Mesh>>;

    /// The weights of a draw over `length` entries: each 100 / length
    /// (integer division); empty for no entries.
    [[nodiscard]] static std::vector<int> RandomArray(int length);

    /// Draws a mesh index and keeps it; nothing when there are no meshes.
    [[nodiscard]] std::optional<MeshPair> GetPrisonerSkinType();
    /// None when there are no skin materials.
    [[nodiscard]] std::shared_ptr<engine::Material> GetSkinMaterial() const;
    /// The UV material of the last drawn index, else the first; none when
    /// there are none.
    [[nodiscard]] std::shared_ptr<engine::Material> GetUVTexture() const;
    /// The whole draw in its order (mesh pair, skin material, UV material);
    /// nothing when the set has no meshes.
    [[nodiscard]] std::optional<PrisonerSkin> DrawSkin();

    [[nodiscard]] int SkinIndex() const { return _skinIndex; }

    std::vector<std::shared_ptr<engine::Mesh>> _default;
    std::vector<std::shared_ptr<engine::Mesh>> _changed;
    std::vector<std::shared_ptr<engine::Material>> _skind;
    std::vector<std::shared_ptr<engine::Material>> _texutre;

private:
    int _skinIndex = 0;
};

}  // namespace Zuzeze::Prisoner
