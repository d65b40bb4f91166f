/*
 * Builds a working currency effector in code, so that counter tests need no shipped layout.
 * RegisterCoinTemplate has to run first, because MakeEffector loads its particle origin from the
 * same template key. The effector, its spread point and its absorb point become siblings under the
 * caller's parent, and all four curves are linear. IconsInUse then reads the effector's particle
 * list to tell how many icons are in flight.
 */
#pragma once
// A counter's parts for the currency tests: an effector on linear curves
// with a pool of plain icons, spread and absorb points on a screen canvas.

#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "game/ui/CurrencyEffector.h"
#include "game/ui/CurrencyParticle.h"

namespace currencytest {

inline constexpr const char* kCoinTemplate = "Test/Coin";

inline engine::AnimationCurve Linear()
{
    // Both keys have slope 1 on each side, so the curve returns its input between them: 0.25 gives
    // 0.25.
    return engine::AnimationCurve(std::vector<engine::Keyframe>{engine::Keyframe(0, 0, 1, 1), engine::Keyframe(1, 1, 1, 1)});
}

inline void RegisterCoinTemplate(engine::Resources& resources)
{
    resources.register_template(kCoinTemplate, [](engine::GameObject& root) {
        auto particle = root.add<Kavendro::UI::CurrencyParticle>();
        particle->_rectTransform = root.add<engine::UiRect>();
        particle->_rectTransform->set_size_delta({40, 40});
        particle->_icon = root.add<engine::Image>();
        particle->_group = root.add<engine::UiGroup>();
    });
}

/// An effector under `parent`, spreading from (0, -400) and pulling into
/// (-300, 900) from the parent's centre.
inline engine::Handle<Kavendro::UI::CurrencyEffector> MakeEffector(const engine::Handle<engine::GameObject>& parent)
{
    auto make = [&parent](const char* name, engine::Vector2 at) {
        auto obj = engine::create_object(name);
        obj->set_parent(parent, false);
        auto rect = obj->add<engine::UiRect>();
        rect->set_size_delta({10, 10});
        rect->set_anchored_position(at);
        return rect;
    };
    auto spread = make("Spread", {0, -400});
    auto absorb = make("Absorb", {-300, 900});
    auto obj = engine::create_object("Effector");
    obj->set_parent(parent, false);
    obj->add<engine::UiRect>()->set_size_delta({0, 0});
    auto fx = obj->add<Kavendro::UI::CurrencyEffector>();
    // The origin is the particle component on the loaded template, not an object placed under the
    // parent.
    fx->_particleOrigin = engine::resources().load_template(kCoinTemplate)->get_handle<Kavendro::UI::CurrencyParticle>();
    fx->_spread_CenterPoint = spread;
    fx->_absorb_CenterPoint = absorb;
    fx->_spread_MoveCurve = Linear();
    fx->_spread_ScaleCurve = Linear();
    fx->_absorb_MoveCurve = Linear();
    fx->_absorb_ScaleCurve = Linear();
    return fx;
}

inline int IconsInUse(const Kavendro::UI::CurrencyEffector& fx)
{
    int n = 0;
    // The conditional takes the whole "p && IsUsed()" test, so an empty slot adds 0 and is not
    // dereferenced.
    for (const auto& p : fx.ParticleList()) n += p && p->IsUsed() ? 1 : 0;
    return n;
}

}  // namespace currencytest
