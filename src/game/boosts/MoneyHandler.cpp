/*
 * Builds a pad controller, a popup and an RV for each box, then sends calls either to the current
 * box through CurRv or to both. When a placement becomes active, ActivePlatform rereads the amount
 * and tells the floating view; that hook exists only after RegistFloatingView. Pad and icon
 * interactions go to the current RV, and the popup's reward callback ends in OnReceiveReward,
 * which pays and passes the turn. Pads, popups and the payout all read _moneyAmount, so the figure
 * must change only through Refresh.
 */
#include "game/boosts/MoneyHandler.h"

#include <string>
#include <utility>

#include "app/LogClassPrinter.h"
#include "data/save/UserStageData.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/boosts/CachedVariables.h"
#include "game/boosts/RVPlatformHelper.h"
#include "game/boosts/RVPlatformView.h"
#include "game/ui/CoinHUD.h"

namespace Zuzeze::RV {

namespace {

using Zuzeze::RVPlatform::Helper;

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("MoneyHandler", "#4b0082");
    return printer;
}

constexpr int kCurrencyMoney = 1;

}  // namespace

MoneyHandler::MoneyHandler(HandlerParts::Pager popupView)
{
    const Kavendro::Util::FuncLogPrinter& log = Printer().GetFuncPrinter(".ctor");
    log.Begin();
    const char* const pads[BOX_COUNT] = {PLATFORM_PREFAB_PATH, PLATFORM_SAFE_PREFAB_PATH};
    const char* const popups[BOX_COUNT] = {POPUP_PREFAB_PATH, POPUP_SAFE_PREFAB_PATH};
    // Callbacks must capture this weak copy. The token holds a raw handler pointer, so a strong
    // copy would keep the token alive past the handler and let a callback follow a dangling
    // pointer.
    const std::weak_ptr<MoneyHandler*> weak = _token;
    for (int i = 0; i < BOX_COUNT; ++i) {
        const HandlerParts::Pad origin = HandlerParts::LoadPad(Printer(), pads[i]);
        if (!origin) {
            // One missing template makes the whole handler inert, even if box 0 was already built:
            // _rv may then hold null entries, which is why the methods that loop over it test
            // _isInert first.
            _isInert = true;
            break;
        }
        auto controller = std::make_shared<PlatformController>(
            origin,
            [weak](const HandlerParts::Pad& from) {
                const auto alive = weak.lock();
                return alive ? (*alive)->OnGenerate(from) : HandlerParts::Pad{};
            },
            CachedVariables::PLATFORM_MONEY_DURATION_S(), HandlerParts::Guard(_token, &MoneyHandler::OnInactivePlatform),
            nullptr, nullptr);
        const engine::Handle<MoneyPopup> popup = HandlerParts::MakePopup<MoneyPopup>(Printer(), popups[i], popupView);
        if (!popup) {
            _isInert = true;
            break;
        }
        _moneyAmount = Helper::GetRewardMoneyAmount();
        popup->Init(
            [weak] {
                const auto alive = weak.lock();
                return alive ? (*alive)->GetRewardMoney() : 0;
            },
            Helper::PlayAd, HandlerParts::Guard(_token, &MoneyHandler::OnReceiveReward), [weak, i] {
                if (const auto alive = weak.lock()) {
                    (*alive)->OnHidePopup(i);
                }
            });
        // Stored only once it exists, so the destructor can also clean up box 0's popup when box 1
        // failed.
        _popups[static_cast<std::size_t>(i)] = popup;
        _rv[static_cast<std::size_t>(i)] = std::make_unique<RV>(
            EPlatformType::Money, "RVPlatform_Money", CachedVariables::PLACEMENT_MONEY_MIN_LEVEL(),
            [] { return Helper::GetStageLevel(); }, std::move(controller), popupView, popup.get(),
            CachedVariables::PLACEMENT_MONEY_COOLTIME_S(), Helper::PlayAd);
    }
    log.End();
}

MoneyHandler::~MoneyHandler()
{
    for (const auto& popup : _popups) {
        HandlerParts::DestroyMade(popup ? popup->game_object_handle() : engine::Handle<engine::GameObject>{},
                                  _runtimeSerial);
    }
}

bool MoneyHandler::IsCoolTime() const
{
    const RV* rv = CurRv();
    return rv != nullptr && rv->IsCool();
}

void MoneyHandler::Start()
{
    if (RV* rv = CurRv()) {
        rv->Start();
    }
}

// Both boxes get the area, so the waiting one already has it when its turn comes.
void MoneyHandler::SetDetectArea(IDetectArea* area)
{
    if (_isInert) {
        return;
    }
    for (auto& rv : _rv) {
        rv->SetDetectArea(area);
    }
}

engine::Vector3 MoneyHandler::GetDetctAreaPos() const
{
    const RV* rv = CurRv();
    return rv != nullptr ? rv->GetDetctAreaPos() : engine::Vector3::zero();
}

