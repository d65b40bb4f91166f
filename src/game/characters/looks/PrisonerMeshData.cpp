/*
 * Draws a prisoner's looks from parallel lists: DrawSkin takes a mesh pair, then a skin material,
 * then the UV material. GetPrisonerSkinType sets _skinIndex and GetUVTexture reads it, so the mesh
 * pair has to come first.
 */
#include "game/characters/looks/PrisonerMeshData.h"

#include "game/world/util/RandomResult.h"

namespace Zuzeze::Prisoner {

std::vector<int> PrisonerMeshData::RandomArray(int length)
{
    if (length <= 0) {
        return {};
    }
    // Three entries get 33 each, 99 in all, so the sum may fall short of 100. With more than 100
    // entries each weight would be 0.
    return std::vector<int>(static_cast<std::size_t>(length), KEY_MAXIMUM / length);
}

std::optional<PrisonerMeshData::MeshPair> PrisonerMeshData::GetPrisonerSkinType()
{
    const std::vector<int> weights = RandomArray(static_cast<int>(_default.size()));
    if (weights.empty()) {
        return std::nullopt;
    }
    const int index = Zuzeze::Util::RandomResult::GetRandomValue_Array(weights);
    if (index < 0 || index >= static_cast<int>(_default.size())) {
        return std::nullopt;
    }
    // Kept only after the range check, so a failed draw leaves the last index in place.
    _skinIndex = index;
    const std::size_t i = static_cast<std::size_t>(index);
    // A _changed list shorter than _default gives a pair without a prison mesh.
    return MeshPair{_default[i], i < _changed.size() ? _changed[i] : nullptr};
}

std::shared_ptr<engine::Material> PrisonerMeshData::GetSkinMaterial() const
{
    const std::vector<int> weights = RandomArray(static_cast<int>(_skind.size()));
    if (weights.empty()) {
        return nullptr;
    }
    const int index = Zuzeze::Util::RandomResult::GetRandomValue_Array(weights);
    return index >= 0 && index < static_cast<int>(_skind.size()) ? _skind[static_cast<std::size_t>(index)] : nullptr;
}

std::shared_ptr<engine::Material> PrisonerMeshData::GetUVTexture() const
{
    if (_texutre.empty()) {
        return nullptr;
    }
    // With two UV materials, index 1 gets the second and index 4 the first.
    if (_skinIndex >= 0 && _skinIndex < static_cast<int>(_texutre.size())) {
        return _texutre[static_cast<std::size_t>(_skinIndex)];
    }
    return _texutre[0];
}

std::optional<PrisonerSkin> PrisonerMeshData::DrawSkin()
{
    const std::optional<MeshPair> meshes = GetPrisonerSkinType();
    if (!meshes) {
        return std::nullopt;
    }
    PrisonerSkin skin;
    skin.DefaultSkin = meshes->first;
    skin.ChangedSkin = meshes->second;
    skin.SkinMaterial = GetSkinMaterial();
    skin.UVTexture = GetUVTexture();
    return skin;
}

}  // namespace Zuzeze::Prisoner
