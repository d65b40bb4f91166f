#pragma once
// The developer panel of the game scene that came before the cheat console:
// the warden's and workers' speed and capacity, the ad-skip switches, the
// music variant, the stage unlock view, money, level, toilet presets, forced
// prison events, camera tuning, a play-time readout and a confirmed wipe of
// all local data followed by quitting. Its widgets are set on its template;
// Init wires them. Developer builds only.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "framework/util/BehaviourBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace Zuzeze::Cheat {

class SettingCheat final : public Kavendro::Util::BehaviourBase {
public:
    enum class EDepthPop : std::int32_t { ClearDataPopup = 0 };

    /// One of the panel's confirmation popups.
    struct DepthPopup {
        EDepthPop PopupType = EDepthPop::ClearDataPopup;
        engine::Handle<engine::GameObject> OBJ_Popup;
        engine::Handle<engine::Button> BTN_Select;
        engine::Handle<engine::Button> BTN_Cancel;

        [[nodiscard]] EDepthPop DepthPop() const { return PopupType; }
        [[nodiscard]] engine::Handle<engine::GameObject> Popup() const { return OBJ_Popup; }
        /// Nothing happens when the button is not set.
        void AddListener_Cancel(std::function<void()> action) const;
        void AddListener_Select(std::function<void()> action) const;
    };

    static constexpr const char* CAM_INPUT_ERROR = "[Cheat] SettingCheat: not a number: ";

    void Init();

    // The panel's controls.
    void CheatIntersititalOnOff();
    void CheatRewardedVideoOnOff();
    void CheatBgmChange();
    void CheatSpeedUp();
    void CheatSpeedDown();
    void CheatSpeedReset();
    void CheatCapacityUp();
    void CheatCapacityDown();
    void CheatCapacityReset();
    void CheatWorkerSpeedUp();
    void CheatWorkerSpeedDown();
    void CheatWorkerSpeedReset();
    void CheatChangeStage();
    void AddMoney();
    void ResetMoney();
    void LevelUp_20();
    void ToiletEmpty();
    void ToiletPaperPreset();
    void Event_Riot();
    void Event_break();
    void Event_Brawl();
    void SetCamAngle(const std::string& text);
    void SetCamSpeed(const std::string& text);
    void SetCamZoom(const std::string& text);
    void DeleteDirectoryFile();

    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

    // Set on the template, in this order.
    std::vector<DepthPopup> _pops;
    engine::Handle<engine::GameObject> _parent;
    engine::Handle<engine::Button> _open_BTN;
    engine::Handle<engine::Button> _close_BTN;
    engine::Handle<engine::Toggle> _interstital_Toggle;
    engine::Handle<engine::Toggle> _rewardedVideo_Toggle;
    engine::Handle<engine::Toggle> _bgm_Toggle;
    engine::Handle<engine::Button> _speedUp_BTN;
    engine::Handle<engine::Button> _speedDown_BTN;
    engine::Handle<engine::Button> _speedReset_BTN;
    engine::Handle<engine::Text> _playerCurSpeed_TMP;
    float clampSpeed = 0.0f;
    engine::Handle<engine::Button> _capacityUp_BTN;
    engine::Handle<engine::Button> _capacityDown_BTN;
    engine::Handle<engine::Button> _capacityReset_BTN;
    engine::Handle<engine::Text> _playerCurCapacity_TMP;
    int _capacity = 0;
    engine::Handle<engine::Button> _worker_speedUp_BTN;
    engine::Handle<engine::Button> _worker_speedDown_BTN;
    engine::Handle<engine::Button> _worker_speedReset_BTN;
    engine::Handle<engine::Text> _workerCurrnetSpeed_TMP;
    float clampwWorkerSpeed = 0.0f;
    engine::Handle<engine::Button> _changeStage_BTN;
    engine::Handle<engine::Button> _clearData_BTN;
    engine::Handle<engine::Text> _totalPlayTime_TMP;
    std::map<EDepthPop, DepthPopup> _popupDic;
    engine::RoutineHandle _coPlayTime;
    engine::TimedWait _waitSec = engine::wait_seconds(1.0);
    bool _removeAllDataFiles = false;
    engine::Handle<engine::Text> _camAngle;
    engine::Handle<engine::Text> _camSpeed;
    engine::Handle<engine::Text> _camZoom;
    engine::Handle<engine::Button> _addMoney_BTN;
    bool _bgmAB = false;

private:
    void CheatSetting();
    void ApplySpeed();
    void ApplyCapacity();
    void ApplyWorkerSpeed();
    void ShowSpeedText();
    void ShowCapacityText();
    void ShowWorkerText();
    void StopPlayTime();
    void ForceEvent(int kind);
    static engine::Routine Co_TotalPlayTime(engine::Handle<SettingCheat> self);
};

/// A behaviour of the world-building editor; it has no code of its own.
class Editor_WorldCreate final : public engine::Behaviour {};

}  // namespace Zuzeze::Cheat
