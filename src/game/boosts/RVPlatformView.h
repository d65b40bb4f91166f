#pragma once
// The HUD strip of floating boost icons: while a kind's pad is up its icon
// is active, and the strip shows the active icons one at a time, 4 s each;
// tapping the shown icon opens the kind's offer. The cycler runs on App.

#include <functional>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/ui/UiRect.h"
#include "framework/util/BehaviourBase.h"
#include "game/boosts/EPlatformType.h"

namespace Zuzeze::RV {

class RVIcon;

class IRVPlatformView {
public:
    virtual ~IRVPlatformView() = default;
    virtual void OnSpawnRvPlatform(bool needRvRefresh, EPlatformType type, float rewardValue,
                                   std::function<void()> onClickIcon, int idx) = 0;
    virtual void OnDisappearRvPlatform(EPlatformType type) = 0;
    virtual void OnUpdateData(EPlatformType type, float data) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class RVPlatformView : public Kavendro::Util::BehaviourBase, public IRVPlatformView {
public:
    static constexpr float Base_Pivot_Y = 80.0f;
    static constexpr float Base_Screen_Height = 2000.0f;
    static constexpr double REFRESH_PERIOD = 1.0;
    static constexpr double CIRCULATION_PERIOD = 4.0;

    /// Once; a second call does nothing.
    void Init();
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    void OnSpawnRvPlatform(bool needRvRefresh, EPlatformType type, float rewardValue,
                           std::function<void()> onClickIcon, int idx) override;
    void OnDisappearRvPlatform(EPlatformType type) override;
    void OnUpdateData(EPlatformType type, float data) override;
    /// Activates the view's object and restarts the cycler when it was
    /// stopped by Hide.
    void Show() override;
    /// Stops the cycler and deactivates the view's object.
    void Hide() override;

    [[nodiscard]] RVIcon* GetIcon(EPlatformType type) const;
    [[nodiscard]] RVIcon* PrevIcon() const;
    [[nodiscard]] int LastIconIndex() const { return _lastIconIndex; }
    [[nodiscard]] float PivotY() const { return _pivotY; }
    [[nodiscard]] bool IsCycling() const { return _iconCyclerCoroutine.running(); }
    [[nodiscard]] std::vector<EPlatformType> ActiveTypes() const;

    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

    // Editor fields.
    std::vector<engine::Handle<RVIcon>> _icons;
    engine::Handle<engine::UiRect> _contentView;

private:
    void StartIconCycler(int startIndex);
    engine::Routine Co_IconCycler(int startIndex);
    void HidePrev();

    bool _isInitialized = false;
    float _pivotY = 0.0f;
    engine::Vector2 _baseContentPos{};
    std::vector<std::pair<EPlatformType, engine::Handle<RVIcon>>> _iconByType;
    std::vector<std::pair<EPlatformType, engine::Handle<RVIcon>>> _activeIcons;
    engine::RoutineHandle _iconCyclerCoroutine;
    int _lastIconIndex = -1;
    engine::Handle<RVIcon> _prevIcon;
};

}  // namespace Zuzeze::RV
