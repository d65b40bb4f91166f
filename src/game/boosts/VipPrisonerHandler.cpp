/*
 * Ties the VIP boost's placement to the registry's calls and to the HUD view. Calls that come
 * before the build leave only a mark (_area, _hasView, _started), which EnsureBuilt replays once
 * the placement exists. The lambdas given out lock a weak token first, so one that fires after the
 * handler's end does nothing. The HUD icon needs two events: the placement's active action starts
 * a routine, and that routine polls the flag set by IsReady.
 */
#include "game/boosts/VipPrisonerHandler.h"

#include <utility>

#include "app/App.h"
#include "data/RemoteConfig.h"
#include "data/save/UserData.h"
#include "framework/CollectionExtensions.h"
#include "game/boosts/CachedVariables.h"
#include "game/boosts/RVPlatformHelper.h"
#include "game/boosts/RVPlatformView.h"
#include "game/boosts/VipPrisonerPlatform.h"
#include "game/boosts/VipPrisonerPopup.h"
#include "game/world/WorldManager.h"
#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::RV {

namespace {

using Kavendro::Statics::RemoteConfig;
using Zuzeze::RVPlatform::Helper;
using Zuzeze::Util::CoroutineUtil;

}  // namespace

Kavendro::Util::LogClassPrinter& VipPrisonerHandler::_logPrinter()
{
    static Kavendro::Util::LogClassPrinter printer("VipPrisonerHandler", "#800080");
    return printer;
}

VipPrisonerHandler::VipPrisonerHandler(HandlerParts::Pager popupView) : _pager(std::move(popupView))
{
    // Read once, here; a config value that changes later does not reach this handler.
    _vipUnlockGroupId =
        Kavendro::Util::CollectionExtensions::IntValue(RemoteConfig::ValueOr(RemoteConfig::RV_VIP_ID, "0"), 0);
}

bool VipPrisonerHandler::CanAppearHere() const
{
    // The room is asked about on stage 1 only; on any other stage the first test already answers.
    return Zuzeze::Data::UserData::Stage() != 1 || Zuzeze::WorldManager::Instance().IsOpenedRoom(_vipUnlockGroupId);
}

void VipPrisonerHandler::EnsureBuilt(bool collect)
{
    if (_built || !CanAppearHere()) {
        return;
    }
    // Set before Build, so a failed build is not tried again: _built true with _rv null is the
    // inert state. It also tells Co_WaitForStage to end.
    _built = true;
    Kavendro::Core::App::ReleaseCoroutine(_coWaitForStage);
    Build();
    if (!_rv) {
        return;
    }
    if (_area != nullptr) {
        _rv->SetDetectArea(_area);
    }
    // A flag and not a null test, because a null view can be registered too and the active action
    // is set up all the same.
    if (_hasView) {
        RegistFloatingView(_platformView);
    }
    if (_started) {
        _rv->Start();
    }
    // False comes from CollectPoints, which collects by itself right after; with true there the
    // points would be collected twice.
    if (collect) {
        _rv->CollectPoints();
    }
}

engine::Routine VipPrisonerHandler::Co_WaitForStage(std::weak_ptr<VipPrisonerHandler*> weak)
{
    while (true) {
        const engine::TimedWait poll = engine::wait_seconds(STAGE_POLL_SECONDS);
        co_await poll;
        // Locked after the wait and let go before the next one. The token holds a mere pointer to
        // the handler, so a lock kept across the wait would make a handler that has ended look
        // alive.
        const auto alive = weak.lock();
        if (!alive) {
            co_return;
        }
        (*alive)->EnsureBuilt();
        if ((*alive)->_built) {
            co_return;
        }
    }
}

