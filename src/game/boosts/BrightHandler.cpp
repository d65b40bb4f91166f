/*
 * Wires the consent pad, the offer popup and an RV placement together and forwards the handler
 * calls to that placement. Build makes them on first need. Before that, Start and
 * RegistFloatingView are remembered and replayed by Build, while CollectPoints, ResetPoints and
 * InactiveForcePlacement have no effect. Callbacks that need the handler hold a weak token instead
 * of a plain pointer, so one that fires after the handler is gone does nothing.
 */
#include "game/boosts/BrightHandler.h"

#include <stdexcept>
#include <utility>

#include "app/LogClassPrinter.h"
#include "game/boosts/BrightManager.h"
#include "game/boosts/BrightPlatform.h"
#include "game/boosts/CachedVariables.h"
#include "game/boosts/RVPlatformHelper.h"

namespace Zuzeze::RV {

namespace {

using Zuzeze::RVPlatform::Helper;

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("BrightHandler", "#4b0082");
    return printer;
}

}  // namespace

BrightHandler::BrightHandler()
{
    // The manager keeps the callback and may outlive the handler; a plain this would dangle, while
    // the weak token just fails to lock.
    const std::weak_ptr<BrightHandler*> weak = _token;
    Zuzeze::Bright::BrightManager::Instance().SetHideCallback([weak] {
        if (const auto alive = weak.lock()) (*alive)->ActiveForcePlacement();
    });
}

bool BrightHandler::Build()
{
    if (_built) return _rv != nullptr;
    // Set before the work, so there is one attempt only: after a failure _rv stays null and each
    // later call returns false.
    _built = true;
    const Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter(".ctor");
    log.Begin();
    const HandlerParts::Pad origin = HandlerParts::LoadPad(Printer(), PLATFORM_PREFAB_PATH);
    if (!origin) {
        _isInert = true;
        return false;
    }
    const std::weak_ptr<BrightHandler*> weak = _token;
    auto controller = std::make_shared<PlatformController>(
        origin,
        [weak](const HandlerParts::Pad& from) {
            const auto alive = weak.lock();
            return alive ? (*alive)->OnGenerate(from) : HandlerParts::Pad{};
        },
        CachedVariables::BRIGHT_DURATION_S(), [] { Zuzeze::Bright::BrightManager::Instance().Hide(); }, nullptr,
        nullptr);
    // No pager: the offer popup stands at the scene root.
    const engine::Handle<MoneyPopup> popup = HandlerParts::MakePopup<MoneyPopup>(Printer(), POPUP_PREFAB_PATH, {});
    if (!popup) {
        _isInert = true;
        return false;
    }
    popup->Init([] { return 0; }, Helper::PlayAd, HandlerParts::Guard(_token, &BrightHandler::OnReceiveReward), [] {});
    // Kept for the destructor; the placement is handed only a plain pointer to the popup.
    _popup = popup;
    _rv = std::make_unique<RV>(EPlatformType::Bright, "RVPlatform_Bright", CachedVariables::BIRHGT_LEVEL(),
                               [] { return Helper::GetStageLevel(); }, std::move(controller),
                               engine::Handle<Zuzeze::UI::RVPlatformPopupView>{}, popup.get(),
                               CachedVariables::BRIGHT_COOLTIME_S(), Helper::PlayAd);
    log.End();
    // Start came while there was no placement. Points are collected too, as a CollectPoints call
    // made before this moment had nothing to act on.
    if (_startRequested) {
        _rv->Start();
        _rv->CollectPoints();
    }
    // The earlier call could only store the view; with _rv set, this one registers the action.
    if (_platformView != nullptr) RegistFloatingView(_platformView);
    return true;
}

BrightHandler::~BrightHandler()
{
    HandlerParts::DestroyMade(_popup ? _popup->game_object_handle() : engine::Handle<engine::GameObject>{},
                              _runtimeSerial);
}

bool BrightHandler::IsCoolTime() const { return _rv != nullptr && _rv->IsCool(); }

void BrightHandler::Start()
{
    _startRequested = true;
    if (_rv) _rv->Start();
}

void BrightHandler::SetDetectArea(IDetectArea* area)
{
    // Clearing the area doesn't cause a build: null only reaches a placement that already exists.
    if (area != nullptr) Build();
    if (_rv) _rv->SetDetectArea(area);
}

void BrightHandler::CollectPoints()
{
    if (_rv) _rv->CollectPoints();
}

void BrightHandler::ResetPoints()
{
    if (_rv) _rv->ResetPoints();
}

void BrightHandler::ShowPopup()
{
    // The result can be ignored, since OnInteractPlatform tests _rv itself.
    Build();
    OnInteractPlatform();
}

void BrightHandler::HidePopup() { throw std::logic_error("BrightHandler.HidePopup is not implemented"); }

void BrightHandler::ActiveForcePlacement()
{
    // A failed build leaves _rv null, and the last line uses it unchecked. Refresh comes first, so
    // the placement is brought up to date before it is forced.
    if (!Build()) return;
    Refresh();
    _rv->ActiveForcePlacement();
}

void BrightHandler::InactiveForcePlacement()
{
    if (_rv) _rv->Hide();
}

void BrightHandler::RegistFloatingView(IRVPlatformView* view)
{
    _platformView = view;
    if (!_rv) return;
    const std::weak_ptr<BrightHandler*> weak = _token;
    _rv->RegistActiveAction([weak](bool) {
        if (const auto alive = weak.lock()) (*alive)->ActivePlatform();
    });
}

void BrightHandler::Refresh()
{
    _moneyAmount = Helper::GetRewardMoneyAmount();
    if (_rv) _rv->Refresh();
}

void BrightHandler::ActivePlatform() { Refresh(); }

HandlerParts::Pad BrightHandler::OnGenerate(const HandlerParts::Pad& origin)
{
    // The pad opens the consent popup; hiding it does nothing.
    const engine::Handle<BrightPlatform> pad = HandlerParts::ClonePad<BrightPlatform>(
        origin, [] { Zuzeze::Bright::BrightManager::Instance().ShowBrightPopup(); },
        HandlerParts::Guard(_token, &BrightHandler::OnHidePlatform));
    return pad;
}

void BrightHandler::OnInteractPlatform()
{
    if (_rv) _rv->OnInteractPlatform();
}

}  // namespace Zuzeze::RV
