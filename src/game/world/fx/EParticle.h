/*
 * Lists the particle effect kinds and gives each its text name. VFXManager keys its pools by the
 * enum, and builds both the template path and the names of the copies from the text. The text must
 * therefore match the template's name letter for letter, including unusual spelling such as
 * FX_Gun_Shhot.
 */
#pragma once
// The effect kinds; an effect's template is "VFX/Particles/" + its name.

#include <string_view>

namespace Zuzeze::FX {

// The values run without gaps from ChangeSkin at 0 to SpawnJailer at 32. Inserting a kind in the
// middle renumbers those after it, so a number kept as a plain int would then mean another kind.
enum class EParticle : int {
    ChangeSkin = 0,
    Builder,
    Sleep,
    Heal,
    Out,
    Upgrade_Speed,
    Upgrade_Capacity,
    Emoji_Happy,
    Emoji_Health,
    Emoji_Hungry,
    Emoji_Sick,
    Emoji_Tired,
    Emoji_Sad,
    PurchaseJailer,
    Effect_Dollar,
    Text_Help,
    FX_Hit,
    FX_Fight,
    FX_Fight_hit,
    FX_Escape_hit,
    FX_Alert_Fix_Dust,
    FX_Alert_Fix_Hit,
    FX_Sparkle_Open,
    FX_Sleep_Bubble,
    Emoji_Angry_1,
    Emoji_Hurt,
    Emoji_Sad_1,
    FX_Angry,
    FX_Gun_Shhot,
    Fx_poop_dust,
    PortalDust,
    FX_Clean,
    SpawnJailer,
};

// One more than the last value, 32. It is written by hand, so it has to change together with the
// enum.
inline constexpr int kEParticleCount = 33;

/// The member's name; empty for other values.
[[nodiscard]] constexpr std::string_view EParticleName(EParticle kind)
{
    // There is no default case, which lets compilers that check enum switches report a kind
    // without a name.
    switch (kind) {
    case EParticle::ChangeSkin: return "ChangeSkin";
    case EParticle::Builder: return "Builder";
    case EParticle::Sleep: return "Sleep";
    case EParticle::Heal: return "Heal";
    case EParticle::Out: return "Out";
    case EParticle::Upgrade_Speed: return "Upgrade_Speed";
    case EParticle::Upgrade_Capacity: return "Upgrade_Capacity";
    case EParticle::Emoji_Happy: return "Emoji_Happy";
    case EParticle::Emoji_Health: return "Emoji_Health";
    case EParticle::Emoji_Hungry: return "Emoji_Hungry";
    case EParticle::Emoji_Sick: return "Emoji_Sick";
    case EParticle::Emoji_Tired: return "Emoji_Tired";
    case EParticle::Emoji_Sad: return "Emoji_Sad";
    case EParticle::PurchaseJailer: return "PurchaseJailer";
    case EParticle::Effect_Dollar: return "Effect_Dollar";
    case EParticle::Text_Help: return "Text_Help";
    case EParticle::FX_Hit: return "FX_Hit";
    case EParticle::FX_Fight: return "FX_Fight";
    case EParticle::FX_Fight_hit: return "FX_Fight_hit";
    case EParticle::FX_Escape_hit: return "FX_Escape_hit";
    case EParticle::FX_Alert_Fix_Dust: return "FX_Alert_Fix_Dust";
    case EParticle::FX_Alert_Fix_Hit: return "FX_Alert_Fix_Hit";
    case EParticle::FX_Sparkle_Open: return "FX_Sparkle_Open";
    case EParticle::FX_Sleep_Bubble: return "FX_Sleep_Bubble";
    case EParticle::Emoji_Angry_1: return "Emoji_Angry_1";
    case EParticle::Emoji_Hurt: return "Emoji_Hurt";
    case EParticle::Emoji_Sad_1: return "Emoji_Sad_1";
    case EParticle::FX_Angry: return "FX_Angry";
    case EParticle::FX_Gun_Shhot: return "FX_Gun_Shhot";
    case EParticle::Fx_poop_dust: return "Fx_poop_dust";
    case EParticle::PortalDust: return "PortalDust";
    case EParticle::FX_Clean: return "FX_Clean";
    case EParticle::SpawnJailer: return "SpawnJailer";
    }
    // Reached by a value cast from outside the enum, such as 33; the path made from it would end
    // at the folder.
    return {};
}

}  // namespace Zuzeze::FX
