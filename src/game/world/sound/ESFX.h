/*
 * Gives the sound effects consecutive integer values and maps them back to their names. The values
 * double as list positions, so the enum, the count and the name switch have to change together.
 */
#pragma once
// The sound effects, in the order of the sound manager's entries: entry i
// serves the value i.

#include <string_view>

namespace Zuzeze::Sound {

// Only the first value is written out and the rest follow by one, up to RvPopupRewardwd at 17.
// Inserting or reordering members shifts the later values and so pairs them with other clips.
enum class ESFX : int {
    GetMoney = 0,
    GetEXP,
    Unlock_Place,
    LevelUp,
    LevelUp_Complete,
    Character_Upgrade,
    ActivePrisonEvent,
    HitPrisoner,
    Click_Button,
    UnlockSound,
    PlayerStacking,
    PlayerThrow,
    playerCleaning,
    ToiletSplash,
    ToiletCleanUp,
    PrisonerBubble,
    RvPopupShow,
    RvPopupRewardwd,
};

// Equals the last value plus one, 17 + 1; it is not derived from the enum and must be raised by
// hand.
inline constexpr int kESFXCount = 18;

/// The member's name; empty for other values.
[[nodiscard]] constexpr std::string_view ESFXName(ESFX sfx)
{
    switch (sfx) {
    case ESFX::GetMoney: return "GetMoney";
    case ESFX::GetEXP: return "GetEXP";
    case ESFX::Unlock_Place: return "Unlock_Place";
    case ESFX::LevelUp: return "LevelUp";
    case ESFX::LevelUp_Complete: return "LevelUp_Complete";
    case ESFX::Character_Upgrade: return "Character_Upgrade";
    case ESFX::ActivePrisonEvent: return "ActivePrisonEvent";
    case ESFX::HitPrisoner: return "HitPrisoner";
    case ESFX::Click_Button: return "Click_Button";
    case ESFX::UnlockSound: return "UnlockSound";
    case ESFX::PlayerStacking: return "PlayerStacking";
    case ESFX::PlayerThrow: return "PlayerThrow";
    case ESFX::playerCleaning: return "playerCleaning";
    case ESFX::ToiletSplash: return "ToiletSplash";
    case ESFX::ToiletCleanUp: return "ToiletCleanUp";
    case ESFX::PrisonerBubble: return "PrisonerBubble";
    case ESFX::RvPopupShow: return "RvPopupShow";
    case ESFX::RvPopupRewardwd: return "RvPopupRewardwd";
    }
    return {};
}

}  // namespace Zuzeze::Sound
