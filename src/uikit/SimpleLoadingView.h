#pragma once
// The two loading overlays of SimpleLoading on one view object: the full
// screen (dim and picture, faded on scaled time) and the partial overlay
// (dim and a turning icon, shown and hidden at once). The full screen takes
// precedence: showing it hides the partial overlay, which can then be
// neither shown nor hidden. The visibility flags change at the start of a
// show or hide, before any fade ends.

#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class Image;
class UiGroup;
class UiRect;
}  // namespace engine

namespace Kavendro::Util {

class SimpleLoadingSettings;

class SimpleLoadingView : public engine::Behaviour {
public:
    /// Widgets of one overlay, set in the template.
    struct ScreenInfo {
        engine::Handle<engine::GameObject> Self;
        engine::Handle<engine::UiGroup> CanvasGroup;
        engine::Handle<engine::Image> Dimd;
        engine::Handle<engine::Image> Thumbnail;
        engine::Handle<engine::UiRect> ThumbnailRtf;
    };

    void Init(std::shared_ptr<const SimpleLoadingSettings> settings);
    void ShowFullOfScreen(std::function<void()> doneCallback);
    void HideFullOfScreen(std::function<void()> doneCallback);
    void ShowPartsOfScreen();
    void HidePartsOfScreen();

    [[nodiscard]] bool IsVisibleFullOfScreen() const { return _isVisibleFullOfScreen; }
    [[nodiscard]] bool IsVisiblePartsOfScreen() const { return _isVisiblePartsOfScreen; }
    /// The icon's angle in degrees; it keeps falling below 0 while it turns.
    [[nodiscard]] float IconAngle() const { return _rotZ_partsOfScreenIcon; }

    void visit_refs(engine::RefVisitor& v) override;

    ScreenInfo _fullOfScreen;
    ScreenInfo _partsOfScreen;

private:
    engine::Routine Co_ChangeFullScreenAlpha(bool isShow, float duration);
    engine::Routine Co_RotateIcon();
    engine::Routine Co_HeartBeat();
    /// Stops a running fade and calls its waiting callback once.
    void CutFade();
    void StopIconRoutine();

    std::shared_ptr<const SimpleLoadingSettings> _settings;
    std::function<void()> _doneCallback_fullOfScreen;
    engine::RoutineHandle _coFullOfScreen;
    engine::RoutineHandle _coPartsOfScreen;
    float _rotZ_partsOfScreenIcon = 0.0f;
    bool _isVisibleFullOfScreen = false;
    bool _isVisiblePartsOfScreen = false;
};

}  // namespace Kavendro::Util
