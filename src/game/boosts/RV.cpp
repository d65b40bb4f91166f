/*
 * Drives one boost placement from spot search to pad and popup and back to cool-down. The
 * placement loop reaches DetectPoint and OnActivePlacement through callbacks set in the
 * constructor, and the second draws from the points the first left in _pointLayer. Showing the pad
 * goes with registering the popup in the pager, and hiding it with unregistering. The popup
 * pointer and the pager handle are tested before they are dereferenced, while _platformController
 * is used untested and must be set.
 */
#include "game/boosts/RV.h"

#include <utility>

#include "app/LogClassPrinter.h"
#include "data/RemoteConfig.h"
#include "data/save/UserData.h"
#include "engine/Runtime.h"
#include "engine/math/Random.h"
#include "framework/CollectionExtensions.h"
#include "game/boosts/BrightManager.h"
#include "game/boosts/IPopup.h"
#include "game/facilities/Toilet.h"
#include "game/facilities/ToiletStateHelper.h"
#include "game/progression/CharacterUpgradeManager.h"
#include "game/ui/RVPlatformPopupView.h"
#include "game/world/WorldManager.h"

namespace Zuzeze::RV {

namespace {

using Kavendro::Statics::RemoteConfig;

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("RV", "#0000cd");
    return printer;
}

}  // namespace

// The callbacks given to _placementInst capture this, so the object must stay at its address while
// they can run; a copy would carry callbacks into the object it was copied from.
RV::RV(EPlatformType platformType, std::string pointTag, int placementMinLevel, std::function<int()> onGetStageLevel,
       std::shared_ptr<PlatformController> platformController,
       engine::Handle<Zuzeze::UI::RVPlatformPopupView> popupView, IPopup* popup, float placementCooltime,
       OnPlayAd onPlayAd)
    : _platformType(platformType), _pointLayer(std::move(pointTag)),
      _platformController(std::move(platformController)), _popupView(std::move(popupView)), _popup(popup),
      _onPlayAd(std::move(onPlayAd)),
      _placementInst(platformType, placementMinLevel, placementCooltime, std::move(onGetStageLevel),
                     [this] { return DetectPoint(); }, [this] { OnActivePlacement(); })
{
}

void RV::Start()
{
    Printer().GetFuncPrinter("Start").Call("_placementInst.Start");
    _placementInst.StartUpdate();
    _placementInst.StartCool();
}

void RV::Start(float duration)
{
    Printer().GetFuncPrinter("Start").Call("_placementInst.Start");
    _placementInst.StartUpdate();
    _placementInst.StartCool(duration);
}

// Touches the cool-down only. A pad or popup on show is taken down through Hide.
void RV::Stop()
{
    Printer().GetFuncPrinter("Stop").Call("_placementInst.Stop");
    _placementInst.StopCool();
}

void RV::SetDetectArea(IDetectArea* area)
{
    Printer().Log("SetDetectArea", "PlatformType" + ToString(_platformType) + " | 감지 영역 등록 완료");
    _pointLayer.SetDetectArea(area);
}

// Replaces nothing but the layer's points; the list stays there for OnActivePlacement, which does
// not detect again.
bool RV::DetectPoint()
{
    _pointLayer.Detect();
    return !_pointLayer.GetPoints().empty();
}

void RV::RegisterPopup()
{
    if (Zuzeze::UI::RVPlatformPopupView* pager = _popupView.get()) {
        pager->Register(_popup);
    }
}

void RV::UnregisterPopup()
{
    if (Zuzeze::UI::RVPlatformPopupView* pager = _popupView.get()) {
        pager->Unregister(_popup);
    }
}

