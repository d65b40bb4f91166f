/*
 * Keeps two saved flags, consent given and reward paid, and changes them when BrightDataHelper
 * answers an opt-in or opt-out request. The answer may come within the request call or on a later
 * frame, and it looks the manager up again, as Release may have dropped it meanwhile. OnOptIn and
 * OnOptOut then hide the popup, run the hide listeners, report the choice and save where a flag
 * was settled. The manager is made and loaded by the first Instance call in a runtime.
 */
#include "game/boosts/BrightManager.h"

#include <memory>
#include <optional>
#include <utility>

#include "app/FileSaveUtil.h"
#include "app/LogClassPrinter.h"
#include "data/RemoteConfig.h"
#include "data/save/SaveTextReader.h"
#include "data/save/SaveTextWriter.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "framework/CollectionExtensions.h"
#include "game/analytics/AnalyticsHelper.h"
#include "game/boosts/BrightDataHelper.h"
#include "game/ui/CoinHUD.h"
#include "game/ui/UIManager.h"

namespace Zuzeze::Bright {

namespace {

using Kavendro::BrightData::BrightDataHelper;
using Kavendro::Core::FileSaveUtil;
using Kavendro::Statics::RemoteConfig;
using Json = engine::compat::Json;

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("BrightManager", "#ff8c00");
    return printer;
}

// The slot may be empty: only Instance() fills it, so the answer callbacks that use this one never
// bring a released manager back.
std::unique_ptr<BrightManager>& instance()
{
    static engine::PerRuntime<std::unique_ptr<BrightManager>> current;
    return current.get();
}

// Takes both a boolean and a string, the form SaveText writes. A missing key or any other type,
// such as the number 1, reads as false.
bool ReadFlag(const Json& tree, const char* key)
{
    if (!tree.contains(key)) return false;
    const Json& v = tree.at(key);
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_string()) return Kavendro::Util::CollectionExtensions::BoolValue(v.get<std::string>(), false);
    return false;
}

int RewardAmount()
{
    return Kavendro::Util::CollectionExtensions::IntValue(RemoteConfig::ValueOr(RemoteConfig::BRIGHT_RWD, "0"), 0);
}

}  // namespace

BrightManager& BrightManager::Instance()
{
    std::unique_ptr<BrightManager>& current = instance();
    if (!current) {
        current = std::make_unique<BrightManager>();
        current->Load();
    }
    return *current;
}

BrightManager::BrightManager() = default;

// Saves nothing; hide listeners go with the object and must be set again on the next one.
void BrightManager::Release()
{
    if (std::unique_ptr<BrightManager>& current = instance()) {
        current->_onSelectCallback = {};
        current->_popup = {};
        current->_isLocked = false;
        current.reset();
    }
}

void BrightManager::Load()
{
    // Name and flags must match the call in Save.
    const std::string text = FileSaveUtil::Load(FILE_NAME, true, true);
    if (text.empty()) {
        engine::log(engine::LogType::Log, NO_TOKEN);
        return;
    }
    const std::optional<Json> tree = Zuzeze::Data::SaveTextReader::Tree(text);
    if (!tree.has_value() || !tree->is_object()) {
        engine::log(engine::LogType::Log, NO_NODE);
        return;
    }
    _isRewarded = ReadFlag(*tree, IS_REWARDED);
    _isAgree = ReadFlag(*tree, IS_AGREE);
}

std::string BrightManager::SaveText() const
{
    // A player who was paid and later withdrew is stored as "true" for the reward and "false" for
    // the consent.
    Json root = Json::object();
    root[IS_REWARDED] = _isRewarded ? "true" : "false";
    root[IS_AGREE] = _isAgree ? "true" : "false";
    return Zuzeze::Data::SaveTextWriter::Write(root);
}

void BrightManager::Save() const { FileSaveUtil::Save(FILE_NAME, SaveText(), true, true); }

void BrightManager::SetHideCallback(HideCallback onHide)
{
    // Adds to the listeners instead of replacing them; an empty callback is dropped.
    if (onHide) _onHideCallback.push_back(std::move(onHide));
}

void BrightManager::Initialize(SelectCallback, HideCallback, engine::GameObject*) {}

void BrightManager::Hide()
{
    HidePopupView();
    // A listener may add another; run those present now.
    const std::vector<HideCallback> listeners = _onHideCallback;
    // A push_back on the member during the loop could reallocate it; the copy isn't affected.
    for (const HideCallback& listener : listeners) {
        if (listener) listener();
    }
}

void BrightManager::AgreeToPerMission()
{
    if (_isLocked) return;
    // Locked before the request: TryOptIn answers false within the call when another opt-in waits,
    // and locking afterwards would undo OnOptIn's unlock for good.
    _isLocked = true;
    BrightDataHelper::TryOptIn([](bool result) {
        if (std::unique_ptr<BrightManager>& current = instance()) current->OnOptIn(result);
    });
}

void BrightManager::OnOptIn(bool result)
{
    _isLocked = false;
    if (result && BrightDataHelper::DeviceStatusEnum() == Kavendro::BrightData::EDeviceStatus::NotSupportedDevice) {
        Hide();
        _isAgree = false;
        if (_onSelectCallback) _onSelectCallback(false);
        Save();
        return;
    }
    if (result) {
        // Withdrawing doesn't clear _isRewarded, so agreeing again pays nothing.
        if (!_isRewarded) {
            Zuzeze::UI::CoinHUD::SetUseAbsorbFX(true);
            Zuzeze::Data::UserStageData::ChangeMoney(RewardAmount());
            Zuzeze::UI::CoinHUD::SetUseAbsorbFX(false);
            _isRewarded = true;
        }
        _isAgree = true;
        SendFunnel(EBrightFunnelAction::ClickAgreeBtn);
        // The money is held in memory only: the stage records are written
        // with the consent record, so a paid reward is never lost or paid twice.
        Zuzeze::Data::UserStageData::SaveData();
        Save();
    }
    Hide();
    // A refused opt-in is reported as refused.
    if (_onSelectCallback) _onSelectCallback(result);
}

void BrightManager::DisagreeToPerMission()
{
    BrightDataHelper::TryOptOut([](bool result) {
        if (std::unique_ptr<BrightManager>& current = instance()) current->OnOptOut(result);
    });
}

void BrightManager::OnOptOut(bool result)
{
    // A refused withdrawal (another one still waiting) changes nothing: the
    // waiting one answers for it.
    if (!result) return;
    // Listeners run while _isAgree still has its old value.
    Hide();
    _isAgree = false;
    // Refusals left above, so result is true here and the callback gets false: no consent.
    if (_onSelectCallback) _onSelectCallback(!result);
    Save();
}

void BrightManager::RefreshBrightIcon()
{
    if (_isAgree || _isRewarded) return;
    if (Zuzeze::UI::UIManager* hud = Zuzeze::UI::UIManager::Instance()) hud->RefreshBrightButton();
}

void BrightManager::SendFunnel(EBrightFunnelAction step) const
{
    const int stage = Zuzeze::Data::UserData::Stage();
    // Level is read only from loaded user data; before that 0 is sent.
    const int level = Zuzeze::Data::UserData::IsLoaded() ? Zuzeze::Data::UserStageData::Level() : 0;
    Zuzeze::Analytics::AnalyticsHelper::SendBrightDataFunnel(static_cast<int>(step), "setting_open", stage, level);
}

}  // namespace Zuzeze::Bright