void VipPrisonerHandler::Build()
{
    const Kavendro::Util::FuncLogPrinter& log = _logPrinter().GetFuncPrinter(".ctor");
    log.Begin();
    const HandlerParts::Pad origin = HandlerParts::LoadPad(_logPrinter(), PLATFORM_PREFAB_PATH);
    // Returning here, or below when the popup is missing, leaves _rv null, which the other methods
    // take as nothing to do.
    if (!origin) {
        log.End();
        return;
    }
    const std::weak_ptr<VipPrisonerHandler*> weak = _token;
    auto generate = [weak](const HandlerParts::Pad& from) -> HandlerParts::Pad {
        const auto alive = weak.lock();
        return alive ? (*alive)->OnGenerate(from) : HandlerParts::Pad{};
    };
    auto controller = std::make_shared<PlatformController>(
        origin, std::move(generate), CachedVariables::VIP_PRISONER_DURATION_S(),
        HandlerParts::Guard(_token, &VipPrisonerHandler::OnInactivePlatform),
        [weak](float remaining) {
            if (const auto alive = weak.lock()) {
                (*alive)->UpdatePlatformView(remaining);
            }
        },
        HandlerParts::Guard(_token, &VipPrisonerHandler::IsReady));
    const engine::Handle<VipPrisonerPopup> popup =
        HandlerParts::MakePopup<VipPrisonerPopup>(_logPrinter(), POPUP_PREFAB_PATH, _pager);
    if (!popup) {
        log.End();
        return;
    }
    popup->Init([] { return Helper::GetVehicleDuration(); }, Helper::PlayAd,
                HandlerParts::Guard(_token, &VipPrisonerHandler::OnReceiveReward),
                HandlerParts::Guard(_token, &VipPrisonerHandler::OnInactivePlatform),
                HandlerParts::Guard(_token, &VipPrisonerHandler::OnHidePopup));
    // The raw pointer goes to the controller, the placement and Popup(); the object's handle is
    // kept for the destructor.
    _popup = popup.get();
    _popupObject = popup->game_object_handle();
    controller->RegistPopup(_popup);
    _rv = std::make_unique<RV>(EPlatformType::VipPrisoner, POINT_TAG, CachedVariables::VIP_PRISONER_LEVEL(),
                               [] { return Helper::GetStageLevel(); }, std::move(controller), _pager, _popup,
                               CachedVariables::VIP_PRISONER_COOLTIME_S(), Helper::PlayAd);
    log.End();
}

VipPrisonerHandler::~VipPrisonerHandler()
{
    const engine::Runtime* rt = engine::Runtime::current();
    // The routines belong to the runtime the handler was made in. If that one has ended or another
    // has taken its place, their handles are left alone.
    if (rt != nullptr && rt->serial() == _runtimeSerial) {
        CoroutineUtil::CoroutineStop(coActivePlatform);
        Kavendro::Core::App::ReleaseCoroutine(_coWaitForStage);
    }
    // The pads end with their controller's pool (with the placement).
    _rv.reset();
    // After _rv is gone, since the placement was given the raw popup pointer.
    HandlerParts::DestroyMade(_popupObject, _runtimeSerial);
}

HandlerParts::Pad VipPrisonerHandler::OnGenerate(const HandlerParts::Pad& origin)
{
    engine::Handle<VipPrisonerPlatform> pad = HandlerParts::ClonePad<VipPrisonerPlatform>(
        origin, HandlerParts::Guard(_token, &VipPrisonerHandler::OnInteractPlatform),
        HandlerParts::Guard(_token, &VipPrisonerHandler::OnHidePlatform));
    // Remembered for InactiveForcePlacement; a clone that failed is passed on but not listed.
    if (pad) {
        _vipPrisonerPlatforms.push_back(pad);
    }
    return pad;
}

bool VipPrisonerHandler::IsCoolTime() const { return _rv != nullptr && _rv->IsCool(); }

void VipPrisonerHandler::Start()
{
    // Kept even when nothing can be built yet, so that a later build starts the placement as well.
    _started = true;
    if (_built) {
        if (_rv) {
            _rv->Start();
        }
        return;
    }
    // _started is already true, so a build made here also starts the placement and nothing is left
    // to do below.
    EnsureBuilt();
    if (_built) {
        return;
    }
    // The first stage, its VIP room not open yet: look again now and then.
    if (!_coWaitForStage.running()) {
        // Looks again every STAGE_POLL_SECONDS until built. The test above keeps a repeated Start
        // from adding a second routine.
        Kavendro::Core::App::SwapCoroutine(_coWaitForStage, Co_WaitForStage(_token));
    }
}

void VipPrisonerHandler::SetDetectArea(IDetectArea* area)
{
    _area = area;
    if (_rv) {
        _rv->SetDetectArea(area);
    }
}

engine::Vector3 VipPrisonerHandler::GetDetctAreaPos() const
{
    return _rv != nullptr ? _rv->GetDetctAreaPos() : engine::Vector3::zero();
}

