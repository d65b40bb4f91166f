/*
 * Splits the panel into an interface the upgrade manager calls, a controller that implements it, a
 * row component and a cool-down timer. The manager passes whole arrays to the controller, while a
 * row's refresh takes the single values for that row plus whether a free upgrade is ready. A
 * purchase travels back through the row's callback, whose flag tells a free upgrade from a paid
 * one. The controller owns the timer by value, answers from its ready state whether an upgrade is
 * free, and resets it when a completed upgrade is reported.
 */
#pragma once
// The character-upgrade panel that opens in the stage's upgrade room: the
// warden's tab and the staff's tab, one row per upgrade with its level,
// price, lock level and buttons, a red dot on each tab while something in it
// is affordable, a free upgrade after a rewarded video on a cool-down timer,
// and magnifier buttons that show where a kind of staff works. It holds no
// levels of its own: the upgrade manager hands it per-row arrays in the row
// order (warden speed, warden capacity, Jailer, Miner, RestaurantStaff,
// Trainer, Doctor, Visit) and performs the purchases.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "data/sheets/ECharacterType.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/compat/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Animator.h"
#include "framework/util/BehaviourBase.h"

namespace engine {
// A forward declaration is enough because sprites are held here only through shared pointers; code
// that looks inside one needs the full type.
struct Sprite;
}

namespace Zuzeze::UI::Upgrade {

using IntRow = std::vector<std::int32_t>;
using PurchaseCallback = std::function<void(bool isFree)>;

enum class ECategory : int { Playable = 0, Worker = 1 };

/// What the upgrade manager needs of its panel.
class IView {
public:
    // Virtual so that deleting a panel through an IView pointer also destroys the controller's
    // members, the timer among them.
    virtual ~IView() = default;

    [[nodiscard]] virtual engine::Handle<engine::GameObject> Rect() const = 0;
    [[nodiscard]] virtual int Size() const = 0;
    // One index means the same row in each array: index 2 of unlockLevels, levels, maxLevels and
    // costs describes the Jailer. A new row therefore has to take the same place in all of them.
    virtual void Init(int userLevel, const IntRow& unlockLevels, int money, const IntRow& levels,
                      const IntRow& maxLevels, const IntRow& costs, std::vector<PurchaseCallback> callbacks) = 0;
    // Carries no purchase callbacks, so Init has to come first for the rows' buttons to have
    // something to call.
    virtual void Show(int userLevel, const IntRow& unlockLevels, int money, const IntRow& levels,
                      const IntRow& maxLevels, const IntRow& costs, bool hasOnboard) = 0;
    virtual void Refresh(int userLevel, const IntRow& unlockLevels, int money, const IntRow& levels,
                         const IntRow& maxLevels, const IntRow& costs) = 0;
    virtual void Release() = 0;
    virtual void ActivePanel(Kavendro::Statics::ECharacterType type, int count, const IntRow& costs,
                             const IntRow& unlockLevels, const IntRow& maxLevels) = 0;
    virtual void Hide(bool isRelease) = 0;
    virtual void UpdateRedDot(ECategory category, const IntRow& costs, const IntRow& unlockLevels,
                              const IntRow& maxLevels) = 0;
    virtual void SetMagifire(std::vector<std::function<void()>> actions) = 0;
    virtual void UpgradeComplete() = 0;
    [[nodiscard]] virtual bool IsFreeUpgrade() const = 0;
    /// (cheapest cost, its unlock level) over the tabs.
    [[nodiscard]] virtual std::pair<std::int32_t, std::int32_t> GetValues(int userLevel, const IntRow& costs,
                                                                          const IntRow& unlockLevels,
                                                                          const IntRow& maxLevels) = 0;
    [[nodiscard]] virtual engine::Handle<engine::GameObject> OnboardRect() const = 0;
    [[nodiscard]] virtual engine::Handle<engine::GameObject> OnboardCapRect() const = 0;
    [[nodiscard]] virtual engine::Handle<engine::GameObject> OnboardSpeedRect() const = 0;
    [[nodiscard]] virtual engine::Handle<engine::GameObject> UpgradeIconRect() const = 0;
};

/// One row of the panel.
class CharacterUpgradeView : public Kavendro::Util::BehaviourBase {
public:
    static constexpr const char* PRESSED = "Pressed";
    static constexpr const char* BTN_GREEN_PATH = "Sprites/CharacterUpgrade/Btn_Green";
    static constexpr const char* BTN_GRAY_PATH = "Sprites/CharacterUpgrade/Btn_Gray";
    static constexpr const char* MONEY_GRAY_PATH = "Sprites/CharacterUpgrade/Money_Gray";

    void Init(PurchaseCallback callback, ECategory category);
    void Refresh(int userLevel, int unlockLevel, int money, int level, int maxLevel, int cost, bool freeReady,
                 const std::shared_ptr<engine::Sprite>& moneyIcon);
    /// Shown only for its own kind; staff rows write the head count.
    void ActiveView(Kavendro::Statics::ECharacterType type, int count);
    void Magnifier(std::function<void()> action);
    // Reads the row's own active flag, so a row can count as shown while the panel above it is
    // hidden.
    [[nodiscard]] bool IsShown() const { return game_object().active_self(); }

