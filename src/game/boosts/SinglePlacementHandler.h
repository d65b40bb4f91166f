#pragma once
// The boost kinds with one placement (warden capacity, worker speed, event
// guard, cleaner) share everything but their templates, settings, popup
// values, reward and HUD figure; each kind's class gives those.
//
// A template missing at construction leaves the handler inert: it is
// registered but offers nothing (the error is logged once, then).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "app/FuncLogPrinter.h"
#include "app/LogClassPrinter.h"
#include "engine/Runtime.h"
#include "game/boosts/HandlerParts.h"
#include "game/boosts/IHandler.h"
#include "game/boosts/RV.h"
#include "game/boosts/RVPlatformHelper.h"

namespace Zuzeze::RV {

class IPopup;

class SinglePlacementHandler : public IHandler {
public:
    /// What a kind's placement is made of.
    struct Settings {
        EPlatformType type = EPlatformType::Unknown;
        std::string pointTag;
        std::string padPath;
        std::string popupPath;
        int minLevel = 0;
        float cooltime = 0.0f;
        float padDuration = 0.0f;
    };

    SinglePlacementHandler(const SinglePlacementHandler&) = delete;
    SinglePlacementHandler& operator=(const SinglePlacementHandler&) = delete;
    ~SinglePlacementHandler() override;

    [[nodiscard]] bool IsCoolTime() const override;
    void Start() override;
    void SetDetectArea(IDetectArea* area) override;
    [[nodiscard]] engine::Vector3 GetDetctAreaPos() const override;
    /// The kind's reward, then its pad hidden.
    void OnReceiveReward() override;
    void CollectPoints() override;
    void ResetPoints() override;
    void ShowPopup() override;
    void HidePopup() override {}
    void ActiveForcePlacement() override;
    void InactiveForcePlacement() override;
    void RegistFloatingView(IRVPlatformView* view) override;

    [[nodiscard]] bool IsInert() const { return _isInert; }
    /// Null while inert.
    [[nodiscard]] RV* Placement() const { return _isInert ? nullptr : _rv.get(); }
    [[nodiscard]] IPopup* Popup() const { return _popup; }

protected:
    explicit SinglePlacementHandler(HandlerParts::Pager popupView) : _pager(std::move(popupView)) {}

    /// Builds the placement: the pad template, its controller, the popup
    /// (initialised by `initPopup` with the reward and close actions), then
    /// the placement; stops at the first missing template.
    template <class PadType, class PopupType>
    void Build(const Settings& settings,
               const std::function<void(PopupType&, std::function<void()>, std::function<void()>)>& initPopup);

    virtual void GrantReward() = 0;
    /// The HUD icon's figure.
    [[nodiscard]] virtual float IconValue() const = 0;
    [[nodiscard]] virtual Kavendro::Util::LogClassPrinter& Printer() const = 0;

private:
    void OnInteractPlatform();
    void OnHidePlatform() {}
    void OnInactivePlatform();
    void InctivePlatform();
    void ActivePlatform(bool needRvRefresh);
    void OnClickRvIcon();
    void OnHidePopup();

    HandlerParts::Token<SinglePlacementHandler> _token = std::make_shared<SinglePlacementHandler*>(this);
    HandlerParts::Pager _pager;
    std::unique_ptr<RV> _rv;
    IPopup* _popup = nullptr;
    engine::Handle<engine::GameObject> _popupObject;
    EPlatformType _type = EPlatformType::Unknown;
    IRVPlatformView* _platformView = nullptr;
    bool _isInert = true;
    std::uint32_t _runtimeSerial = engine::runtime().serial();
};

template <class PadType, class PopupType>
void SinglePlacementHandler::Build(
    const Settings& settings,
    const std::function<void(PopupType&, std::function<void()>, std::function<void()>)>& initPopup)
{
    const Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter(".ctor");
    log.Begin();
    _type = settings.type;
    const HandlerParts::Pad origin = HandlerParts::LoadPad(Printer(), settings.padPath);
    if (!origin) {
        log.End();
        return;
    }
    const std::weak_ptr<SinglePlacementHandler*> weak = _token;
    auto generate = [weak](const HandlerParts::Pad& from) -> HandlerParts::Pad {
        const auto alive = weak.lock();
        if (!alive) {
            return {};
        }
        return HandlerParts::ClonePad<PadType>(from,
                                               HandlerParts::Guard(alive, &SinglePlacementHandler::OnInteractPlatform),
                                               HandlerParts::Guard(alive, &SinglePlacementHandler::OnHidePlatform));
    };
    auto controller = std::make_shared<PlatformController>(
        origin, std::move(generate), settings.padDuration,
        HandlerParts::Guard(_token, &SinglePlacementHandler::OnInactivePlatform), nullptr, nullptr);
    const engine::Handle<PopupType> popup = HandlerParts::MakePopup<PopupType>(Printer(), settings.popupPath, _pager);
    if (!popup) {
        log.End();
        return;
    }
    initPopup(*popup, HandlerParts::Guard(_token, &SinglePlacementHandler::OnReceiveReward),
              HandlerParts::Guard(_token, &SinglePlacementHandler::OnHidePopup));
    _popup = popup.get();
    _popupObject = popup->game_object_handle();
    _rv = std::make_unique<RV>(settings.type, settings.pointTag, settings.minLevel,
                               [] { return Zuzeze::RVPlatform::Helper::GetStageLevel(); }, std::move(controller),
                               _pager, _popup, settings.cooltime, Zuzeze::RVPlatform::Helper::PlayAd);
    _isInert = false;
    log.End();
}

}  // namespace Zuzeze::RV
