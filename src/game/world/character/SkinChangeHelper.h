#pragma once
// Puts the skins on: at every world build the defaults first, then the
// owned skin packs that serve the current stage (without the change
// effect); when a pack is taken during play, the warden's or the jailers'
// skin with the effect. Skins are not saved: they follow from the owned
// offers at every build. The world's jailer-skin operation is stored at each
// build, so a pack taken later dresses the current world's jailers.
//
// One helper per runtime.

#include <functional>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/world/SkinnedMeshRenderer.h"

namespace Zuzeze::Character::Skin {

class SkinChangeHelper {
public:
    using Transform = engine::Handle<engine::GameObject>;
    /// Seconds the change effect stays on the character.
    static constexpr float EFFECT_TIME = 1.0f;

    [[nodiscard]] static SkinChangeHelper& Instance();

    /// The world build: stores `setSkinEvent`, has the shop refresh its owned
    /// offers, then the defaults and the owned packs of the current stage.
    void RefreshAllSkin(std::function<void(bool)> setSkinEvent, std::function<void()> setDefaultSkinEvent);
    /// The warden's skin of the current stage; the effect runs on the app host.
    void SetPlayerSkin(bool isEffectActive);
    /// The stored jailer-skin operation with the flag; nothing before a build.
    void SetJailerSkin(bool isEffectActive);
    [[nodiscard]] bool HasJailerSkinAction() const { return static_cast<bool>(_setJailerSkinAction); }
    /// The warden wears the stage's skin since the last build; a warden made
    /// after the build dresses by it.
    [[nodiscard]] bool IsPlayerSkinOn() const { return _isPlayerSkinOn; }

    /// One change effect on the character at `transform`, returned to the
    /// pool after EFFECT_TIME; for the caller to run.
    [[nodiscard]] static engine::Routine CallEffectPool(Transform transform);
    /// The same at a dressed renderer's object, run on the stage host.
    static void CallEffectPool(const engine::Handle<engine::SkinnedMeshRenderer>& renderer);

private:
    std::function<void(bool)> _setJailerSkinAction;
    bool _isPlayerSkinOn = false;
};

}  // namespace Zuzeze::Character::Skin