void VipPrisonerHandler::OnReceiveReward()
{
    if (!_rv) {
        return;
    }
    _logPrinter().GetFuncPrinter("OnReceiveReward").Call("_buffInst.AddDuration");
    Zuzeze::WorldManager::Instance().SpawnVipPrisoner();
    _rv->Hide(true);
}

void VipPrisonerHandler::CollectPoints()
{
    EnsureBuilt(false);
    if (_rv) {
        _rv->CollectPoints();
    }
}

void VipPrisonerHandler::ResetPoints()
{
    if (_rv) {
        _rv->ResetPoints();
    }
}

void VipPrisonerHandler::ShowPopup() { OnInteractPlatform(); }

void VipPrisonerHandler::ActiveForcePlacement()
{
    EnsureBuilt();
    if (_rv) {
        _rv->ActiveForcePlacement();
    }
}

void VipPrisonerHandler::InactiveForcePlacement()
{
    // Goes to the pads themselves and not through _rv, so the placement's own state is not touched
    // here. A pad that no longer exists gives null and is passed over.
    for (const engine::Handle<VipPrisonerPlatform>& pad : _vipPrisonerPlatforms) {
        if (VipPrisonerPlatform* p = pad.get()) {
            p->ForceHide();
        }
    }
}

void VipPrisonerHandler::RegistFloatingView(IRVPlatformView* view)
{
    _platformView = view;
    _hasView = true;
    if (!_rv) {
        return;
    }
    const std::weak_ptr<VipPrisonerHandler*> weak = _token;
    // The action reads _platformView when it fires, so it uses the view registered last.
    _rv->RegistActiveAction([weak](bool needRvRefresh) {
        if (const auto alive = weak.lock()) {
            (*alive)->ActivePlatform(needRvRefresh);
        }
    });
}

void VipPrisonerHandler::OnInteractPlatform()
{
    if (_rv) {
        _rv->OnInteractPlatform();
    }
}

void VipPrisonerHandler::OnHidePlatform()
{
    if (_rv) {
        _rv->Hide(true);
    }
}

void VipPrisonerHandler::OnInactivePlatform()
{
    if (!_rv) {
        return;
    }
    // False means not rewarded, in contrast to OnReceiveReward. The HUD icon is taken away last,
    // by InctivePlatform.
    _rv->Hide(false);
    _rv->OnHidePlatform();
    InctivePlatform();
}

void VipPrisonerHandler::InctivePlatform()
{
    if (_platformView != nullptr) {
        _platformView->OnDisappearRvPlatform(EPlatformType::VipPrisoner);
    }
}

void VipPrisonerHandler::UpdatePlatformView(float remaining)
{
    if (_platformView != nullptr) {
        _platformView->OnUpdateData(EPlatformType::VipPrisoner, remaining);
    }
}

void VipPrisonerHandler::ActivePlatform(bool needRvRefresh)
{
    if (_platformView == nullptr) {
        return;
    }
    // A wait still pending from an earlier activation is dropped, so that one ready signal does
    // not bring the icon twice.
    CoroutineUtil::CoroutineStop(coActivePlatform);
    coActivePlatform = CoroutineUtil::CoroutineStart(Co_ActivePlatform(_token, needRvRefresh));
}

engine::Routine VipPrisonerHandler::Co_ActivePlatform(std::weak_ptr<VipPrisonerHandler*> weak, bool needRvRefresh)
{
    // The token is never held across a wait: the handler may go meanwhile.
    while (true) {
        {
            const auto alive = weak.lock();
            if (!alive) {
                co_return;
            }
            if ((*alive)->_isReady) {
                break;
            }
        }
        co_await engine::next_frame();
    }
    // The lock taken in the loop ended with its block, so the handler is looked up afresh.
    const auto alive = weak.lock();
    if (!alive) {
        co_return;
    }
    VipPrisonerHandler& handler = **alive;
    if (handler._platformView != nullptr) {
        handler._platformView->OnSpawnRvPlatform(needRvRefresh, EPlatformType::VipPrisoner, Helper::GetVehicleSpeed(),
                                                 HandlerParts::Guard(handler._token, &VipPrisonerHandler::OnClickRvIcon),
                                                 0);
    }
    handler.coActivePlatform = {};
    // Lowered for the next pad; left up, it would let the next icon appear before that pad's
    // escort has arrived.
    handler._isReady = false;
}

void VipPrisonerHandler::OnHidePopup()
{
    if (_rv) {
        _rv->OnHidePopup();
    }
}

}  // namespace Zuzeze::RV
