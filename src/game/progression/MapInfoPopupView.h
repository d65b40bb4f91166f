#pragma once
// The panel of one stage on the world map: its number, name, staff,
// prisoner capacity and progress, and the agree button that travels there
// (or only closes the map on the current stage). Made hidden once by the
// world map's manager and reused for every stage.
//
// This form fills the texts and travels; the progress bar, the map
// pictures, the facility slots, the reward rows and their pointer come
// with the panel's full view.

#include <functional>
#include <vector>

#include "engine/Handle.h"
#include "uikit/UIBase.h"

namespace engine {
class Button;
class GameObject;
class RichLabel;
}  // namespace engine

namespace Zuzeze::WorldMap {

class WorldInfo;

class MapInfoPopupView : public Kavendro::UIv2::UIBase {
public:
    using RewardCallback = std::function<void(int rewardId)>;

    static constexpr float ProgressToPercent = 100.0f;

    /// Adds the reward callback, then Init.
    void Init(RewardCallback onClickRewardButton);
    /// Hides the view.
    void Init();
    void Show(const WorldInfo& info);
    void Hide();
    /// The agree button: travel to the shown stage, then hide.
    void ClickAgree();
    void SetActiveView(bool active);

    [[nodiscard]] int SelectedIndex() const { return _selectedIndex; }
    [[nodiscard]] bool IsOpen() const;

    void OnButtonEvent(engine::Button& button) override;
    void on_create() override;
    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    engine::Handle<engine::RichLabel> _mapName;
    engine::Handle<engine::RichLabel> _mapIndex;
    engine::Handle<engine::RichLabel> _mapProgress;
    engine::Handle<engine::RichLabel> _mapJailerCount;
    engine::Handle<engine::RichLabel> _mapPrisonerCount;
    engine::Handle<engine::GameObject> BTN_Agree;
    engine::Handle<engine::GameObject> BTN_Close;

private:
    std::vector<RewardCallback> _onClickRewardButton;
    int _selectedIndex = 0;
};

}  // namespace Zuzeze::WorldMap