    void visit_refs(engine::RefVisitor& v) override;

    ECategory Category = ECategory::Playable;
    Kavendro::Statics::ECharacterType _viewType = Kavendro::Statics::ECharacterType::Player;

    // --- set in the template ---------------------------------------------------------
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::GameObject> _background;
    engine::Handle<engine::Image> _thumnail;
    engine::Handle<engine::Image> _money_Img;
    engine::Handle<engine::GameObject> _levelUnlock;
    engine::Handle<engine::RichLabel> _levelUnlock_TMP;
    engine::Handle<engine::RichLabel> _level_TMP;
    engine::Handle<engine::RichLabel> _cost_TMP;
    engine::Handle<engine::RichLabel> _count_TMP;
    engine::Handle<engine::Button> _upgrade_Btn;
    engine::Handle<engine::Button> _upgrade_Rv_Btn;
    engine::Handle<engine::Button> _magnifier_Btn;

private:
    // Empty until Init hands one over; calling an empty std::function throws
    // std::bad_function_call.
    PurchaseCallback _upgradecallback;
};

/// The free-upgrade cool-down: ready one step after its time runs out.
class CharacterUpgradeRvTimer {
public:
    static constexpr double TimeDelta = 1.0;
    // Converts milliseconds to seconds: 30000 ms * 0.001 = 30 s.
    static constexpr double MsToS = 0.001;

    // Has to be requested because the copy constructor below suppresses the implicit one. The
    // declared copy operations also suppress the implicit moves, so moving a timer copies it and
    // never leaves the source with a null _alive.
    CharacterUpgradeRvTimer() = default;
    // A copy (a copied panel) starts idle: the routine stays with the original.
    CharacterUpgradeRvTimer(const CharacterUpgradeRvTimer& other)
        : _isReadyRv(other._isReadyRv), _useUpgradeRv(other._useUpgradeRv), _currentTime(other._currentTime),
          _baseCoolTime(other._baseCoolTime)
    {
    }
    // The target may have a routine of its own, so that is stopped before the values it works on
    // are replaced. _coTimer and _alive are left out on purpose, since each timer keeps its own. A
    // new value field has to be added both here and in the copy constructor, or copies lose it.
    CharacterUpgradeRvTimer& operator=(const CharacterUpgradeRvTimer& other)
    {
        // Without this test, assigning a timer to itself would stop its countdown and put nothing
        // in its place.
        if (this != &other) {
            Stop();
            _isReadyRv = other._isReadyRv;
            _useUpgradeRv = other._useUpgradeRv;
            _currentTime = other._currentTime;
            _baseCoolTime = other._baseCoolTime;
        }
        return *this;
    }
    // Co_Timer holds a raw pointer to the timer and a share in this flag. The flag outlives the
    // timer, so a routine resumed later can read false and leave the pointer alone.
    ~CharacterUpgradeRvTimer() { *_alive = false; }

    void Init();
    void Run();
    void ResetTimer();
    void UpgradeComplete() { ResetTimer(); }
    void Stop();

    [[nodiscard]] bool IsReadyRv() const { return _isReadyRv; }
    [[nodiscard]] bool UseUpgradeRv() const { return _useUpgradeRv; }
    [[nodiscard]] double CurrentTime() const { return _currentTime; }

private:
    // Static, so the coroutine has no hidden this. Both arguments are copied into its frame; after
    // a wait, the pointer is valid only while *alive is still true.
    static engine::Routine Co_Timer(CharacterUpgradeRvTimer* timer, std::shared_ptr<bool> alive);

    bool _isReadyRv = false;
    bool _useUpgradeRv = false;
    double _currentTime = 0.0;
    double _baseCoolTime = 0.0;
    engine::RoutineHandle _coTimer;
    // Each timer gets a fresh flag, copies included, because the copy constructor does not list
    // this member and the initializer runs. With a shared flag, the death of one timer would cut
    // off another's routine.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Is both a scene component and the manager's IView. Tab selection and the row, tab and timer
// accessors are declared here and not in IView, so they need the concrete type.
class CharacterUpgradeViewController : public Kavendro::Util::BehaviourBase, public IView {
public:
    static constexpr float WorkerResetPosision = 500.0f;
    static constexpr const char* KEY_SHOW = "is_show";
    static constexpr int OnboardSpeedUpStage = 1;
    // This index and the next follow the shared row order, warden speed at 0 and warden capacity
    // at 1. Reordering _views or the arrays without them would point at the wrong rows.
    static constexpr int SpeedViewIndex = 0;
    static constexpr int CapViewIndex = 1;
    // The largest signed 32-bit value, used as the start of a search for a minimum: a first cost
    // of 500 is already lower. Adding to it would overflow.
    static constexpr std::int32_t MAX_VALUE = 2147483647;

