#pragma once
// The full-screen map of the prisons: one pin per stage (pin i stands for
// stage i + 1) with the stage's name, number and progress, a red dot for a
// claimable stage-progress reward, open pins clickable, the next one
// locked. Prison events are held back while the map is open. It is made
// hidden once by the world map's manager and kept for the run.
//
// This form draws the pins, marks the current one, opens, closes and
// unlocks; the zoom onto a newly opened pin, the area tints and the
// onboarding pointer come with the map's full view.

#include <map>
#include <vector>

#include "engine/Handle.h"
#include "engine/math/Color.h"
#include "uikit/UIBase.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RichLabel;
class UiRect;
}  // namespace engine

namespace Zuzeze::WorldMap {

class WorldInfo;

class WorldMapPopupView : public Kavendro::UIv2::UIBase {
public:
    class PinInfo {
    public:
        engine::Handle<engine::GameObject> Root;
        engine::Handle<engine::GameObject> PinGroup;
        engine::Handle<engine::GameObject> IMG_Unlock;
        engine::Handle<engine::GameObject> IMG_bubble_select;
        engine::Handle<engine::GameObject> IMG_pin;
        engine::Handle<engine::RichLabel> IndexField;
        engine::Handle<engine::RichLabel> NameField;
        bool IsUnlocked = false;
        engine::Handle<engine::Image> targetArea;
        engine::Handle<engine::Animator> pinAnimator;
        engine::Handle<engine::Button> pinButton;
        engine::Handle<engine::Image> baseGroundImage;
        engine::Handle<engine::Image> overlayGroundImage;
        engine::Handle<engine::RichLabel> StageProgress;
        engine::Handle<engine::GameObject> RedDot;
        engine::Handle<engine::UiRect> rectTransform;
        engine::Handle<engine::Animator> selectPinAnim;
    };

    static constexpr int ProgressToPercent = 20;
    static constexpr int StageLevelToIndex = -1;
    static constexpr const char* PinUnlock = "IsOpen";
    static constexpr const char* PinSelect = "IsClick";

    /// Hides the view, names and numbers every pin, opens pins 1 to the highest unlocked stage.
    void Init(const std::map<int, WorldInfo>& infos);
    /// Redraws the pin of `stage` at `progress` (0..1, above 1 allowed).
    void UpdateMapInfo(int stage, float progress);
    /// Marks the pin at `index` as the current stage's.
    void ActivePin(int index);
    /// Holds prison events back, then shows the map.
    void OpenWorldMap();
    /// The close control: lets prison events start again, then hides the map.
    void CloseWorldMap();
    void SetActiveView(bool active);
    /// Opens the map and the pin of `stage`.
    void Unlock(int stage);
    /// Opens the pin at `index` and locks the next one; nothing past the last pin.
    void UnlockPin(int index);
    /// Locks the pin after `index`, when there is one.
    void Lock(int index);
    /// A pin's button: the stage's info popup.
    void SelectPin(int stage);

    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] const PinInfo* Pin(int stage) const;

    void OnButtonEvent(engine::Button& button) override;
    void on_create() override;
    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    std::vector<PinInfo> _prisonPin;
    engine::Color _selectTextColor = engine::Color::white();
    engine::Color _deselectTextColor = engine::Color::white();
    engine::Color _maxProgressTextColor = engine::Color::white();
    std::vector<engine::Color> colors;
    engine::Handle<engine::GameObject> BTN_Close;
};

}  // namespace Zuzeze::WorldMap
