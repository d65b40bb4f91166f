/*
 * Runs one placement per vehicle but offers only the current one, moving to the next vehicle after
 * a reward or a platform update. The constructor restores the vehicle id from the user data and
 * builds a pad, controller, popup and placement for each vehicle. Calls about the offer itself go
 * to CurRv, while detection areas, points and view registration go to the whole set, so a newly
 * current placement is already prepared. Switching follows a fixed order: stop the current
 * placement, change the id, then start the one that CurRv returns next.
 */
#include "game/boosts/VehicleHandler.h"

#include <string>
#include <utility>

#include "app/LogClassPrinter.h"
#include "data/save/UserData.h"
#include "game/boosts/BuffManager.h"
#include "game/boosts/CachedVariables.h"
#include "game/boosts/RVPlatformHelper.h"
#include "game/boosts/RVPlatformView.h"

namespace Zuzeze::RV {

namespace {

using Zuzeze::RVPlatform::Helper;

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("VehicleHandler", "#800080");
    return printer;
}

}  // namespace

VehicleHandler::VehicleHandler(HandlerParts::Pager popupView)
{
    const Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter(".ctor");
    log.Begin();
    // The id is restored before the loop, so the handler starts with the vehicle that
    // OnReceiveReward last saved.
    VehicleId(Zuzeze::Data::UserData::Buff::BuffVehicleIdx());
    const char* const pads[VEHICLE_COUNT] = {PLATFORM_PREFAB_PATH, PLATFORM_SKATE_PREFAB_PATH,
                                             PLATFORM_BIKE_PREFAB_PATH};
    const char* const popups[VEHICLE_COUNT] = {POPUP_PREFAB_PATH, POPUP_SKATE_PREFAB_PATH, POPUP_BIKE_PREFAB_PATH};
    const std::weak_ptr<VehicleHandler*> weak = _token;
    for (int i = 0; i < VEHICLE_COUNT; ++i) {
        const HandlerParts::Pad origin = HandlerParts::LoadPad(Printer(), pads[i]);
        if (!origin) {
            // One missing template makes the whole handler inert. If the pad for index 1 fails,
            // slot 0 is filled but slots 1 and up stay empty, so methods that walk _rv must test
            // _isInert before dereferencing.
            _isInert = true;
            break;
        }
        auto controller = std::make_shared<PlatformController>(
            origin,
            [weak](const HandlerParts::Pad& from) {
                // The controller may call this after the handler has gone; it then gets an empty
                // pad instead of reaching a dead object.
                const auto alive = weak.lock();
                return alive ? (*alive)->OnGenerate(from) : HandlerParts::Pad{};
            },
            CachedVariables::PLATFORM_VEHICLE_DURATION_S(),
            HandlerParts::Guard(_token, &VehicleHandler::OnInactivePlatform), nullptr, nullptr);
        controller->RegistPlatformUpdate(HandlerParts::Guard(_token, &VehicleHandler::UpdatePlatform));
        const engine::Handle<VehiclePopup> popup =
            HandlerParts::MakePopup<VehiclePopup>(Printer(), popups[i], popupView);
        if (!popup) {
            _isInert = true;
            break;
        }
        // The close callback carries its own index, because the current vehicle may have changed
        // by the time this popup closes.
        popup->Init([] { return Helper::GetVehicleDuration(); }, [] { return Helper::GetVehicleSpeed(); },
                    Helper::PlayAd, HandlerParts::Guard(_token, &VehicleHandler::OnReceiveReward), [weak, i] {
                        if (const auto alive = weak.lock()) {
                            (*alive)->OnHidePopup(i);
                        }
                    });
        _popups[static_cast<std::size_t>(i)] = popup;
        // The vehicles share kind, point tag, minimum level and cooldown; only the pad and popup
        // templates differ by index.
        _rv[static_cast<std::size_t>(i)] = std::make_unique<RV>(
            EPlatformType::Vehicle, "RVPlatform_Vehicle", CachedVariables::PLACEMENT_VEHICLE_MIN_LEVEL(),
            [] { return Helper::GetStageLevel(); }, std::move(controller), popupView, popup.get(),
            CachedVariables::PLACEMENT_VEHICLE_COOLTIME_S(), Helper::PlayAd);
    }
    log.End();
}

VehicleHandler::~VehicleHandler()
{
    // Covers partly built handlers too: a slot that never received a popup passes an empty handle.
    for (const auto& popup : _popups) {
        HandlerParts::DestroyMade(popup ? popup->game_object_handle() : engine::Handle<engine::GameObject>{},
                                  _runtimeSerial);
    }
}

bool VehicleHandler::IsCoolTime() const
{
    const RV* rv = CurRv();
    return rv != nullptr && rv->IsCool();
}

void VehicleHandler::Start()
{
    if (RV* rv = CurRv()) {
        rv->Start();
    }
}

void VehicleHandler::SetDetectArea(IDetectArea* area)
{
    if (_isInert) {
        return;
    }
    for (auto& rv : _rv) {
        rv->SetDetectArea(area);
    }
}

