#pragma once
// The game scene's object that brings a stage up. It waits, frame by frame
// and with no time-out, for the loading screen to report done; then it loads
// the save records and starts every game service in one fixed order, has the
// world manager build the stage and starts the HUD, boosts, shop, ads and
// analytics around it. It owns the play-time counter, the save point run at
// pause and quit, and the game side of a stage switch (NewLoadStage). Nothing
// else fixes the order in which records load and services start.
//
// The save point writes only once the start-up has finished: a start-up that
// stops early (no world-map interface) leaves the run without save points.

#include <functional>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/compat/Event.h"
#include "game/ads/ShopManager.h"
#include "game/world/opening/OpeningFlowHelper.h"

namespace Zuzeze::Common {

class GameInitializer final : public engine::Behaviour {
public:
    static constexpr const char* WORLD_MAP_FAIL = "게임 초기화 과정 중 월드맵 팝업 인터페이스 접근에 실패하였습니다";
    static constexpr const char* TODAY_FIRST_LOGIN = "Today First Login!!";
    static constexpr float BGM_VOLUME = 0.4f;
    static constexpr int FRAME_HELPER_AVERAGE = 60;

    /// The start-up of the current runtime's initialiser has finished.
    [[nodiscard]] static bool IsStarted();
    /// Seconds of play since the previous read, rounded half to even. The
    /// part a read rounds away stays for the next read, so no play time is
    /// lost or counted twice over a run.
    [[nodiscard]] static int PlayTime();
    static void PlayTime(int value);
    /// The unread play time.
    [[nodiscard]] static float PendingPlayTime();

    /// A seam for tests: where the start-up reads the loading screen's done
    /// flag (the loading screen's own flag when empty).
    static void SetLoaderDoneSourceForTests(std::function<bool()> source);

    /// The save point; nothing before the start-up has finished.
    void SaveALL();
    /// Stops every routine of this object and starts the stage load.
    void NewLoadStage(int stage);
    void InitInterstitial();
    void AddListenerRestore_NoAds();
    void RemoveListenerRestore_NoAde();
    void CallBackRestore(const Zuzeze::Shop::PurchasedInfo& info);
    /// Runs the level controller's pending level-up action, then clears it.
    void InvokingPlayablePrograssController();


    void on_create() override;
    void on_start() override;
    void update() override;
    void on_destroy() override;
    void on_app_pause(bool paused) override;
    void on_app_quit() override;
    void visit_refs(engine::RefVisitor& v) override { _openingFlowHelper.visit_refs(v); }

    /// Set in the game scene.
    OpeningFlowHelper _openingFlowHelper;

private:
    engine::Routine Co_Start();
    engine::Routine LoadNewStage(int stage);
    /// Shop and quick-offer buttons by "SHOP_UNLOCK_LV", the compass by "IS_ON_COMPASS".
    void RefreshRemoteButtons();

    bool isStarted = false;
    engine::compat::EventToken _restoreToken;
};

}  // namespace Zuzeze::Common
