#include "game/ads/TempProductDatabase.h"

#include "data/sheets/EStageType.h"
#include "data/sheets/MapData.h"
#include "engine/PerRuntime.h"

namespace Zuzeze::Shop {

TempProductDatabase& TempProductDatabase::Instance()
{
    static engine::PerRuntime<TempProductDatabase> current;
    return current.get();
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
