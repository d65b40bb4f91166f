// The dynamic-interval driver over a context and popup view of the test's
// own: what comes in which order at the end of an interval, the popup
// switch and reward rule, the ready check, manual exposure, the view's one
// creation, a stop from inside the driver's own step, and the context's
// refusals.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "game/ads/DISContext.h"
#include "game/ads/DISManager.h"
#include "game/ads/DynamicIntervalManager.h"
#include "game/ads/DynamicIntervalTestSupport.h"
#include "game/ads/IPopupView.h"

namespace {

using distest::Row;
using Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::DISContext;
using Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::DISManager;
using Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::IPopupView;
using Strings = std::vector<std::string>;

/// What the test's popup views were asked; one per test.
struct ViewJournal {
    // Points to the fixture's list, so popups, interstitials and rewards end up in one sequence
    // whose order can be compared.
    Strings* calls = nullptr;
    int inits = 0;
    // Set while a popup is open. The test closes the popup by taking this callback out and running
    // it.
    std::function<void()> pendingHide;
};
// The engine creates the views from a template, so the test cannot hand them a pointer. They find
// the journal of the running test here.
ViewJournal* g_views = nullptr;

class TestPopupView : public engine::Behaviour, public IPopupView {
public:
    void Init() override { ++g_views->inits; }
    // Keeps the callback without running it. The popup thus counts as open until the test decides
    // to close it.
    void Show(std::int32_t rewardAmount, std::function<void()> onHideCallback) override
    {
        g_views->calls->push_back("popup " + std::to_string(rewardAmount));
        g_views->pendingHide = std::move(onHideCallback);
    }
};

using Dis = DISManager<TestPopupView>;

class DISManagerTest : public distest::DisTest {
protected:
    static constexpr const char* kViewPath = "Popup/Test/DISTestView";

    DISManagerTest()
    {
        // The scenes must be in the configuration before the boot. The scene-load test later loads
        // "Second" by its index 1.
        config.scenes = {{"First", [] {}}, {"Second", [] {}}};
        views.calls = &calls;
        g_views = &views;
    }
    // The journal is a member of this fixture, so the global pointer must not outlive it.
    ~DISManagerTest() override { g_views = nullptr; }

    /// One day of blocks: 1 interstitial at 60 s with its popup and `reward`,
    /// then 1 at 60 s without a popup.
    void Start(int reward, const std::string& usePopup = "1", bool autoExposure = true)
    {
        // The first row carries the popup count and the reward in its last two columns. The second
        // row has 0 in both, so the same run also shows an interval without a popup.
        Boot({{1, 1, 1, 1, 60, 1, reward}, {1, 1, 2, 1, 60, 0, 0}},
             {{"DISWP_G_ID", "1"}, {"DISWP_P_A", usePopup}});
        engine::resources().register_template(kViewPath, [](engine::GameObject& root) { root.add<TestPopupView>(); });
        // This template loads but has no popup view on it, which gives one of the failures in the
        // test without a view.
        engine::resources().register_template("Popup/Test/Plain", [](engine::GameObject&) {});
        // The context is handed over before the start, as Init() is what makes Start() effective.
        ASSERT_TRUE(Dis::Init(MakeContext(autoExposure), false));
        Dis::Start();
    }

    std::shared_ptr<const DISContext> MakeContext(bool autoExposure)
    {
        // The delegates capture the fixture and not its values. A test can therefore change ready,
        // path or onShow after Init() and the driver sees it at its next call.
        return std::make_shared<DISContext>(
            [] { return true; },
            [this](std::function<void()> done) {
                calls.push_back("interstitial");
                // A test that needs other behaviour sets onShow. Without it the interstitial stays
                // up, with its end kept in pendingDone.
                if (onShow) {
                    onShow(done);
                } else {
                    pendingDone = std::move(done);
                }
            },
            [this] { return ready; }, [this](std::int32_t amount) { calls.push_back("reward " + std::to_string(amount)); },
            [this] { return path; }, autoExposure);
    }

