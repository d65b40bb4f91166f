/*
 * Passes the stage's experience, from the save data and its change event, to one registered
 * callback and sets the icons' spread point from the warden. The static calls look up the focused
 * counter each time, so a callback given to Init while none is enabled is dropped. The "spread
 * point set" flag sits outside the counter, and both unregistering and destroying a counter clear
 * it.
 */
#include "game/ui/ExpHUD.h"

#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/world/Camera.h"
#include "game/progression/PlayablePrograssController.h"
#include "game/ui/UIManager.h"
#include "game/world/camera/CameraController.h"
#include "game/world/character/PlayableCharacter.h"

namespace Zuzeze::UI {

namespace {

using Zuzeze::Data::UserData;
using Zuzeze::Data::UserStageData;

struct State {
    bool isInit = false;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

ExpHUD* ExpHUD::Focused() { return GetFocusedHUD<ExpHUD>(); }

bool ExpHUD::IsInit() { return state().isInit; }

void ExpHUD::RefreshExpHUD()
{
    if (ExpHUD* hud = Focused()) {
        hud->Refresh(0, false);
    }
}

void ExpHUD::RefreshSetSpreadPoint()
{
    ExpHUD* hud = Focused();
    if (hud == nullptr || state().isInit) {
        return;
    }
    const engine::Handle<Zuzeze::Playable::PlayableCharacter> warden = Zuzeze::Playable::PlayableCharacter::Current();
    const engine::Handle<engine::GameObject> resource =
        warden ? warden->GetResourceTransform() : engine::Handle<engine::GameObject>{};
    const engine::Handle<engine::Camera> camera = CameraController::MainCam();
    UIManager* ui = UIManager::Instance();
    const engine::UiRect* root = ui != nullptr ? ui->Rect() : nullptr;
    if (!resource || !camera || root == nullptr) {
        return;
    }
    hud->SetSpreadPoint_FromWorld(resource->transform().position(), *camera, *root);
    // Set only after every lookup succeeded, so a call made too early, with no warden or camera
    // yet, changes nothing and can be repeated.
    state().isInit = true;
}

void ExpHUD::Init(DoneCallback doneCallback)
{
    if (ExpHUD* hud = Focused()) {
        hud->RefreshDoneCallback = std::move(doneCallback);
    }
}

void ExpHUD::_OnDestroy() { state().isInit = false; }

void ExpHUD::RegistEvent(ValueCallback callback)
{
    // The owner and EventKey() identify this listener; UnregistEvent must use the same pair, which
    // is why it can ignore its callback argument.
    UserStageData::OnChangedExpEvent().add(this, EventKey(), [callback](int exp) { callback(exp); });
}

void ExpHUD::UnregistEvent(ValueCallback)
{
    UserStageData::OnChangedExpEvent().remove(this, EventKey());
    state().isInit = false;
}

void ExpHUD::_ApplyValue_ForUI(int shown)
{
    if (RefreshDoneCallback) {
        RefreshDoneCallback(static_cast<float>(shown), Zuzeze::Progress::PlayablePrograssController::isLock());
    }
}

// Gives 0 until the save is loaded, without reading the stage data.
int ExpHUD::GetCurrencyValue_FromUserData() { return UserData::IsLoaded() ? UserStageData::EXP() : 0; }

}  // namespace Zuzeze::UI
