#pragma once
// What each shop product gives, fixed in code: per product an ordered list
// of rewards with their values as text (the order in which they are granted
// and shown), and three tables derived from it: the warden's skin mesh per
// stage, per character kind the bought jailer skin's meshes (one per officer
// skin pack, in pack order: the world reads index stage - 1 through
// TryGetJailerSkinPath), and the icon sprite of each reward kind.
//
// The reward table is built on the first access; the skin tables read the
// shop's sheet rows, so they are built on the first access after the sheets
// are loaded. Callers get copies of the reward lists; the derived tables
// are for reading. State belongs to the current runtime.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/sheets/ECharacterType.h"
#include "data/sheets/EProductName.h"

namespace Zuzeze::Shop {

/// The kinds of reward a product gives.
enum class ERewardType : int {
    Unknown = 0,
    Noads = 1,
    PlayerWolrdSpeed = 2,
    PlayerWolrdCapacity = 3,
    JailerWolrdSpeed = 4,
    JailerWolrdCapacity = 5,
    PlayerStageSpeed = 6,
    PlayerStageCapacity = 7,
    JailerStageSpeed = 8,
    JailerStageCapacity = 9,
    PlayerSkin = 10,
    JailerSkin = 11,
    Money_1 = 12,
    Money_2 = 13,
    Money_3 = 14,
    Money_4 = 15,
};

[[nodiscard]] std::string_view RewardTypeName(ERewardType type);
[[nodiscard]] std::string_view ProductNameText(Kavendro::Statics::EProductName name);

class TempProductDatabase {
public:
    /// One product's rewards in grant order: kind and value text.
    using RewardDict = std::vector<std::pair<ERewardType, std::string>>;
    using ProductDict = std::map<Kavendro::Statics::EProductName, RewardDict>;
    using SkinPaths = std::map<Kavendro::Statics::ECharacterType, std::vector<std::string>>;

    static constexpr const char* FOREVER = "FOREVER";
    static constexpr const char* PRODUCT_SPEEDVALUE_TEXT_200 = "+200%";
    static constexpr const char* PRODUCT_SPEEDVALUE_TEXT_300 = "+300%";

    [[nodiscard]] static TempProductDatabase& Instance();

    /// A copy of the whole table, every product from Unknown to the last.
    [[nodiscard]] ProductDict GetProductDataDict() const;
    /// False (and `value` untouched) when the product or the reward is not in the table.
    bool TryGetRewardValue(Kavendro::Statics::EProductName product, ERewardType type, std::string& value) const;
    /// A copy of one product's rewards; false with an empty list for a product not in the table.
    bool TryGetRewardDataDict(Kavendro::Statics::EProductName product, RewardDict& rewards) const;

    /// "Sprites/Shop/Icn_Skin_" + the name of the stage's type; none (an
    /// empty path) when the stage data has no such stage.
    [[nodiscard]] std::string GetShopIconToStage(int stage) const;

    /// The warden's skin mesh of the stage; empty when no pack dresses it.
    [[nodiscard]] std::string GetPlayerSkinPath(int stage) const;
    /// The jailer skin mesh of the kind for the stage (index stage - 1 of the
    /// kind's list). False, with a warning, when the list has no entry there:
    /// a pack whose row lists a stage past the last pack's index dresses no
    /// jailer on it, rather than reading past the list.
    bool TryGetJailerSkinPath(Kavendro::Statics::ECharacterType kind, int stage, std::string& path) const;
    [[nodiscard]] bool IsSkinPathsBuilt() const { return _isSkinBuilt; }

    /// Stage id → the warden's skin mesh path.
    std::map<int, std::string> PlayerSkinPathDict;
    /// Character kind → one jailer skin mesh per officer pack, in pack order.
    SkinPaths jailerSkinPathListDict;
    /// Reward kind → icon sprite path; the skin kinds have an entry with no path.
    std::map<ERewardType, std::string> IconPathDict;

private:
    void BuildRewards();
    void BuildSkinPaths();

    ProductDict _productDict;
    bool _isRewardBuilt = false;
    bool _isSkinBuilt = false;
};

}  // namespace Zuzeze::Shop
