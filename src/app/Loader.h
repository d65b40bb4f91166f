#pragma once
// The first scene's loading screen: the maker's logo (with a partner's when
// the build has one) fades out, a gauge fills on a 5 s timer while App runs
// its start-up sequence, the game scene loads as soon as App is initialised,
// the ad services get at most 7 s more to have an app-open ad or an
// interstitial ready, the rest of the gauge drains five times as fast, and
// the screen reports done, offers the app-open ad and removes itself. The
// game scene waits for IsDone. The static flags answer for the current runtime.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/compat/Event.h"
#include "engine/math/Vector2.h"

namespace engine {
class Animator;
class CanvasScaleRule;
class GameObject;
class Image;
class UiGroup;
class UiRect;
struct Sprite;
}  // namespace engine

namespace Kavendro::Core {

class Loader final : public engine::Behaviour {
public:
    struct LogoInfo {
        engine::Handle<engine::UiRect> _rtfSelf;
        engine::Handle<engine::Animator> _animator;
        engine::Handle<engine::Image> _mainLogo;
        std::vector<engine::Handle<engine::Image>> _subLogos;
    };
    struct LogoKavendroOnly {
        engine::Handle<engine::UiGroup> _canvasGroup;
        LogoInfo _kavendro;
    };
    struct LogoWithPartner {
        engine::Handle<engine::UiGroup> _canvasGroup;
        LogoInfo _kavendro;
        LogoInfo _partner;
    };

    static constexpr int NextSceneIdx = 1;
    static constexpr float LOADING_SECONDS = 5.0f;
    static constexpr float AD_LOAD_SECONDS = 7.0f;
    static constexpr float DRAIN_SPEED = 5.0f;
    static constexpr float GAUGE_START_WIDTH = 15.0f;
    static constexpr const char* TRACE_LOADER = "KV_Loader";

    [[nodiscard]] static bool IsDone();
    [[nodiscard]] static bool IsDoneLogoAnim();
    /// Raised once when loading has finished, then dropped (null from then on).
    [[nodiscard]] static std::shared_ptr<engine::compat::Event<>>& OnLoadComplete();

    // Scene values.
    engine::Handle<engine::CanvasScaleRule> _canvasScaler;
    engine::Handle<engine::UiRect> _bgRtf;
    engine::Handle<engine::UiRect> _loadingGauge;
    engine::Handle<engine::GameObject> _bar;
    engine::Handle<engine::Image> _loadingMessage;
    std::vector<std::shared_ptr<engine::Sprite>> _loadingMessageSprites;
    std::vector<std::shared_ptr<engine::Sprite>> _loadingMessageSprites_kr;
    std::vector<std::shared_ptr<engine::Sprite>> _loadingMessageSprites_jp;
    LogoKavendroOnly _logoKavendroOnly;
    LogoWithPartner _logoWithParnter;

    /// A seam for tests that start the shipped game: the current runtime's
    /// loading screen skips its logo and its 5 s gauge (and the ad waits
    /// that the gauge's time bounds) and finishes as soon as App is
    /// initialised. Off in every new runtime; the game never turns it on.
    static void SetQuickStartForTests(bool on);

    /// The closing ad offer, with its three gates.
    static void ShowAppOpenAdIfAvailable();
    /// Offers the app-open ad, then removes the loading screen.
    void AfterProc();

    /// The gauge's current fraction: 1 - loadingTimer / 5, clamped to 0..1.
    [[nodiscard]] static float GaugeFraction(float loadingTimer);

    void on_enable() override;
    void on_disable() override;
    void on_start() override;
    void update() override;
    void visit_refs(engine::RefVisitor& v) override;

private:
    engine::Routine Co_Start();
    engine::Routine CO_Loading(engine::Handle<engine::UiGroup> group,
                               std::vector<engine::Handle<engine::Animator>> animators);
    void UpdateGauge(float loadingTimer, engine::Vector2 s, engine::Vector2 e);
};

}  // namespace Kavendro::Core
