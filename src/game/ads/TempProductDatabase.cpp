/*
 * Turns a fixed switch of product rewards into the lookup tables that the getters read. Instance
 * is the way in: it runs whichever build step is still due, first BuildRewards for the product and
 * icon tables, then BuildSkinPaths, which walks the product table and needs the sheets. Each step
 * has its own flag and runs once per database. The getters build nothing themselves and answer an
 * absent entry with false or an empty string.
 */
#include "game/ads/TempProductDatabase.h"

#include "data/DataBase.h"
#include "data/sheets/EStageType.h"
#include "data/sheets/MapData.h"
#include "data/sheets/ShopProductData.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "game/world/character/CharacterBase.h"

namespace Zuzeze::Shop {

namespace {

using Kavendro::Statics::ECharacterType;
using Kavendro::Statics::EProductName;

// Inclusive bounds of the loop in BuildRewards. A product whose value lies outside them gets no
// table entry, so both TryGet reward lookups return false for it.
constexpr EProductName kFirstProduct = EProductName::Unknown;
constexpr EProductName kLastProduct = EProductName::officerskinpack4;
// BuildSkinPaths casts 0 to 9 to ECharacterType. A kind with a higher value would get no list, and
// TryGetJailerSkinPath would return false for it.
constexpr int kCharacterTypeCount = 10;

// A product without a case, such as Unknown, yields an empty list but still gets a table entry, so
// TryGetRewardDataDict returns true with no rewards for it.
TempProductDatabase::RewardDict RewardsOf(EProductName product)
{
    using R = ERewardType;
    switch (product) {
    case EProductName::noadspremium: return {{R::Noads, "1"}, {R::PlayerWolrdSpeed, "3"}, {R::PlayerWolrdCapacity, "5"}};
    case EProductName::playerskinpack1:
        return {{R::PlayerSkin, "Skin/Player/Stage01"}, {R::PlayerStageSpeed, "3"}, {R::Money_1, "1000"}};
    case EProductName::playerskinpack2:
        return {{R::PlayerSkin, "Skin/Player/Stage02"}, {R::PlayerStageSpeed, "3"}, {R::Money_2, "1000"}};
    case EProductName::playerskinpack3:
        return {{R::PlayerSkin, "Skin/Player/Stage03"}, {R::PlayerStageSpeed, "3"}, {R::Money_3, "1000"}};
    case EProductName::playerskinpack4:
        return {{R::PlayerSkin, "Skin/Player/Stage04"}, {R::PlayerStageSpeed, "3"}, {R::Money_4, "1000"}};
    case EProductName::officerskinpack1:
        return {{R::JailerSkin, "Skin/Jailer/Stage01"}, {R::JailerStageSpeed, "3"}, {R::Money_1, "1500"}};
    case EProductName::officerskinpack2:
        return {{R::JailerSkin, "Skin/Jailer/Stage02"}, {R::JailerStageSpeed, "3"}, {R::Money_2, "1500"}};
    case EProductName::officerskinpack3:
        return {{R::JailerSkin, "Skin/Jailer/Stage03"}, {R::JailerStageSpeed, "3"}, {R::Money_3, "1500"}};
    case EProductName::officerskinpack4:
        return {{R::JailerSkin, "Skin/Jailer/Stage04"}, {R::JailerStageSpeed, "3"}, {R::Money_4, "1500"}};
    default: return {};
    }
}

std::string IconPathOf(ERewardType type)
{
    using R = ERewardType;
    switch (type) {
    case R::PlayerWolrdSpeed:
    case R::PlayerStageSpeed: return "Sprites/Shop/Icn_PlayerSpeed";
    case R::JailerWolrdSpeed:
    case R::JailerStageSpeed: return "Sprites/Shop/Icn_JailerSpeed";
    case R::PlayerWolrdCapacity:
    case R::JailerWolrdCapacity:
    case R::PlayerStageCapacity:
    case R::JailerStageCapacity: return "Sprites/Shop/Icn_Capacity";
    case R::PlayerSkin:
    case R::JailerSkin:
    case R::Unknown: return {};
    // The sprite name is built from the enumerator's text: Money_1 gives
    // "Sprites/Shop/Icn_Money_1". Changing a string in RewardTypeName therefore also changes which
    // sprite is looked up.
    default: return "Sprites/Shop/Icn_" + std::string(RewardTypeName(type));
    }
}

const TempProductDatabase::RewardDict* Find(const TempProductDatabase::ProductDict& dict, EProductName product)
{
    const auto it = dict.find(product);
    return it == dict.end() ? nullptr : &it->second;
}

}  // namespace

std::string_view RewardTypeName(ERewardType type)
{
    switch (type) {
    case ERewardType::Unknown: return "Unknown";
    case ERewardType::Noads: return "Noads";
    case ERewardType::PlayerWolrdSpeed: return "PlayerWolrdSpeed";
    case ERewardType::PlayerWolrdCapacity: return "PlayerWolrdCapacity";
    case ERewardType::JailerWolrdSpeed: return "JailerWolrdSpeed";
    case ERewardType::JailerWolrdCapacity: return "JailerWolrdCapacity";
    case ERewardType::PlayerStageSpeed: return "PlayerStageSpeed";
    case ERewardType::PlayerStageCapacity: return "PlayerStageCapacity";
    case ERewardType::JailerStageSpeed: return "JailerStageSpeed";
    case ERewardType::JailerStageCapacity: return "JailerStageCapacity";
    case ERewardType::PlayerSkin: return "PlayerSkin";
    case ERewardType::JailerSkin: return "JailerSkin";
    case ERewardType::Money_1: return "Money_1";
    case ERewardType::Money_2: return "Money_2";
    case ERewardType::Money_3: return "Money_3";
    case ERewardType::Money_4: return "Money_4";
    }
    // Reached only by a value outside the enumerators, for example one cast from an integer. With
    // no default in the switch, a compiler can warn when a new enumerator lacks a case.
    return "Unknown";
}

std::string_view ProductNameText(EProductName name)
{
    switch (name) {
    case EProductName::Unknown: return "Unknown";
    case EProductName::noads: return "noads";
    case EProductName::noadspremium: return "noadspremium";
    case EProductName::playerskinpack1: return "playerskinpack1";
    case EProductName::playerskinpack2: return "playerskinpack2";
    case EProductName::playerskinpack3: return "playerskinpack3";
    case EProductName::playerskinpack4: return "playerskinpack4";
    case EProductName::officerskinpack1: return "officerskinpack1";
    case EProductName::officerskinpack2: return "officerskinpack2";
    case EProductName::officerskinpack3: return "officerskinpack3";
    case EProductName::officerskinpack4: return "officerskinpack4";
    }
    return "Unknown";
}

TempProductDatabase& TempProductDatabase::Instance()
{
    static engine::PerRuntime<TempProductDatabase> current;
    TempProductDatabase& db = current.get();
    if (!db._isRewardBuilt) db.BuildRewards();
    // Must follow BuildRewards, whose product table it iterates. While the sheets are not loaded
    // the flag stays false and the next call tries again, so a reference taken early may still
    // have empty skin tables.
    if (!db._isSkinBuilt && Kavendro::Statics::DataBase::Initialized()) db.BuildSkinPaths();
    return db;
}

void TempProductDatabase::BuildRewards()
{
    _isRewardBuilt = true;
    for (int p = static_cast<int>(kFirstProduct); p <= static_cast<int>(kLastProduct); ++p) {
        const auto product = static_cast<EProductName>(p);
        // The index operator creates the entry even when the product has no rewards, which keeps
        // every product in the range present in the table.
        RewardDict& rewards = _productDict[product];
        rewards = RewardsOf(product);
        for (const auto& [type, value] : rewards) {
            // The path depends on the kind alone, so keeping the first entry loses nothing:
            // PlayerStageSpeed occurs in four packs and is stored once. A kind that no product
            // gives, such as JailerWolrdSpeed, has no entry.
            IconPathDict.emplace(type, IconPathOf(type));
        }
    }
}

void TempProductDatabase::BuildSkinPaths()
{
    _isSkinBuilt = true;
    // The map iterates in ascending EProductName value. That order decides which warden pack wins
    // a shared stage and which index each officer pack takes in the jailer lists, so reordering
    // the enum changes both.
    for (const auto& [product, rewards] : _productDict) {
        Kavendro::Statics::ShopProductData* row = nullptr;
        // A row reported as found but null counts as missing. Only the warden packs depend on it.
        const bool hasRow = Kavendro::Statics::ShopProductData::TryGetProductList(product, row) && row != nullptr;
        for (const auto& [type, folder] : rewards) {
            if (type == ERewardType::PlayerSkin) {
                if (!hasRow) {
                    engine::log(engine::LogType::Warning,
                                engine::compat::format("[TempProductDatabase] no shop row for {0}: it dresses no stage",
                                                       ProductNameText(product)));
                    continue;
                }
                // The row decides which stages the pack dresses: if playerskinpack1 lists stage 1,
                // the entry is 1 with "Skin/Player/Stage01/Player".
                for (const int stage : row->EnableStageList) {
                    // One pack per stage: the first one listing it keeps it.
                    if (!PlayerSkinPathDict.emplace(stage, folder + "/Player").second) {
                        engine::log(engine::LogType::Warning,
                                    engine::compat::format(
                                        "[TempProductDatabase] stage {0} is listed by two warden skin packs; {1} is not used there",
                                        stage, ProductNameText(product)));
                    }
                }
            } else if (type == ERewardType::JailerSkin) {
                // Appended in pack order whatever the row says: index k is the k-th pack.
                for (int t = 0; t < kCharacterTypeCount; ++t) {
                    const auto kind = static_cast<ECharacterType>(t);
                    // The kind's name completes the mesh path, so it has to match the asset names.
                    // With four officer packs each kind ends up with four paths, the second one
                    // starting with "Skin/Jailer/Stage02/Jailer_".
                    jailerSkinPathListDict[kind].push_back(folder + "/Jailer_" + Zuzeze::Character::CharacterTypeName(kind));
                }
            }
        }
    }
}

TempProductDatabase::ProductDict TempProductDatabase::GetProductDataDict() const { return _productDict; }

bool TempProductDatabase::TryGetRewardValue(EProductName product, ERewardType type, std::string& value) const
{
    const RewardDict* rewards = Find(_productDict, product);
    if (rewards == nullptr) return false;
    // A linear search that returns the first pair of the kind; a second pair of the same kind in
    // one list would never be seen here. For playerskinpack1 and Money_1 the value is the text
    // "1000".
    for (const auto& [t, v] : *rewards) {
        if (t == type) {
            value = v;
            return true;
        }
    }
    return false;
}

bool TempProductDatabase::TryGetRewardDataDict(EProductName product, RewardDict& rewards) const
{
    const RewardDict* found = Find(_productDict, product);
    // The output is overwritten in both cases, so a caller's earlier list never survives a failed
    // lookup, unlike the value in TryGetRewardValue.
    rewards = found == nullptr ? RewardDict{} : *found;
    return found != nullptr;
}

std::string TempProductDatabase::GetPlayerSkinPath(int stage) const
{
    // Uses find so that a query adds no empty entry to the table. Until the skin tables are built
    // every stage gives an empty path.
    const auto it = PlayerSkinPathDict.find(stage);
    return it == PlayerSkinPathDict.end() ? std::string{} : it->second;
}

bool TempProductDatabase::TryGetJailerSkinPath(ECharacterType kind, int stage, std::string& path) const
{
    const auto it = jailerSkinPathListDict.find(kind);
    // Returns false without a warning: the kind has no list, as is the case before the skin tables
    // are built.
    if (it == jailerSkinPathListDict.end() || it->second.empty()) return false;
    // Stages count from 1. The lower bound is tested first because a negative stage cast to size_t
    // would become a huge number. With four packs, stages 1 to 4 map to indexes 0 to 3, and stages
    // 0 and 5 are refused.
    if (stage < 1 || static_cast<std::size_t>(stage) > it->second.size()) {
        engine::log(engine::LogType::Warning,
                    engine::compat::format("[TempProductDatabase.TryGetJailerSkinPath] no jailer skin of {0} for stage {1}: "
                                           "the list holds {2}",
                                           Zuzeze::Character::CharacterTypeName(kind), stage, it->second.size()));
        return false;
    }
    path = it->second[static_cast<std::size_t>(stage - 1)];
    return true;
}

std::string TempProductDatabase::GetShopIconToStage(int stage) const
{
    using Kavendro::Statics::EStageType;
    EStageType type{};
    if (!Kavendro::Statics::MapData::TryGetStageType(stage, type)) {
        return {};
    }
    // Stays null for a type without a case; the return below turns that into an empty path, since
    // a std::string must not be built from a null pointer. Soviet gives
    // "Sprites/Shop/Icn_Skin_Soviet".
    const char* name = nullptr;
    switch (type) {
    case EStageType::Vezaraze: name = "Vezaraze"; break;
    case EStageType::Soviet: name = "Soviet"; break;
    case EStageType::Wasteland: name = "Wasteland"; break;
    case EStageType::Quellor: name = "Quellor"; break;
    case EStageType::JunkTown: name = "JunkTown"; break;
    }
    return name == nullptr ? std::string{} : std::string("Sprites/Shop/Icn_Skin_") + name;
}

}  // namespace Zuzeze::Shop