    /// Steps, closing a shown popup and ending a shown interstitial one frame
    /// after each began, until `progress` intervals count; false after `limit`.
    bool PlayUntilProgress(int progress, double limit = 200.0)
    {
        // The condition also does the playing: each time it is checked it closes what is open.
        // StepUntil() gives the seconds it took, or a negative number at the limit.
        return StepUntil(
                   [&] {
                       if (views.pendingHide) {
                           // The member is emptied before the callback runs. If the callback leads
                           // to a new popup, its own pendingHide is not wiped out afterwards.
                           std::exchange(views.pendingHide, nullptr)();
                       }
                       if (pendingDone) {
                           std::exchange(pendingDone, nullptr)();
                       }
                       return Manager::Progress() >= progress;
                   },
                   limit) >= 0.0;
    }

    Strings calls;
    ViewJournal views;
    bool ready = true;
    std::string path = kViewPath;
    std::function<void()> pendingDone;
    std::function<void(std::function<void()>)> onShow;
};

// The reward is asked for only if it is above 0, and the popup only if the switch reads as 1. A
// text such as "on" counts as off.
TEST_F(DISManagerTest, PopupThenInterstitialThenRewardFollowTheIntervalsRecord)
{
    struct Case {
        const char* name;
        int reward;
        std::string usePopup;
        Strings first;
    };
    const Case cases[] = {
        {"popup with a reward", 30, "1", {"popup 30", "interstitial", "reward 30"}},
        {"popup without a reward", 0, "1", {"popup 0", "interstitial"}},
        {"popups off", 30, "0", {"interstitial"}},
        {"popups switch not a number", 30, "on", {"interstitial"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        Start(c.reward, c.usePopup);
        EXPECT_EQ(Dis::EnablePopup(), c.usePopup == "1");
        ASSERT_TRUE(PlayUntilProgress(1));
        EXPECT_EQ(calls, c.first);
        calls.clear();
        ASSERT_TRUE(PlayUntilProgress(2)) << "the second block has no popup";
        EXPECT_EQ(calls, Strings{"interstitial"});
        // Gives the next case a fresh run from progress 0, so that its first block is the one with
        // the popup again.
        RestartWithoutSave();
    }
}

TEST_F(DISManagerTest, ThePopupWaitsForItsCloseAndTheRewardForTheInterstitialsEnd)
{
    Start(30);
    // The limit of 100 s leaves ample room for the first interval of 60 s.
    ASSERT_GE(StepUntil([&] { return views.pendingHide != nullptr; }, 100.0), 0.0);
    run_for(30.0);
    EXPECT_EQ(calls, Strings{"popup 30"}) << "no interstitial while the popup is open";
    std::exchange(views.pendingHide, nullptr)();
    ASSERT_GE(StepUntil([&] { return pendingDone != nullptr; }, 1.0), 0.0);
    run_for(30.0);
    EXPECT_EQ(calls, (Strings{"popup 30", "interstitial"})) << "the reward waits for the interstitial";
    // The interstitial has begun, but the interval counts only after its end, so a game closed at
    // this point has not moved on.
    EXPECT_EQ(Manager::Progress(), 0);
    std::exchange(pendingDone, nullptr)();
    ASSERT_TRUE(PlayUntilProgress(1, 1.0));
    EXPECT_EQ(calls, (Strings{"popup 30", "interstitial", "reward 30"}));
    EXPECT_TRUE(logged("[Kavendro.FT.DISWP.Manager.Co_UpdateTimer] PROC | Request reward. reward: 30"));
}

TEST_F(DISManagerTest, AReadyCheckFalseForTenMinutesCountsNothing)
{
    // Set before the start, so the interval runs out in the normal way and only the show is held
    // back.
    ready = false;
    Start(0, "0");
    ASSERT_GE(StepUntil([] { return Manager::IsIntervalOver(); }, 100.0), 0.0);
    run_for(600.0);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Manager::Progress(), 0);
    // Nothing was counted, so nothing may have been saved either.
    EXPECT_FALSE(SavedJson().has_value());
    ready = true;
    // The limit of 0.3 s is just above one polling period, so a longer pause between the checks
    // would fail here.
    ASSERT_GE(StepUntil([&] { return pendingDone != nullptr; }, 0.3), 0.0) << "asked again every 0.25 s";
    std::exchange(pendingDone, nullptr)();
    ASSERT_TRUE(PlayUntilProgress(1, 1.0));
    // The 60 s are measured from the end of the attempt. If they ran from the end of the old
    // interval, ten minutes earlier, the next one would be over at once.
    EXPECT_NEAR(StepUntil([] { return Manager::IsIntervalOver(); }, 100.0), 60.0, 0.3)
        << "the next interval begins after the attempt";
}

TEST_F(DISManagerTest, ManualExposureWaitsForTheCommandAndAnswersItAfterTheInterstitial)
{
    Start(0, "0", false);
    std::vector<bool> early;
    // A command that comes too early is answered false within the call and is not remembered. The
    // wait below still begins as usual.
    Dis::TryShowInterstitial([&](bool shown) { early.push_back(shown); });
    EXPECT_EQ(early, std::vector<bool>{false}) << "nothing waits for a command yet";
    ASSERT_GE(StepUntil([] { return Dis::IsWaitingForCommandToShow(); }, 100.0), 0.0);
    // A whole further minute passes without a show, so there is no time limit after which the
    // driver would go on by itself.
    run_for(60.0);
    EXPECT_TRUE(calls.empty());
    std::vector<bool> answers;
    Dis::TryShowInterstitial([&](bool shown) { answers.push_back(shown); });
    // Taking the command ends the waiting at once, while the answer is held until the interstitial
    // is over. A second command in between would not find the driver waiting.
    EXPECT_FALSE(Dis::IsWaitingForCommandToShow());
    EXPECT_TRUE(answers.empty());
    ASSERT_GE(StepUntil([&] { return pendingDone != nullptr; }, 0.3), 0.0);
    EXPECT_TRUE(answers.empty()) << "answered after the interstitial";
    ASSERT_TRUE(PlayUntilProgress(1, 1.0));
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(DISManagerTest, WithAutomaticExposureACommandIsAnsweredFalseAtOnce)
{
    Start(0, "0");
    // The command is given while an interstitial is actually up. It is still refused, because the
    // driver started that one by itself.
    ASSERT_GE(StepUntil([&] { return pendingDone != nullptr; }, 100.0), 0.0);
    std::vector<bool> answers;
    Dis::TryShowInterstitial([&](bool shown) { answers.push_back(shown); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    ASSERT_TRUE(PlayUntilProgress(1, 1.0));
    // The end of the running interstitial must not add a late true to the refused command.
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(DISManagerTest, ThePopupViewIsMadeOnceAtTheSceneRootAndKeptAcrossSceneLoads)
{
    // One block with three interstitials at 60 s, each with a popup and no reward, so the view is
    // needed three times.
    Boot({{1, 1, 1, 3, 60, 3, 0}}, {{"DISWP_G_ID", "1"}, {"DISWP_P_A", "1"}});
    engine::resources().register_template(kViewPath, [](engine::GameObject& root) { root.add<TestPopupView>(); });
    ASSERT_TRUE(Dis::Init(MakeContext(true), false));
    // Once initialized, Init() does not look at the new context. The same null is refused when it
    // comes first, as a later test shows.
    EXPECT_TRUE(Dis::Init(nullptr, false)) << "a second Init answers true at once";
    Dis::Start();
    EXPECT_FALSE(Dis::PopupView()) << "made at the first announced interstitial";
    ASSERT_TRUE(PlayUntilProgress(1));
    const engine::Handle<TestPopupView> view = Dis::PopupView();
    ASSERT_TRUE(view);
    // A view under a scene object would go with its scene. Having no parent is part of what lets
    // it outlast the load below.
    EXPECT_EQ(view->game_object().parent(), nullptr);
    engine::load_scene(1);
    step();
    ASSERT_TRUE(PlayUntilProgress(3));
    // The handle must be the same object as before the scene change, and one Init() call confirms
    // that no second view was made.
    EXPECT_EQ(Dis::PopupView(), view);
    EXPECT_EQ(views.inits, 1);
    EXPECT_EQ(calls, (Strings{"popup 0", "interstitial", "popup 0", "interstitial", "popup 0", "interstitial"}));
    EXPECT_TRUE(logged("[Kavendro.FT.DISWP.Manager.CreatePopupView] END | Already created view."));
}

TEST_F(DISManagerTest, WithoutAViewTheInterstitialAndTheRewardStillFollow)
{
    struct Case {
        std::string path;
        std::string error;
    };
    // An empty path, a path without a template and a template without the view component. The last
    // two end in the same kind of message.
    const Case cases[] = {
        {"", "PopupView path is null or empty"},
        {"Popup/Test/Missing", "Failed to load resource. path: Popup/Test/Missing"},
        {"Popup/Test/Plain", "Failed to load resource. path: Popup/Test/Plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        calls.clear();
        path = c.path;
        // The popup is switched on and a reward is due, so the missing view is the one thing that
        // differs from the normal run.
        Start(30);
        ASSERT_TRUE(PlayUntilProgress(1));
        // The popup step is skipped as a whole, while the interstitial and the reward keep their
        // order.
        EXPECT_EQ(calls, (Strings{"interstitial", "reward 30"}));
        EXPECT_TRUE(logged("[Kavendro.FT.DISWP.Manager.CreatePopupView] " + c.error));
        RestartWithoutSave();
    }
}

TEST_F(DISManagerTest, AStopFromInsideTheShowLeavesThePopupAndTheRequestAlone)
{
    struct Case {
        const char* name;
        bool doneAtOnce;  ///< the context also answers within the call
    };
    for (const Case c : {Case{"answer later", false}, Case{"answer at once", true}}) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // Runs inside the driver's own step. Stopping there must not let the step go on to the
        // reward or the progress count, even if done() is called right after the stop.
        onShow = [&](const std::function<void()>& done) {
            Dis::Stop();
            if (c.doneAtOnce) {
                done();
            }
        };
        Start(30);
        // The popup is left open: the show runs from its hide callback.
        ASSERT_GE(StepUntil([&] { return views.pendingHide != nullptr; }, 100.0), 0.0);
        std::function<void()> hide = std::exchange(views.pendingHide, nullptr);
        hide();
        // Five intervals long, so a driver that was still running would have asked for more by
        // now.
        run_for(300.0);
        EXPECT_EQ(calls, (Strings{"popup 30", "interstitial"})) << "no reward, no second interstitial";
        EXPECT_FALSE(Dis::IsOnUpdating());
        EXPECT_FALSE(Manager::IsOnUpdating());
        // The stopped attempt does not count, although its interstitial was asked for.
        EXPECT_EQ(Manager::Progress(), 0);

        // Back to the default, where the interstitial's end waits in pendingDone and
        // PlayUntilProgress() can finish it.
        onShow = nullptr;
        calls.clear();
        Dis::Start();
        ASSERT_TRUE(PlayUntilProgress(1));
        // The restart repeats the interrupted interval from its popup and does not move to the
        // second block, which would have none.
        EXPECT_EQ(calls, (Strings{"popup 30", "interstitial", "reward 30"})) << "the same position again";
        RestartWithoutSave();
    }
}

TEST_F(DISManagerTest, AStopWhileWaitingForACommandAnswersTheNextCommandFalse)
{
    Start(0, "0", false);
    ASSERT_GE(StepUntil([] { return Dis::IsWaitingForCommandToShow(); }, 100.0), 0.0);
    // The stop also withdraws the waiting state. A later command is answered at once and its
    // callback is not left hanging.
    Dis::Stop();
    EXPECT_FALSE(Dis::IsWaitingForCommandToShow());
    std::vector<bool> answers;
    Dis::TryShowInterstitial([&](bool shown) { answers.push_back(shown); });
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(DISManagerTest, InitNeedsTheScheduleAndAContext)
{
    // Without schedule rows the manager below has nothing to run, so even a valid context is
    // refused.
    Boot({});
    EXPECT_FALSE(Dis::Init(MakeContext(true), false));
    // Starting without a successful Init() has no effect, and the group calls answer false.
    Dis::Start();
    EXPECT_FALSE(Dis::IsOnUpdating());
    EXPECT_FALSE(Dis::OverrideGroupID(2));
    EXPECT_TRUE(logged("[Kavendro.FT.DISWP.Manager.OverrideGroupID] STOP | Manager is not initialized."));
    EXPECT_FALSE(Dis::RefreshGroupIDFromRemoteConfig());

    restart();
    // Two groups that differ in their interval, so the override has another valid group to go to.
    Boot({{1, 1, 1, 1, 60, 0, 0}, {2, 1, 1, 1, 90, 0, 0}});
    EXPECT_FALSE(Dis::Init(nullptr, false));
    EXPECT_FALSE(Dis::IsInited());
    ASSERT_TRUE(Dis::Init(MakeContext(true), false));
    // The override comes after Init() and before Start(), so the very first interval is already
    // taken from group 2.
    EXPECT_TRUE(Dis::OverrideGroupID(2));
    EXPECT_TRUE(logged("[Kavendro.FT.DISWP.Manager.OverrideGroupID] END | Successfully overrode group ID to 2"));
    Dis::Start();
    EXPECT_EQ(Manager::CurrentIntervalData()->Group, 2);
    // Reading the remote value again replaces the override, and the group goes back to 1.
    EXPECT_TRUE(Dis::RefreshGroupIDFromRemoteConfig());
    EXPECT_EQ(Manager::GroupId(), 1);
}

// Needs no running game, as the context checks its delegates in its constructor. Each row leaves
// out exactly one, so the message can be tied to that delegate.
TEST(DISContextTest, EachMissingDelegateIsRefusedByName)
{
    const DISContext::IsEnableInterstitialDelegate enable = [] { return true; };
    const DISContext::TryShowInterstitialDelegate show = [](const std::function<void()>&) {};
    const DISContext::IsInterstitialReadyDelegate ready = [] { return true; };
    const DISContext::RequestRewardDistributionDelegate reward = [](std::int32_t) {};
    const DISContext::GetPopupViewPrefabPathDelegate path = [] { return std::string("p"); };
    struct Case {
        // The construction is wrapped in a function so that it throws inside the try block below
        // and not while the table is built.
        std::function<void()> make;
        std::string message;
    };
    const Case cases[] = {
        {[&] { (void)DISContext{nullptr, show, ready, reward, path}; }, "onIsEnableInterstitial must not be null."},
        {[&] { (void)DISContext{enable, nullptr, ready, reward, path}; }, "onTryShowInterstitial must not be null."},
        {[&] { (void)DISContext{enable, show, nullptr, reward, path}; }, "onIsInterstitialReady must not be null."},
        {[&] { (void)DISContext{enable, show, ready, nullptr, path}; }, "onRequeestRewardDistribution must not be null."},
        {[&] { (void)DISContext{enable, show, ready, reward, nullptr}; }, "onGetPopupViewPrefabPath must not be null."},
    };
    for (const Case& c : cases) {
        try {
            c.make();
            // Reached only when the constructor accepted the missing delegate, which a plain try
            // and catch would pass over in silence.
            ADD_FAILURE() << "accepted without: " << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    const DISContext whole(enable, show, ready, reward, path, false);
    EXPECT_FALSE(whole.AutoInterstitialExposure());
    // Without the last argument exposure is automatic. Manual exposure has to be asked for, as in
    // the object above.
    EXPECT_TRUE(DISContext(enable, show, ready, reward, path).AutoInterstitialExposure());
}

}  // namespace