    /// One tab.
    struct Category {
        bool IsVisibleRedDot = false;
        engine::Handle<engine::GameObject> GO_Category;
        engine::Handle<engine::Button> BTN_CategoryTap;
        engine::Handle<engine::UiRect> RTF_Scroll_Content;
        engine::Handle<engine::GameObject> Red_Dot;
        // This and Min_Cost start at the maximum, so a tab with no offer yet looks out of reach;
        // zero would read as unlocked and free.
        std::int32_t UnLock_Level = MAX_VALUE;
        std::int32_t Min_Cost = MAX_VALUE;

        void ChangedCost(std::int32_t cost, std::int32_t unlockLevel);
        // The balance comes in as an argument because the tab stores only a price and a lock
        // level, so the dot has to be worked out again when money changes.
        void VisibleRedDot(int money);
        void ResetCost();
    };

    // --- IView ----------------------------------------------------------------------------
    [[nodiscard]] engine::Handle<engine::GameObject> Rect() const override { return game_object_handle(); }
    // Counts all entries of _views, including inactive rows, so it is not the number of rows on
    // screen.
    [[nodiscard]] int Size() const override { return static_cast<int>(_views.size()); }
    void Init(int userLevel, const IntRow& unlockLevels, int money, const IntRow& levels, const IntRow& maxLevels,
              const IntRow& costs, std::vector<PurchaseCallback> callbacks) override;
    void Show(int userLevel, const IntRow& unlockLevels, int money, const IntRow& levels, const IntRow& maxLevels,
              const IntRow& costs, bool hasOnboard) override;
    void Refresh(int userLevel, const IntRow& unlockLevels, int money, const IntRow& levels, const IntRow& maxLevels,
                 const IntRow& costs) override;
    void Release() override;
    void ActivePanel(Kavendro::Statics::ECharacterType type, int count, const IntRow& costs,
                     const IntRow& unlockLevels, const IntRow& maxLevels) override;
    void Hide(bool isRelease) override;
    void UpdateRedDot(ECategory category, const IntRow& costs, const IntRow& unlockLevels,
                      const IntRow& maxLevels) override;
    void SetMagifire(std::vector<std::function<void()>> actions) override;
    // Takes no free-or-paid flag: the timer is reset for whichever upgrade the caller reports.
    void UpgradeComplete() override { _rvTimer.UpgradeComplete(); }
    // Looks at the ready flag alone. Ask before calling UpgradeComplete, since the reset may
    // change the answer.
    [[nodiscard]] bool IsFreeUpgrade() const override { return _rvTimer.IsReadyRv(); }
    [[nodiscard]] std::pair<std::int32_t, std::int32_t> GetValues(int userLevel, const IntRow& costs,
                                                                  const IntRow& unlockLevels,
                                                                  const IntRow& maxLevels) override;
    [[nodiscard]] engine::Handle<engine::GameObject> OnboardRect() const override;
    [[nodiscard]] engine::Handle<engine::GameObject> OnboardCapRect() const override;
    [[nodiscard]] engine::Handle<engine::GameObject> OnboardSpeedRect() const override;
    [[nodiscard]] engine::Handle<engine::GameObject> UpgradeIconRect() const override;

    void SelectCategory(ECategory category);

    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] ECategory CurrentCategory() const { return _currentCategoory; }
    [[nodiscard]] const Category& CategoryOf(ECategory category) const;
    [[nodiscard]] CharacterUpgradeView* Row(int index) const;
    // The reference points into this controller and must not be kept beyond its life.
    [[nodiscard]] const CharacterUpgradeRvTimer& Timer() const { return _rvTimer; }

    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------------
    engine::Handle<engine::Button> _exit;
    engine::Handle<engine::Animator> _animator;
    std::vector<engine::Handle<CharacterUpgradeView>> _views;
    // Tabs are stored by value, so a reference to one goes stale if the vector grows.
    std::vector<Category> _categorys;
    std::shared_ptr<engine::Sprite> _category_On_Sprite;
    std::shared_ptr<engine::Sprite> _category_Off_Sprite;
    engine::Handle<engine::GameObject> _completeVFX;
    std::vector<std::shared_ptr<engine::Sprite>> _iconSprites;

private:
    // freeReady is not among the arguments of the public Show and Refresh; the controller supplies
    // it, one value for all rows in a pass.
    void RefreshRows(int userLevel, const IntRow& unlockLevels, int money, const IntRow& levels,
                     const IntRow& maxLevels, const IntRow& costs, bool freeReady);
    void ReportCosts(const IntRow& costs, const IntRow& unlockLevels);
    [[nodiscard]] std::shared_ptr<engine::Sprite> StageIcon() const;
    Category& Tab(ECategory category);
    void PlayComplete(int index);

    // Starts on the staff tab even though Playable is the enum's zero value, so dropping the
    // initializer would change the starting tab.
    ECategory _currentCategoory = ECategory::Worker;
    ECategory _possibleUpgradeCategory = ECategory::Playable;
    // Held by value: destroying the panel runs the timer's destructor, which tells a routine still
    // waiting that its timer is gone.
    CharacterUpgradeRvTimer _rvTimer;
    std::vector<engine::compat::EventToken> _coinTokens;
    bool _isInit = false;
};

}  // namespace Zuzeze::UI::Upgrade