void RV::OnActivePlacement()
{
    // A kind whose gate fails returns before the popup is registered and the pad shown. Kinds
    // without a case go straight to the spot draw.
    switch (_platformType) {
    case EPlatformType::WorkerSpeed:
        if (!Zuzeze::UI::Upgrade::CharacterUpgradeManager::HasWorkers()) {
            Printer().Warning("OnActivePlacement", "Platform Active Fail, Not has Workers");
            return;
        }
        break;
    case EPlatformType::Bright:
        // Once the bright reward is held, the offer is also withdrawn: the pad is hidden and the
        // popup leaves the pager.
        if (Zuzeze::Bright::BrightManager::Instance().IsRewarded()) {
            _platformController->Hide();
            UnregisterPopup();
            return;
        }
        break;
    case EPlatformType::VipPrisoner: {
        const std::int32_t room = Kavendro::Util::CollectionExtensions::IntValue(
            RemoteConfig::ValueOr(RemoteConfig::RV_VIP_ID, "0"), 0);
        // Both conditions must hold to block the VIP: on stage 1 a closed room stops the pad, on
        // stage 2 the same closed room does not. A missing config value reads as room 0.
        if (!Zuzeze::WorldManager::Instance().IsOpenedRoom(room) && Zuzeze::Data::UserData::Stage() == 1) {
            return;
        }
        break;
    }
    case EPlatformType::PrisonCleaner:
        if (!Zuzeze::Toilet::ToiletStateHelper::GetEmptyToiletInstance()) {
            return;
        }
        break;
    default:
        break;
    }
    const std::vector<engine::Vector3>& points = _pointLayer.GetPoints();
    if (points.empty()) {
        return;
    }
    // The upper bound is exclusive, so 3 points give index 0, 1 or 2. The empty check above keeps
    // the range from being empty.
    const std::int32_t index = engine::random().range_int(0, static_cast<std::int32_t>(points.size()));
    const engine::Vector3 spot = points[static_cast<std::size_t>(index)];
    RegisterPopup();
    _platformController->Show(spot);
}

// Skips the gates of OnActivePlacement and the random draw, and takes the layer's near point
// instead.
void RV::ActiveForcePlacement()
{
    const engine::Vector3 spot = _pointLayer.GetNearPoint();
    // The zero vector stands for no point found, so a real spot exactly at the origin would be
    // refused too.
    if (spot == engine::Vector3::zero()) {
        Printer().Warning("ActiveForcePlacement", "Failed ActivePlacement, GetNearPoint is zero vector");
        return;
    }
    _platformController->Show(spot);
    RegisterPopup();
    // Tells the placement instance that a pad is up, since this one did not come through its loop.
    _placementInst.SetRvActiveForce();
}

void RV::InactiveForcePlacement() { _placementInst.SetRvInactiveForce(); }

// Opens the offer and reports it to the pager as active; OnHidePopup sends the matching false.
void RV::OnInteractPlatform()
{
    if (_popup != nullptr) {
        _popup->Show();
    }
    if (Zuzeze::UI::RVPlatformPopupView* pager = _popupView.get()) {
        pager->OnChangeActivation(_popup, true);
    }
}

void RV::OnHidePopup()
{
    if (Zuzeze::UI::RVPlatformPopupView* pager = _popupView.get()) {
        pager->OnChangeActivation(_popup, false);
    }
}

// Ends one round: the next cool-down starts, the placement is marked inactive and the popup leaves
// the pager.
void RV::OnHidePlatform()
{
    _placementInst.StartCool();
    _placementInst.SetRvInactiveForce();
    UnregisterPopup();
}

// The popup goes first, then the pad, each only if visible, so a repeated call does nothing more
// than log.
void RV::Hide()
{
    const Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Hide");
    log.Begin();
    if (_popup != nullptr && _popup->IsVisible()) {
        log.Log("Popup Hide");
        _popup->Hide();
        OnHidePopup();
    }
    if (_platformController->IsVisible()) {
        log.Log("Platform Hide");
        _platformController->Hide();
        UnregisterPopup();
    }
    log.End();
}

void RV::Hide(bool isRewarded)
{
    const Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter("Hide");
    log.Begin();
    if (_popup != nullptr && _popup->IsVisible()) {
        log.Log("Popup Hide");
        _popup->Hide();
        OnHidePopup();
    }
    // Visibility is asked again after the popup's Hide. If the popup still reports itself visible,
    // the pad stays up and the popup stays registered; Hide without an argument has no such hold.
    const bool popupVisible = _popup != nullptr && _popup->IsVisible();
    if (!popupVisible && _platformController->IsVisible()) {
        log.Log("Platform Hide");
        _platformController->Hide(isRewarded);
        UnregisterPopup();
    }
    log.End();
}

void RV::Refresh()
{
    if (_platformController->IsVisible()) {
        _platformController->Refresh();
    }
    if (_popup != nullptr) {
        _popup->Refresh();
    }
}

void RV::CollectPoints() { _pointLayer.CollectPoints(); }

// The pad and popup go down before the reset, so neither stays on show for a spot that the layer
// is about to reset.
void RV::ResetPoints()
{
    Hide();
    _pointLayer.ResetPoints();
}

void RV::RegistActiveAction(std::function<void(bool)> action)
{
    _platformController->RegisterActiveAction(std::move(action));
}

engine::Vector3 RV::GetDetctAreaPos() const { return _pointLayer.GetNearPoint(); }

}  // namespace Zuzeze::RV
