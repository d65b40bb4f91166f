#pragma once
// The panel of one stage on the world map: its number, name, staff,
// prisoner capacity and progress, and the agree button that travels there
// (or only closes the map on the current stage). Made hidden once by the
// world map's manager and reused for every stage.
//
// It also shows the stage's map picture with the unbuilt share filled, the
// opened facilities, the progress bar that grows after a second, and the
// stage's three progress rewards on that bar: one tap on an open reward
// claims every claimable reward of the stage in threshold order. The first
// stage group's panel points once at its first reward.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "uikit/UIBase.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RichLabel;
class UiRect;
struct Sprite;
}  // namespace engine

namespace Zuzeze::WorldMap {

class ProgressRewardItem;
class WorldInfo;

class MapInfoPopupView : public Kavendro::UIv2::UIBase {
public:
    using RewardCallback = std::function<void(int rewardId)>;

    /// One stage's map picture and the fill that shows its unbuilt share.
    class mapInfo {
    public:
        engine::Handle<engine::GameObject> _map;
        engine::Handle<engine::Image> fillGauge;
        float _progress = 0.0f;
    };

    static constexpr float ProgressToPercent = 100.0f;
    static constexpr float ProgressBaseLength = 395.8f;
    static constexpr double ShowOnboardDeley = 2.0;
    /// The bar routine starts growing the bar after this wait.
    static constexpr double BarStartWait = 1.0;
    static constexpr const char* BUBBLE_TRIGGER = "Bubble";
    static constexpr int FirstGroup = 1000;

    /// Adds the reward callback, then Init.
    void Init(RewardCallback onClickRewardButton);
    /// Hides the view.
    void Init();
    void Show(const WorldInfo& info);
    void Hide();
    /// The agree button: travel to the shown stage, then hide.
    void ClickAgree();
    void SetActiveView(bool active);
    /// Prepares the three reward rows from the current stage's rewards.
    void RewardUpdate();
    /// Undims the second and third rows and hides the reward pointer.
    void CloseRewardOnboard();
    /// The rows' click: claims every claimable row from the first on.
    void ClickReward(int rewardId, int index);

    [[nodiscard]] int SelectedIndex() const { return _selectedIndex; }
    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] bool IsBarRunning() const { return _progressUpdate.running(); }

    void OnButtonEvent(engine::Button& button) override;
    void on_create() override;
    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    engine::Handle<engine::RichLabel> _mapName;
    engine::Handle<engine::RichLabel> _mapIndex;
    engine::Handle<engine::RichLabel> _mapProgress;
    engine::Handle<engine::RichLabel> _mapJailerCount;
    engine::Handle<engine::RichLabel> _mapPrisonerCount;
    engine::Handle<engine::RichLabel> _progressvPercent;
    std::vector<engine::Handle<engine::GameObject>> _facilitys;
    std::vector<engine::Handle<engine::Image>> _facilityImage;
    /// By facility character type - 2: mine, restaurant, playground, hospital, visitation.
    std::vector<std::shared_ptr<engine::Sprite>> _facilitySprite;
    std::vector<mapInfo> _mapInfos;
    engine::Handle<engine::UiRect> _rewardProgressvBar;
    engine::Handle<engine::Animator> _progressBubble;
    /// Low, middle and high.
    std::array<engine::Handle<engine::GameObject>, 3> _progressBars;
    engine::Handle<engine::Image> _progressOutline;
    std::array<engine::Color, 3> _bubbleOutlineColors{};
    engine::AnimationCurve _changeCurve;
    float _timeLength = 1.0f;
    std::vector<engine::Handle<ProgressRewardItem>> _progressRewardItems;
    /// By reward type - 1.
    std::vector<std::shared_ptr<engine::Sprite>> _rewardSprite;
    engine::Handle<engine::GameObject> _rewardOnboard;
    engine::Handle<engine::UiRect> _rectOnboardBox;
    engine::Handle<engine::UiRect> _rectOnboardArrow;
    engine::Handle<engine::GameObject> BTN_Agree;
    engine::Handle<engine::GameObject> BTN_Close;

private:
    engine::Routine Co_ProgressUpdate(float progress);
    engine::Routine Co_ShowOnboard();
    void SetBar(float share, float progress);
    [[nodiscard]] std::shared_ptr<engine::Sprite> RewardIcon(int rewardType) const;
    void ClaimStep(std::size_t row);
    void AfterClaim(std::size_t row);
    void SetDimd(bool on);

    std::vector<RewardCallback> _onClickRewardButton;
    int _selectedIndex = 0;
    engine::RoutineHandle _progressUpdate;
    engine::RoutineHandle _onboardRoutine;
};

}  // namespace Zuzeze::WorldMap