// Pays the amount, reports it, then hands the turn to the other box. Everything before MoneyboxId
// acts on the box that was just paid, everything after it on the next one.
void MoneyHandler::OnReceiveReward()
{
    if (_isInert) {
        return;
    }
    // The absorb effect is switched on for this one change of money and off again straight after,
    // so other balance changes do not use it.
    Zuzeze::UI::CoinHUD::SetUseAbsorbFX(true);
    Zuzeze::Data::UserStageData::ChangeMoney(_moneyAmount);
    Zuzeze::UI::CoinHUD::SetUseAbsorbFX(false);
    // Read after the payout, so the balance before it is found by subtraction: with 700 now and
    // 200 paid, the report carries 700 and 500.
    const int cash = Zuzeze::Data::UserStageData::Money();
    Zuzeze::Analytics::AnalyticsHelper::SendRewardComplete(kCurrencyMoney, _moneyAmount, "RV_MoneyPack", cash,
                                                           cash - _moneyAmount);
    // Hide and Stop must come before the id changes, because CurRv looks the box up by _moneyboxId
    // on each call.
    CurRv()->Hide();
    CurRv()->Stop();
    // The setter turns an id past the end into 0, so the turns run 0, 1, 0: from box 1 the value 2
    // becomes 0.
    MoneyboxId(_moneyboxId + 1);
    CurRv()->Start();
    Refresh();
}

void MoneyHandler::CollectPoints()
{
    if (_isInert) {
        return;
    }
    for (auto& rv : _rv) {
        rv->CollectPoints();
    }
}

void MoneyHandler::ResetPoints()
{
    if (_isInert) {
        return;
    }
    for (auto& rv : _rv) {
        rv->ResetPoints();
    }
}

void MoneyHandler::ShowPopup() { OnInteractPlatform(); }

void MoneyHandler::ActiveForcePlacement()
{
    if (_isInert) {
        return;
    }
    // The amount is read again first, so the forced pad does not show an old figure.
    Refresh();
    CurRv()->ActiveForcePlacement();
}

void MoneyHandler::InactiveForcePlacement()
{
    if (_isInert) {
        return;
    }
    // Hides both boxes, not just the current one.
    for (auto& rv : _rv) {
        rv->Hide();
    }
}

void MoneyHandler::RegistFloatingView(IRVPlatformView* view)
{
    if (_isInert) {
        return;
    }
    // Kept as a plain pointer without ownership: the view must outlive its use here or be replaced
    // by another call. Null is accepted, and the calls to the view are then skipped.
    _platformView = view;
    const std::weak_ptr<MoneyHandler*> weak = _token;
    for (auto& rv : _rv) {
        rv->RegistActiveAction([weak](bool needRvRefresh) {
            if (const auto alive = weak.lock()) {
                (*alive)->ActivePlatform(needRvRefresh);
            }
        });
    }
}

void MoneyHandler::Refresh()
{
    if (_isInert) {
        return;
    }
    _moneyAmount = Helper::GetRewardMoneyAmount();
    CurRv()->Refresh();
}

// Gives an empty pad when the template's copy has no MoneyPlatform; otherwise the pad asks for the
// amount at each refresh instead of keeping a number.
HandlerParts::Pad MoneyHandler::OnGenerate(const HandlerParts::Pad& origin)
{
    const engine::Handle<MoneyPlatform> pad =
        HandlerParts::ClonePad<MoneyPlatform>(origin, HandlerParts::Guard(_token, &MoneyHandler::OnInteractPlatform),
                                              HandlerParts::Guard(_token, &MoneyHandler::OnHidePlatform));
    if (pad) {
        const std::weak_ptr<MoneyHandler*> weak = _token;
        pad->SetMoneyEvent([weak] {
            const auto alive = weak.lock();
            return alive ? (*alive)->GetRewardMoney() : 0;
        });
    }
    return pad;
}

void MoneyHandler::OnInteractPlatform()
{
    if (RV* rv = CurRv()) {
        rv->OnInteractPlatform();
    }
}

// The placement hears of the pad's end before the floating view is told to drop its icon.
void MoneyHandler::OnInactivePlatform()
{
    if (RV* rv = CurRv()) {
        rv->OnHidePlatform();
    }
    InctivePlatform();
}

void MoneyHandler::InctivePlatform()
{
    if (_platformView != nullptr) {
        _platformView->OnDisappearRvPlatform(EPlatformType::Money);
    }
}

void MoneyHandler::ActivePlatform(bool needRvRefresh)
{
    // Must run before the view is told, since the amount passed below is the one read here.
    Refresh();
    if (_platformView != nullptr) {
        _platformView->OnSpawnRvPlatform(needRvRefresh, EPlatformType::Money, static_cast<float>(_moneyAmount),
                                         HandlerParts::Guard(_token, &MoneyHandler::OnClickRvIcon), _moneyboxId);
    }
}

void MoneyHandler::OnClickRvIcon() { OnInteractPlatform(); }

// Uses the popup's own index because the turn may already have moved on; the null test covers a
// box that was never built.
void MoneyHandler::OnHidePopup(int index)
{
    if (RV* rv = _rv[static_cast<std::size_t>(index)].get()) {
        rv->OnHidePopup();
    }
}

}  // namespace Zuzeze::RV
