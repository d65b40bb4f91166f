#pragma once
// The effect kinds; an effect's template is "VFX/Particles/" + its name.

namespace Zuzeze::FX {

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

}  // namespace Zuzeze::FX
