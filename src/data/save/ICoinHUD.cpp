#include "data/save/ICoinHUD.h"

#include "data/save/RuntimeScoped.h"

namespace Zuzeze::Data {

namespace {

struct State {
    ICoinHUD* hud = nullptr;
};

State& state()
{
    static RuntimeScoped<State> scoped;
    return scoped.Get();
}

}  // namespace

void ICoinHUD::Register(ICoinHUD* hud) { state().hud = hud; }
ICoinHUD* ICoinHUD::Registered() { return state().hud; }

}  // namespace Zuzeze::Data
