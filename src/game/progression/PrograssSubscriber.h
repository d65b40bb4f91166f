#pragma once
// The level lock of a purchase place. Registered, it shows its target level
// and listens for level-ups: below the target its sign shows while the
// target is at most 5 levels away; at or above it, a place open for sale
// (OpenedPurchase or OpenedBoth) runs the show action and is unlocked: it
// joins the guide (tracked by the camera when asked) and is shown. The
// compass entry of a locked place comes with the compass.

#include <functional>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/compat/Event.h"
#include "engine/ui/Text.h"
#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Building {
class BuildingPlatform;
}

namespace Zuzeze::Progress {

class PrograssSubscriber : public Kavendro::Util::BehaviourBase {
public:
    using Action = std::function<void()>;

    static constexpr int SIGN_DISTANCE = 5;
    static constexpr const char* LEVEL_FORMAT = "Lv {0}";

    void Regist(Action show, Zuzeze::Building::BuildingPlatform& platform);
    /// Looks at the level again (also at every level-up once registered).
    void Refresh();
    void Hide();
    void UnRegistRefresh();

    [[nodiscard]] bool IsRegistered() const { return static_cast<bool>(_levelToken); }
    [[nodiscard]] bool IsSignShown() const { return _lockSign && _lockSign->active_self(); }

    void on_destroy() override { UnRegistRefresh(); }
    void visit_refs(engine::RefVisitor& v) override;

    int _targetLevel = 1;
    bool _isTracking = false;
    /// Set in the template.
    engine::Handle<engine::GameObject> _lockSign;
    engine::Handle<engine::Text> _levelText;

private:
    Action _show;
    engine::Handle<Zuzeze::Building::BuildingPlatform> _platform;
    engine::compat::EventToken _levelToken;
};

}  // namespace Zuzeze::Progress
