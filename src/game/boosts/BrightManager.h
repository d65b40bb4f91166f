#pragma once
// The data-sharing consent: whether the player agreed to the web-indexing
// offer and whether its one-time reward was paid, kept in the record file
// "bright_data"; the consent popup once it is made; the opt-in and opt-out
// requests through BrightDataHelper; the listeners run whenever the popup
// hides. One manager per runtime, made and loaded on first access and
// dropped by Release.

#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Zuzeze::UI::Popup {
class BrightPopup;
}  // namespace Zuzeze::UI::Popup

namespace Zuzeze::Bright {

enum class EBrightFunnelAction : int { OpenPopup = 1, ClickAgreeBtn = 2 };
enum class EBrightEntryPoint : int { app_open = 0, setting_open = 1 };

class BrightManager {
public:
    using SelectCallback = std::function<void(bool)>;
    using HideCallback = std::function<void()>;

    static constexpr const char* BRIGHT_POPUP_PATH = "Popup/BrightPopup";
    static constexpr const char* IS_REWARDED = "IS_REWARDED";
    static constexpr const char* IS_AGREE = "IS_AGREE";
    static constexpr const char* FILE_NAME = "bright_data";
    static constexpr const char* NO_TOKEN = "$[BrightManager.Load] 저장된 token이 없습니다.";
    static constexpr const char* NO_NODE = "$[BrightManager.Load] 저장된 loadedNode이 없습니다.";
    static constexpr const char* CREATE_FAILED = "[BrightManager.CreateView] 뷰 생성에 실패했습니다.";

    /// Made, with the record loaded, on first access.
    [[nodiscard]] static BrightManager& Instance();
    /// Drops the manager: the next access makes and loads a new one.
    static void Release();

    [[nodiscard]] bool IsRewarded() const { return _isRewarded; }
    [[nodiscard]] bool IsAgree() const { return _isAgree; }
    [[nodiscard]] bool IsLocked() const { return _isLocked; }

    void SetHideCallback(HideCallback onHide);
    /// Does nothing.
    void Initialize(SelectCallback onSelectCallback, HideCallback onHideCallback, engine::GameObject* parents);
    /// Makes the popup from "Popup/BrightPopup" under the parent of
    /// `parents`, once; replaces the select callback and every hide listener.
    void CreateView(SelectCallback onSelectCallback, HideCallback onHideCallback, engine::GameObject* parents);
    void ShowBrightPopup();
    void ShowWebDataPopup(engine::GameObject* inactiveTF);
    /// Hides the popup when there is one, then runs every hide listener.
    void Hide();
    /// Asks the helper to opt in; ignored while a request is running.
    void AgreeToPerMission();
    /// Asks the helper to opt out.
    void DisagreeToPerMission();
    void RefreshBrightIcon();

    [[nodiscard]] UI::Popup::BrightPopup* Popup() const;

    /// The record's text as it is written.
    [[nodiscard]] std::string SaveText() const;
    void Save() const;

    BrightManager();

private:
    void Load();
    void OnOptIn(bool result);
    void OnOptOut(bool result);
    void SendFunnel(EBrightFunnelAction step) const;
    void HidePopupView();

    bool _isLocked = false;
    bool _isRewarded = false;
    bool _isAgree = false;
    engine::Handle<engine::GameObject> _popup;
    SelectCallback _onSelectCallback;
    std::vector<HideCallback> _onHideCallback;
};

}  // namespace Zuzeze::Bright
