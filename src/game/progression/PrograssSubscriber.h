#pragma once
// The level lock of a purchase place. Registered by its platform, it shows
// its target level and listens for level-ups: below the target its sign
// shows while the target is at most VISIBLE_LEVEL levels away, at the
// place's position; at or above it, a place open for sale is opened: the
// first-show action runs, the place joins the guide (tracked by the camera
// when asked) and is shown, scaling up from nothing after a camera move.
//
// A level reached while the lock's object is inactive is remembered; the
// place opens when the object first becomes active: with a camera move when
// the remembered level equals the target, at once when it is higher. It is
// a compass target of the locked places; while inactive its weight keeps
// it last.

#include <functional>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/compat/Event.h"
#include "engine/ui/Text.h"
#include "framework/util/BehaviourBase.h"
#include "game/ui/INavigatable.h"

namespace Zuzeze::Building {
class BuildingPlatform;
}
namespace Zuzeze::Purchase {
class PurchasePlaceBase;
}

namespace Zuzeze::Progress {

class PrograssSubscriber : public Kavendro::Util::BehaviourBase, public Zuzeze::UI::Navigation::INavigatable {
public:
    using Action = std::function<void()>;
    using EWeightType = Zuzeze::UI::Navigation::EWeightType;

    static constexpr int VISIBLE_LEVEL = 5;
    static constexpr const char* LEVEL_FORMAT = "Lv {0}";
    static constexpr float CAMERA_START_DELAY = 0.75f;
    static constexpr float OPEN_SCALE_TIME = 0.25f;
    static constexpr float INACTIVE_WEIGHT = 9999.0f;

    void Regist(Action show, Zuzeze::Building::BuildingPlatform& platform);
    /// The level listener.
    void Refresh(int level);
    /// The same with the current level.
    void Refresh();
    void Show();
    void Hide();
    /// Stops listening to the level and leaves the compass (the place was bought).
    void UnRegistRefresh();
    /// level >= target; below it, the sign's visibility follows the level.
    bool IsReachLevel(int level);

    void RegistNavigator() override;
    void UnregistNavigator() override;
    [[nodiscard]] float GetNaviWeight(EWeightType weightType) const override;
    [[nodiscard]] engine::Handle<engine::GameObject> GetWorldPosition() const override;

    [[nodiscard]] bool IsRegistered() const { return static_cast<bool>(_levelToken); }
    [[nodiscard]] bool IsRegidit() const { return _isRegidit; }
    [[nodiscard]] bool IsSignShown() const { return _lockSign && _lockSign->active_self(); }
    [[nodiscard]] int SaveLevel() const { return _saveLevel; }

    void on_start() override;
    void on_disable() override;
    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

    int _targetLevel = 1;
    bool _isTracking = true;
    /// Set in the template: the lock sign and its level text.
    engine::Handle<engine::GameObject> _lockSign;
    engine::Handle<engine::Text> _levelText;

private:
    void VisiblePlace(int level);
    void RegistCheck(int level);
    void TrackedOpening();
    void OpeningEffect();
    void OpenPlace();
    void ReleaseSubscriber();
    void Subscribe();
    void FindPurchasePlace();
    [[nodiscard]] bool IsOpenForSale() const;
    [[nodiscard]] bool IsActive() const { return game_object().active_in_hierarchy(); }

    Action _saveCallback;
    engine::Handle<Zuzeze::Building::BuildingPlatform> _buildingPlatform;
    engine::Handle<engine::GameObject> _unlockPlace;
    Zuzeze::Purchase::PurchasePlaceBase* PurchasePlace() const;
    engine::compat::EventToken _levelToken;
    int _saveLevel = 0;
    bool _isRegidit = false;
    bool _inCompass = false;
};

}  // namespace Zuzeze::Progress
