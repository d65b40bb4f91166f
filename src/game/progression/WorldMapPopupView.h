#pragma once
// The full-screen map of the prisons: one pin per stage (pin i stands for
// stage i + 1) with the stage's name, number and progress, a red dot for a
// claimable stage-progress reward, open pins clickable, the next one
// locked. Prison events are held back while the map is open. It is made
// hidden once by the world map's manager and kept for the run.
//
// A newly opened pin gets its opening effect: the map zooms onto it, the
// pin opens with its animation and sound, the story dialog of the new
// prison shows, and the map zooms back. The stage's area and the areas
// around it are tinted by its progress.

#include <map>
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
        std::vector<engine::Handle<engine::Image>> nearbyArea;
        std::vector<int> nearAreaDefaultIndex;
        engine::Handle<engine::Animator> pinAnimator;
        engine::Handle<engine::Button> pinButton;
        engine::Handle<engine::Image> baseGroundImage;
        engine::Handle<engine::Image> overlayGroundImage;
        engine::Handle<engine::UiRect> rtOnbord;
        engine::Handle<engine::RichLabel> StageProgress;
        engine::Handle<engine::GameObject> RedDot;
        engine::Handle<engine::UiRect> rectTransform;
        engine::Handle<engine::Animator> selectPinAnim;
    };

    static constexpr float PinAnimationFinish = 0.95f;
    static constexpr float PinAnimationMiddle = 0.45f;
    static constexpr int ProgressToPercent = 20;
    static constexpr int ProgressToNearPercent = 10;
    static constexpr float ScaleFactor = 2.0f;
    static constexpr float TIME_LENGTH = 0.75f;
    static constexpr int DefaultStage = 1;
    static constexpr int StageLevelToIndex = -1;
    static constexpr double EFFECT_SWAP_WAIT_TIME = 0.2;
    /// The view's opening animation is this far on before the zoom starts.
    static constexpr float ViewOpenedTime = 0.9f;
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
    /// Opens the map and the pin of `stage`, and plays the pin's opening effect.
    void Unlock(int stage);
    /// Starts the opening effect of the pin at `index`; ignored while one runs.
    void PinOpenEffect(int index);
    /// Tints the nearby areas of the pin at `index`: area i takes the colour
    /// at `colourIndex` plus the default indices of areas 0 to i.
    void SetNearAreaColor(int index, int colourIndex);
    /// Opens the pin at `index` and locks the next one; nothing past the last pin.
    void UnlockPin(int index);
    /// Locks the pin after `index`, when there is one.
    void Lock(int index);
    /// A pin's button: the stage's info popup.
    void SelectPin(int stage);

    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] const PinInfo* Pin(int stage) const;
    [[nodiscard]] bool IsEffectRunning() const { return _coPinOpenEffect.running(); }
    /// The pin the onboarding pointer was last sent to; -1 once it is hidden.
    [[nodiscard]] int OnboardPin() const { return _onboardPin; }

    void OnButtonEvent(engine::Button& button) override;
    void on_create() override;
    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    std::vector<PinInfo> _prisonPin;
    engine::Color _selectTextColor = engine::Color::white();
    engine::Color _deselectTextColor = engine::Color::white();
    engine::Color _maxProgressTextColor = engine::Color::white();
    std::vector<engine::Color> colors;
    engine::Handle<engine::GameObject> _worldView;
    engine::Handle<engine::UiRect> _rectTrWorldView;
    engine::Handle<engine::UiRect> _rectTrWorldTextBox;
    engine::AnimationCurve _changeCurveZoomIn;
    engine::AnimationCurve _changeCurveZoomOut;
    engine::Handle<engine::Animator> _viewAnimator;
    engine::Handle<engine::GameObject> BTN_Close;

private:
    engine::Routine Co_PinOpenEffect(int index);
    /// The colour at `index`, clamped to the list (progress may pass 1).
    [[nodiscard]] const engine::Color* ColorAt(int index) const;
    void PointOnboard(int index);
    void HideOnboard();

    engine::RoutineHandle _coPinOpenEffect;
    int _onboardPin = -1;
};

}  // namespace Zuzeze::WorldMap
