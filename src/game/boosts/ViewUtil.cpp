/*
 * Turns a boost kind and its value into icon text, with nullopt for a kind that has no case, so a
 * caller must test the result before reading it.
 */
#include "game/boosts/ViewUtil.h"

#include "engine/Runtime.h"
#include "engine/compat/Format.h"

namespace Zuzeze::RV {

std::optional<std::string> ViewUtil::ConvertText(EPlatformType type, float rewardValue)
{
    const std::string value = engine::compat::to_text(rewardValue);
    switch (type) {
    case EPlatformType::Money:
    case EPlatformType::PlayerCapacity: return "+" + value;
    case EPlatformType::Vehicle:
    case EPlatformType::WorkerSpeed: return "+" + value + "%";
    case EPlatformType::PrisonEventGuard: return value + " TIMES";
    case EPlatformType::PrisonCleaner: return std::string("Auto Clean");
    default: break;
    }
    // Reached by any kind without a case above. The Korean message says that no text could be
    // loaded for it.
    engine::log(engine::LogType::Warning,
                engine::compat::format("PlatformType({0})에 대응되는 텍스트를 불러오지 못했습니다.", ToString(type)));
    return std::nullopt;
}

}  // namespace Zuzeze::RV
