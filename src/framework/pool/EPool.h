#pragma once

#include <string_view>

namespace Zuzeze::Pool {

/// The kinds of world object the game pool keeps.
enum class EPool : int {
    Money = 0,
    EXP = 1,
    Uniform_Common = 2,
    Common_Prisoner = 3,
    Vip_Prisoner = 4,
    Visitor = 5,
    AcquireableMoney = 6,
    SkinChangeFx = 7,
    PrisonerPoop = 8,
    RV_VIP = 9,
};

inline constexpr int kEPoolCount = 10;

/// The member's name, as log lines print it; the number for other values.
[[nodiscard]] constexpr std::string_view EPoolName(EPool kind)
{
    switch (kind) {
    case EPool::Money: return "Money";
    case EPool::EXP: return "EXP";
    case EPool::Uniform_Common: return "Uniform_Common";
    case EPool::Common_Prisoner: return "Common_Prisoner";
    case EPool::Vip_Prisoner: return "Vip_Prisoner";
    case EPool::Visitor: return "Visitor";
    case EPool::AcquireableMoney: return "AcquireableMoney";
    case EPool::SkinChangeFx: return "SkinChangeFx";
    case EPool::PrisonerPoop: return "PrisonerPoop";
    case EPool::RV_VIP: return "RV_VIP";
    }
    return {};
}

}  // namespace Zuzeze::Pool
