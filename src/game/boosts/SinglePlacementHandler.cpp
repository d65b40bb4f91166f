/*
 * Connects one placement to its pad, popup and HUD icon. Calls from outside are forwarded to the
 * placement, and do nothing or return a neutral value while the handler is inert. A pad
 * interaction, an icon tap and ShowPopup all meet in OnInteractPlatform, so the offer opens the
 * same way from each. In the other direction, the placement's active action makes the icon appear
 * and the controller's inactive callback removes it.
 */
#include "game/boosts/SinglePlacementHandler.h"

#include "game/boosts/IPopup.h"
#include "game/boosts/RVPlatformView.h"

namespace Zuzeze::RV {

SinglePlacementHandler::~SinglePlacementHandler() { HandlerParts::DestroyMade(_popupObject, _runtimeSerial); }

bool SinglePlacementHandler::IsCoolTime() const
{
    const RV* rv = Placement();
    return rv != nullptr && rv->IsCool();
}

void SinglePlacementHandler::Start()
{
    if (RV* rv = Placement()) {
        rv->Start();
    }
}

void SinglePlacementHandler::SetDetectArea(IDetectArea* area)
{
    if (RV* rv = Placement()) {
        rv->SetDetectArea(area);
    }
}

engine::Vector3 SinglePlacementHandler::GetDetctAreaPos() const
{
    const RV* rv = Placement();
    return rv != nullptr ? rv->GetDetctAreaPos() : engine::Vector3::zero();
}

void SinglePlacementHandler::OnReceiveReward()
{
    RV* rv = Placement();
    if (rv == nullptr) {
        return;
    }
    // The reward is granted before the placement is hidden, so GrantReward still runs with the
    // placement as it was when the reward arrived.
    GrantReward();
    rv->Hide();
}

void SinglePlacementHandler::CollectPoints()
{
    if (RV* rv = Placement()) {
        rv->CollectPoints();
    }
}

void SinglePlacementHandler::ResetPoints()
{
    if (RV* rv = Placement()) {
        rv->ResetPoints();
    }
}

void SinglePlacementHandler::ShowPopup() { OnInteractPlatform(); }

void SinglePlacementHandler::ActiveForcePlacement()
{
    if (RV* rv = Placement()) {
        rv->ActiveForcePlacement();
    }
}

void SinglePlacementHandler::InactiveForcePlacement()
{
    if (RV* rv = Placement()) {
        rv->Hide();
    }
}

void SinglePlacementHandler::RegistFloatingView(IRVPlatformView* view)
{
    // An inert handler leaves _platformView null, which is why the icon methods test it.
    RV* rv = Placement();
    if (rv == nullptr) {
        return;
    }
    _platformView = view;
    // The callback is kept by the placement, so it holds only a weak token; once the handler's
    // token is gone, lock fails and the call does nothing.
    const std::weak_ptr<SinglePlacementHandler*> weak = _token;
    rv->RegistActiveAction([weak](bool needRvRefresh) {
        if (const auto alive = weak.lock()) {
            (*alive)->ActivePlatform(needRvRefresh);
        }
    });
}

void SinglePlacementHandler::OnInteractPlatform()
{
    if (RV* rv = Placement()) {
        rv->OnInteractPlatform();
    }
}

void SinglePlacementHandler::OnInactivePlatform()
{
    // The placement hears of the pad's end first; the icon is then removed even if there is no
    // placement.
    if (RV* rv = Placement()) {
        rv->OnHidePlatform();
    }
    InctivePlatform();
}

void SinglePlacementHandler::InctivePlatform()
{
    if (_platformView != nullptr) {
        _platformView->OnDisappearRvPlatform(_type);
    }
}

void SinglePlacementHandler::ActivePlatform(bool needRvRefresh)
{
    if (_platformView != nullptr) {
        _platformView->OnSpawnRvPlatform(needRvRefresh, _type, IconValue(),
                                         HandlerParts::Guard(_token, &SinglePlacementHandler::OnClickRvIcon), 0);
    }
}

void SinglePlacementHandler::OnClickRvIcon() { OnInteractPlatform(); }

void SinglePlacementHandler::OnHidePopup()
{
    if (RV* rv = Placement()) {
        rv->OnHidePopup();
    }
}

}  // namespace Zuzeze::RV