engine::Vector3 VehicleHandler::GetDetctAreaPos() const
{
    const RV* rv = CurRv();
    return rv != nullptr ? rv->GetDetctAreaPos() : engine::Vector3::zero();
}

void VehicleHandler::OnReceiveReward()
{
    if (_isInert) {
        return;
    }
    // Duration and speed are read before the id moves on, so the buff uses the values in force
    // when the reward arrived.
    const int duration = Helper::GetVehicleDuration();
    const float speed = Helper::GetVehicleSpeed();
    Printer().GetFuncPrinter("OnReceiveReward").Call("_buffInst.AddDuration");
    // Hide and Stop must reach the placement that was just used, so both come before the id
    // changes; the Start at the end then goes to the next vehicle's placement.
    CurRv()->Hide();
    CurRv()->Stop();
    VehicleId(NextVehicleID());
    // Saved under the same user data entry that the constructor reads, so the rotation continues
    // from here in a later session.
    Zuzeze::Data::UserData::Buff::BuffVehicleIdx(_vehicleId);
    Zuzeze::Buff::BuffManager::ActiveBuff(Zuzeze::Buff::EBuffType::Vehicle, static_cast<float>(duration), speed);
    CurRv()->Start();
}

void VehicleHandler::CollectPoints()
{
    if (_isInert) {
        return;
    }
    for (auto& rv : _rv) {
        rv->CollectPoints();
    }
}

void VehicleHandler::ResetPoints()
{
    if (_isInert) {
        return;
    }
    for (auto& rv : _rv) {
        rv->ResetPoints();
    }
}

void VehicleHandler::ShowPopup() { OnInteractPlatform(); }

void VehicleHandler::ActiveForcePlacement()
{
    if (RV* rv = CurRv()) {
        rv->ActiveForcePlacement();
    }
}

void VehicleHandler::InactiveForcePlacement()
{
    if (_isInert) {
        return;
    }
    // Hides the whole set, although ActiveForcePlacement touches only the current placement, since
    // the vehicle may have changed between the two calls.
    for (auto& rv : _rv) {
        rv->Hide();
    }
}

void VehicleHandler::RegistFloatingView(IRVPlatformView* view)
{
    if (_isInert) {
        return;
    }
    _platformView = view;
    const std::weak_ptr<VehicleHandler*> weak = _token;
    // Each placement gets the action, as any of them can become current later; the weak token
    // makes it a no-op after the handler is destroyed.
    for (auto& rv : _rv) {
        rv->RegistActiveAction([weak](bool needRvRefresh) {
            if (const auto alive = weak.lock()) {
                (*alive)->ActivePlatform(needRvRefresh);
            }
        });
    }
}

void VehicleHandler::UpdatePlatform()
{
    if (_isInert) {
        return;
    }
    // Runs while the outgoing vehicle is still current, so its placement is the one told that the
    // pad is hidden. The icon removed here is put back by ActivePlatform below, once the id has
    // changed. No buff is granted on this path.
    OnInactivePlatform();
    CurRv()->Stop();
    VehicleId(NextVehicleID());
    CurRv()->Start(0.0f);
    ActivePlatform(false);
}

HandlerParts::Pad VehicleHandler::OnGenerate(const HandlerParts::Pad& origin)
{
    return HandlerParts::ClonePad<VehiclePlatform>(origin,
                                                   HandlerParts::Guard(_token, &VehicleHandler::OnInteractPlatform),
                                                   HandlerParts::Guard(_token, &VehicleHandler::OnHidePlatform));
}

void VehicleHandler::OnInteractPlatform()
{
    if (RV* rv = CurRv()) {
        rv->OnInteractPlatform();
    }
}

void VehicleHandler::OnInactivePlatform()
{
    if (RV* rv = CurRv()) {
        rv->OnHidePlatform();
    }
    InctivePlatform();
}

void VehicleHandler::InctivePlatform()
{
    if (_platformView != nullptr) {
        _platformView->OnDisappearRvPlatform(EPlatformType::Vehicle);
    }
}

void VehicleHandler::ActivePlatform(bool needRvRefresh)
{
    if (_platformView != nullptr) {
        _platformView->OnSpawnRvPlatform(needRvRefresh, EPlatformType::Vehicle,
                                         static_cast<float>(CachedVariables::VEHICLE_SPEED_PERCENT),
                                         HandlerParts::Guard(_token, &VehicleHandler::OnClickRvIcon),
                                         NextVehicleID());
    }
}

void VehicleHandler::OnClickRvIcon() { OnInteractPlatform(); }

void VehicleHandler::OnHidePopup(int index)
{
    // Tests the slot itself instead of _isInert, because slots after a failed template load hold
    // no placement.
    if (RV* rv = _rv[static_cast<std::size_t>(index)].get()) {
        rv->OnHidePopup();
    }
}

}  // namespace Zuzeze::RV
