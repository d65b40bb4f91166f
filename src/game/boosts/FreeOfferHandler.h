#pragma once
// A one-time free offer: no spot, no placement loop, no cool-down and no
// HUD icon, only a popup that the world's purchase completion opens when
// the completed building reaches the offer's trigger group. The offer
// opens once: the gifts remember it in the preferences for good, the
// event guard for the current run only. When a gifted timed boost ends,
// its paid twin's pad is forced once per run (the end action).
//
// A missing popup template leaves the handler registered but without a
// popup; asking it to open then does nothing and keeps the offer.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/FuncLogPrinter.h"
#include "app/LogClassPrinter.h"
#include "engine/Runtime.h"
#include "game/boosts/EPlatformType.h"
#include "game/boosts/HandlerParts.h"
#include "game/boosts/IHandler.h"

namespace Zuzeze::RV {

class IPopup;

class FreeOfferHandler : public IHandler {
public:
    FreeOfferHandler(const FreeOfferHandler&) = delete;
    FreeOfferHandler& operator=(const FreeOfferHandler&) = delete;
    ~FreeOfferHandler() override;

    [[nodiscard]] bool IsCoolTime() const override { return false; }
    void Start() override {}
    void SetDetectArea(IDetectArea* /*area*/) override {}
    [[nodiscard]] engine::Vector3 GetDetctAreaPos() const override { return engine::Vector3::zero(); }
    /// Grants the boost.
    void OnReceiveReward() override { GrantReward(); }
    void CollectPoints() override {}
    void ResetPoints() override {}
    /// Opens the popup the first time; afterwards only a note in the log.
    void ShowPopup() override;
    void HidePopup() override {}
    void ActiveForcePlacement() override {}
    void InactiveForcePlacement() override {}
    void RegistFloatingView(IRVPlatformView* /*view*/) override {}

    /// The end action of a gifted boost: the paid twin's pad, the first time.
    void ActiveVehiclePlacementAfterFreeBuff();

    /// Not offered yet.
    [[nodiscard]] bool IsFirst() const { return _isFirst; }
    /// How often the end action has forced the paid pad (0 or 1).
    [[nodiscard]] int ActiveCount() const { return _activeCount; }
    /// Null when the template was missing.
    [[nodiscard]] IPopup* Popup() const { return _popup; }

protected:
    explicit FreeOfferHandler(HandlerParts::Pager popupView) : _pager(std::move(popupView)) {}

    /// Makes the popup from `path` under the pager's root and initialises it
    /// with the handler's reward; then reads the once-only flag. Stops at a
    /// missing template.
    template <class PopupType>
    void Build(const std::string& path, const std::function<void(PopupType&, std::function<void()>)>& initPopup);

    virtual void GrantReward() = 0;
    /// Whether the offer is still to be made, as stored (the guard: true).
    [[nodiscard]] virtual bool ReadFirst() const { return true; }
    /// Remembers that the offer has been made.
    virtual void StoreShown() {}
    /// "User has …": the note of an offer already made.
    [[nodiscard]] virtual std::string OfferedNote() const = 0;
    /// The paid kind the end action forces; Unknown forces nothing.
    [[nodiscard]] virtual EPlatformType PaidTwin() const = 0;
    [[nodiscard]] virtual Kavendro::Util::LogClassPrinter& Printer() const = 0;

    /// The end action given to the buff manager; nothing once the handler is gone.
    [[nodiscard]] std::function<void()> EndAction() const;

private:
    HandlerParts::Token<FreeOfferHandler> _token = std::make_shared<FreeOfferHandler*>(this);
    HandlerParts::Pager _pager;
    IPopup* _popup = nullptr;
    engine::Handle<engine::GameObject> _popupObject;
    bool _isFirst = true;
    int _activeCount = 0;
    std::uint32_t _runtimeSerial = engine::runtime().serial();
};

template <class PopupType>
void FreeOfferHandler::Build(const std::string& path,
                             const std::function<void(PopupType&, std::function<void()>)>& initPopup)
{
    const Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter(".ctor");
    log.Begin();
    const engine::Handle<PopupType> popup = HandlerParts::MakePopup<PopupType>(Printer(), path, _pager);
    if (!popup) {
        log.End();
        return;
    }
    initPopup(*popup, HandlerParts::Guard(_token, &FreeOfferHandler::OnReceiveReward));
    _popup = popup.get();
    _popupObject = popup->game_object_handle();
    _isFirst = ReadFirst();
    log.End();
}

}  // namespace Zuzeze::RV
