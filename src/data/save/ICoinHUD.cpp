/*
 * Keeps one coin display pointer per runtime, so a later Register replaces the earlier one and
 * null clears it.
 */
#include "data/save/ICoinHUD.h"
#include "engine/PerRuntime.h"


namespace Zuzeze::Data {

namespace {

struct State {
    ICoinHUD* hud = nullptr;
};

State& state()
{
    static engine::PerRuntime<State> scoped;
    return scoped.get();
}

}  // namespace

void ICoinHUD::Register(ICoinHUD* hud) { state().hud = hud; }
ICoinHUD* ICoinHUD::Registered() { return state().hud; }

}  // namespace Zuzeze::Data
