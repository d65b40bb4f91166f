#include "game/ads/TempProductDatabase.h"

#include <cstdint>
#include <utility>
#include <vector>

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

constexpr EProductName kFirstProduct = EProductName::Unknown;
constexpr EProductName kLastProduct = EProductName::officerskinpack4;
constexpr int kCharacterTypeCount = 10;

}  // namespace

TempProductDatabase& TempProductDatabase::Instance()
{
    static engine::PerRuntime<TempProductDatabase> current;
    TempProductDatabase& db = current.get();
    if (!db._isBuilt && Kavendro::Statics::DataBase::Initialized()) db.BuildSkinPaths();
    return db;
}

std::string TempProductDatabase::PlayerSkinFolder(EProductName product)
{
    switch (product) {
    case EProductName::playerskinpack1: return "Skin/Player/Stage01";
    case EProductName::playerskinpack2: return "Skin/Player/Stage02";
    case EProductName::playerskinpack3: return "Skin/Player/Stage03";
    case EProductName::playerskinpack4: return "Skin/Player/Stage04";
    default: return {};
    }
}

std::string TempProductDatabase::JailerSkinFolder(EProductName product)
{
    switch (product) {
    case EProductName::officerskinpack1: return "Skin/Jailer/Stage01";
    case EProductName::officerskinpack2: return "Skin/Jailer/Stage02";
    case EProductName::officerskinpack3: return "Skin/Jailer/Stage03";
    case EProductName::officerskinpack4: return "Skin/Jailer/Stage04";
    default: return {};
    }
}

void TempProductDatabase::BuildSkinPaths()
{
    _isBuilt = true;
    std::vector<std::pair<std::string, std::vector<std::int32_t>>> laterStages;
    for (int p = static_cast<int>(kFirstProduct); p <= static_cast<int>(kLastProduct); ++p) {
        const auto product = static_cast<EProductName>(p);
        Kavendro::Statics::ShopProductData* row = nullptr;
        const bool hasRow = Kavendro::Statics::ShopProductData::TryGetProductList(product, row) && row != nullptr;
        if (const std::string folder = PlayerSkinFolder(product); !folder.empty()) {
            if (!hasRow) {
                engine::log(engine::LogType::Warning,
                            engine::compat::format("[TempProductDatabase] no shop row for {0}: it dresses no stage", folder));
                continue;
            }
            for (const int stage : row->EnableStageList) {
                // One pack per stage: the first one listing it keeps it.
                if (!PlayerSkinPathDict.emplace(stage, folder + "/Player").second) {
                    engine::log(engine::LogType::Warning,
                                engine::compat::format("[TempProductDatabase] stage {0} is listed by two warden skin packs; {1} is not used there",
                                                       stage, folder));
                }
            }
        }
        if (const std::string folder = JailerSkinFolder(product); !folder.empty()) {
            // Appended in pack order whatever the row says: index k is the k-th pack.
            for (int t = 0; t < kCharacterTypeCount; ++t) {
                const auto type = static_cast<ECharacterType>(t);
                jailerSkinPathListDict[type].push_back(folder + "/Jailer_" + Zuzeze::Character::CharacterTypeName(type));
            }
            if (hasRow) laterStages.emplace_back(folder, row->EnableStageList);
        }
    }
    // A pack that also lists stages past the end of the lists (the last pack
    // serves the last stage too) dresses them: without an entry at index
    // stage - 1 those stages would keep the default jailers. Entries in pack
    // order stay as they are.
    for (const auto& [folder, stages] : laterStages) {
        for (const int stage : stages) {
            for (auto& [type, paths] : jailerSkinPathListDict) {
                if (stage < 1 || static_cast<int>(paths.size()) >= stage) continue;
                paths.resize(static_cast<std::size_t>(stage));
                paths.back() = folder + "/Jailer_" + Zuzeze::Character::CharacterTypeName(type);
            }
        }
    }
}

std::string TempProductDatabase::GetPlayerSkinPath(int stage) const
{
    const auto it = PlayerSkinPathDict.find(stage);
    return it == PlayerSkinPathDict.end() ? std::string{} : it->second;
}

std::string TempProductDatabase::GetShopIconToStage(int stage) const
{
    using Kavendro::Statics::EStageType;
    EStageType type{};
    if (!Kavendro::Statics::MapData::TryGetStageType(stage, type)) {
        return {};
    }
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
