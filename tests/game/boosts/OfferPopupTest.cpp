// The boost offer popups made from their shipped templates: what each
// writes and where its funnel step points when it opens, the reward chain
// after a watched video against the clip lengths, a failed video, the
// close button and Hide; prison events are held back while a popup is
// open and released on every way out.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "framework/util/CallJournal.h"
#include "game/ads/AdsHelper.h"
#include "game/boosts/BoostPopupSupport.h"
#include "game/boosts/BuffManager.h"
#include "game/boosts/MoneyPopup.h"
#include "game/boosts/PlayerCapacityPopup.h"
#include "game/boosts/PrisonCleanerPopup.h"
#include "game/boosts/PrisonEventGuardPopup.h"
#include "game/boosts/RVPlatformHelper.h"
#include "game/boosts/VehiclePopup.h"
#include "game/boosts/WorkerSpeedPopup.h"
#include "game/characters/PrisonEventManager.h"
#include "support/game/GameTest.h"
#include "world/BoostKindTemplates.h"

namespace {

using boosttest::MakePopup;
using boosttest::SoundCount;
using boosttest::StepUntil;
using Kavendro::Ads::AdsHelper;
using Kavendro::Util::CallJournal;
using Zuzeze::Buff::BuffManager;
using Zuzeze::Buff::EBuffType;
using Zuzeze::PrisonEvent::PrisonEventManager;
using Zuzeze::RV::EPlatformType;
using Zuzeze::Sound::ESFX;

// Opens boost offer popups built from their templates and checks the labels, sounds, analytics
// call, callbacks and event block that follow. The first test walks the TextRows table, where a
// row makes its popup only after its running boost has been set; the others use
// MoneyPopupRecording and read from `order` which callback ran and when. The event block and the
// call journal are static state, so SetUp resets them and the tests follow the block from Show to
// release. Clip ends are timed with StepUntil, with tolerances in units of kFrame, one sixtieth of
// a second.
constexpr double kFrame = 1.0 / 60.0;

/// What a row's popup shows once open.
struct Made {
    Zuzeze::RV::IPopup* popup = nullptr;
    // Null for the money offer, which puts its amount in the effect label; its row then has a null
    // number text and the check is skipped.
    engine::RichLabel* number = nullptr;
    engine::RichLabel* effect = nullptr;
    engine::Button* close = nullptr;
    engine::ClipPlayer* clips = nullptr;
};

// Reads the effect label, close button and clip player by member name, so it works for each popup
// type that has those three. The number label is passed in because the money popup is used without
// one. The pointers are borrowed and hold only as long as the popup lives.
template <class P>
Made Parts(P& popup, engine::RichLabel* number)
{
    return {&popup, number, popup.TMP_Effect.get(), popup.BTN_Close.get(), popup._animation.get()};
}

struct TextRow {
    const char* name;
    /// The boost already running, with its seconds (charges for the guard).
    EBuffType running;
    // Set before `make` is called and put back to zero at the end of the row.
    float runningFor;
    // Deferred so that the popup is built after the running boost is set; Init and Show then both
    // see it.
    std::function<Made()> make;
    // Null when the offer has no number label to compare.
    const char* number;
    const char* effect;
    // First argument expected in the funnel call, which tells the skate and the bike from the
    // plain vehicle although all three share one popup class.
    const char* placement;
};

std::vector<TextRow> TextRows()
{
    // Returns a maker rather than a popup. The inner lambda copies the path and the seconds,
    // because it runs long after this call has returned.
    const auto vehicle = [](const char* path, int seconds) {
        return [path, seconds] {
            auto p = MakePopup<Zuzeze::RV::VehiclePopup>(path);
            // The speed factor is asked but never shown.
            p->Init([seconds] { return seconds; }, [] { return 9.5f; }, nullptr, nullptr, nullptr);
            return Parts(*p, p->TMP_Number.get());
        };
    };
    // Seconds are shown as whole minutes, rounded down: 179 gives 2, 119 gives 1 and 59 gives 0. A
    // leading plus is expected in the rows whose own boost is already running.
    return {
        {"VehicleIdle", EBuffType::Unknown, 0.0f, vehicle("RVPlatform/VehiclePopup", 120), "2<size=30> MIN</size>",
         "+250%", "Vehicle"},
        {"VehicleWhileRiding", EBuffType::Vehicle, 30.0f, vehicle("RVPlatform/VehiclePopup", 179),
         "+2<size=30> MIN</size>", "+250%", "Vehicle"},
        {"Skate", EBuffType::Unknown, 0.0f, vehicle("RVPlatform/VehiclePopup_skate", 59), "0<size=30> MIN</size>",
         "+250%", "roller_skate"},
        {"Bike", EBuffType::Unknown, 0.0f, vehicle("RVPlatform/VehiclePopup_bike", 600), "10<size=30> MIN</size>",
         "+250%", "motor_cycle"},
        {"WorkerSpeed", EBuffType::WorkerSpeedUp, 5.0f,
         [] {
             auto p = MakePopup<Zuzeze::RV::WorkerSpeedPopup>("RVPlatform/WorkerSpeedPopup");
             // The 50 from the second callback does not turn up in the expected text, which is
             // +300%.
             p->Init([] { return 60; }, [] { return 50; }, nullptr, nullptr, nullptr);
             return Parts(*p, p->TMP_Number.get());
         },
         "+1<size=30> MIN</size>", "+300%", "guard_speed"},
        {"Capacity", EBuffType::Unknown, 0.0f,
         [] {
             auto p = MakePopup<Zuzeze::RV::PlayerCapacityPopup>("RVPlatform/PlayerCapacityPopup");
             // Here the second callback is shown: 10 becomes "CAPACITY +10".
             p->Init([] { return 119; }, [] { return 10; }, nullptr, nullptr, nullptr);
             return Parts(*p, p->TMP_Number.get());
         },
         "1<size=30> MIN</size>", "CAPACITY +10", "additional_cap"},
        {"GuardWithoutCharges", EBuffType::Unknown, 0.0f,
         [] {
             auto p = MakePopup<Zuzeze::RV::PrisonEventGuardPopup>("RVPlatform/GuardPopup");
             // The guard counts charges, not time, so 3 is written as it is, with no division by
             // 60, and the effect label stays empty.
             p->Init([] { return 3; }, nullptr, nullptr, nullptr);
             return Parts(*p, p->TMP_Number.get());
         },
         "<size=30>3 </size>TIMES", "", "special_force"},
        {"GuardWithCharges", EBuffType::PrisonEventGuard, 2.0f,
         [] {
             auto p = MakePopup<Zuzeze::RV::PrisonEventGuardPopup>("RVPlatform/GuardPopup");
             // The two charges already held add the plus sign but not their count: the label says
             // +3, not 5.
             p->Init([] { return 3; }, nullptr, nullptr, nullptr);
             return Parts(*p, p->TMP_Number.get());
         },
         "<size=30>+3 </size>TIMES", "", "special_force"},
        {"CleanerWhileCleaning", EBuffType::PrisonCleaner, 40.0f,
         [] {
             auto p = MakePopup<Zuzeze::RV::PrisonCleanerPopup>("RVPlatform/CleanerPopup");
             // The 40 seconds still running are not added to the offer either: 120 seconds read as
             // +2.
             p->Init([] { return 120; }, nullptr, nullptr, nullptr, nullptr);
             return Parts(*p, p->TMP_Number.get());
         },
         "+2<size=30> MIN</size>", "", "waste_cleaner"},
        {"Money", EBuffType::Unknown, 0.0f,
         [] {
             auto p = MakePopup<Zuzeze::RV::MoneyPopup>("RVPlatform/MoneyPopup_safe");
             // The amount goes to the effect label, 500 becoming "+500", and there is no number
             // label to hand over.
             p->Init([] { return 500; }, nullptr, nullptr, nullptr);
             return Parts(*p, nullptr);
         },
         nullptr, "+500", "money_box"},
    };
}

class OfferPopupTest : public testsupport::GameTest {
protected:
    void SetUp() override
    {
        // The game is started first, and the block and the journal are cleared afterwards, so that
        // neither the start nor an earlier test leaves anything for the checks to find.
        rt();
        PrisonEventManager::BlockEvent(false);
        CallJournal::Clear();
    }

    /// A money popup whose reward and close actions append to `order`.
    engine::Handle<Zuzeze::RV::MoneyPopup> MoneyPopupRecording()
    {
        // The real PlayAd is passed in, so a tap on the reward button goes through the helper to
        // the scripted video result. The two recording lambdas hold `this` and must not run after
        // the fixture has ended.
        auto popup = MakePopup<Zuzeze::RV::MoneyPopup>("RVPlatform/MoneyPopup");
        popup->Init([] { return 250; }, Zuzeze::RVPlatform::Helper::PlayAd, [this] { order.push_back("reward"); },
                    [this] { order.push_back("close"); });
        return popup;
    }

    // Names of the callbacks in the order they ran. Comparing the whole vector also catches a
    // callback that ran twice.
    std::vector<std::string> order;
};

TEST_F(OfferPopupTest, EachOfferWritesItsTextsAndOpensInOrder)
{
    for (const TextRow& row : TextRows()) {
        SCOPED_TRACE(row.name);
        if (row.running != EBuffType::Unknown) {
            // Has to come before make() and Show(), since the plus sign depends on the boost being
            // active when the texts are written.
            BuffManager::SetBuffCurrentDurationForTests(row.running, row.runningFor);
        }
        const Made made = row.make();
        ASSERT_NE(made.popup, nullptr);
        // Counted before Show and compared as a difference, because earlier rows of the same loop
        // have already played this sound.
        const int shows = SoundCount(ESFX::RvPopupShow);
        made.popup->Show();

        if (row.number != nullptr) {
            ASSERT_NE(made.number, nullptr);
            EXPECT_EQ(made.number->text(), row.number);
        }
        ASSERT_NE(made.effect, nullptr);
        EXPECT_EQ(made.effect->text(), row.effect);
        EXPECT_TRUE(made.popup->Root()->active_self());
        ASSERT_NE(made.close, nullptr);
        EXPECT_TRUE(made.close->game_object().active_self());
        EXPECT_TRUE(made.popup->IsBlockInput()) << "input blocked while the close button shows";
        EXPECT_FALSE(made.popup->IsVisible()) << "an offer never counts as visible";
        ASSERT_NE(made.clips, nullptr);
        EXPECT_TRUE(made.clips->is_playing("Popup_Show"));
        EXPECT_EQ(SoundCount(ESFX::RvPopupShow), shows + 1);
        // rfind with position 0 is a starts-with test: the call must begin with, say, "Vehicle, 2,
        // 1, " and whatever follows is left open.
        EXPECT_EQ(CallJournal::LastArgs("AnalyticsHelper.SendRewardVideoFunnel").rfind(std::string(row.placement) + ", 2, 1, ", 0),
                  0u)
            << CallJournal::LastArgs("AnalyticsHelper.SendRewardVideoFunnel");
        EXPECT_TRUE(PrisonEventManager::BlockEvent());

        // Also sets up the next row, which must find events released before its own Show blocks
        // them.
        made.popup->Hide();
        EXPECT_FALSE(PrisonEventManager::BlockEvent());
        if (row.running != EBuffType::Unknown) {
            // Without this the 30 seconds of the riding row would still be running when the Skate
            // row, which expects no plus, opens.
            BuffManager::SetBuffCurrentDurationForTests(row.running, 0.0f);
        }
    }
}

TEST_F(OfferPopupTest, AWatchedVideoReceivesThenHidesThenRewardsThenCloses)
{
    // Scripted before the tap, so the result is waiting when the popup asks for the video.
    AdsHelper::RewardedVideo::ScriptResult(true);
    const auto popup = MoneyPopupRecording();
    popup->Show();
    run_for(0.5);
    const int rewarded = SoundCount(ESFX::RvPopupRewardwd);

    tap(popup->BTN_Reward);
    // Stops at the first frame in which the receive clip plays, which is the starting point for
    // the timing below.
    ASSERT_GE(StepUntil([&] { return popup->_animation->is_playing("Popup_Receive"); }), 0.0);
    EXPECT_EQ(SoundCount(ESFX::RvPopupRewardwd), rewarded + 1);
    EXPECT_FALSE(popup->BTN_Close->game_object().active_self()) << "no way out while receiving";
    EXPECT_FALSE(popup->IsBlockInput());
    EXPECT_TRUE(PrisonEventManager::BlockEvent());
    EXPECT_TRUE(order.empty());

    // Measures the receive clip alone. The lower bound forgives half a frame of rounding, the
    // upper one 2.5 frames, about 0.042 seconds, since a routine notices a clip's end only on a
    // frame.
    const double received = StepUntil([] { return !PrisonEventManager::BlockEvent(); });
    EXPECT_GE(received, content::kPopupReceiveSeconds - kFrame / 2) << "events come back when the clip has played";
    EXPECT_LE(received, content::kPopupReceiveSeconds + 2.5 * kFrame);
    EXPECT_TRUE(popup->_animation->is_playing("Popup_Hide"));
    EXPECT_TRUE(order.empty()) << "nothing is granted before the popup has hidden";

    // The clock starts again where the release was seen, so this span is the hide clip by itself.
    const double hidden = StepUntil([&] { return !order.empty(); });
    EXPECT_GE(hidden, content::kPopupHideSeconds - kFrame / 2);
    EXPECT_LE(hidden, content::kPopupHideSeconds + 2.5 * kFrame);
    // StepUntil stops at the first entry, so finding both means that reward and close ran within
    // the same frame.
    EXPECT_EQ(order, (std::vector<std::string>{"reward", "close"}));
    EXPECT_FALSE(popup->game_object().active_self()) << "a closed popup takes no taps";
}

TEST_F(OfferPopupTest, AFailedVideoLeavesThePopupOpenAndItCanStillClose)
{
    AdsHelper::RewardedVideo::ScriptResult(false);
    const auto popup = MoneyPopupRecording();
    popup->Show();
    run_for(0.5);

    tap(popup->BTN_Reward);
    // Leaves a full second for a late reward or receive clip to show itself before the checks that
    // neither came.
    run_for(1.0);
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(popup->game_object().active_self());
    EXPECT_TRUE(popup->BTN_Close->game_object().active_self());
    EXPECT_TRUE(popup->BTN_Reward->game_object().active_self());
    EXPECT_TRUE(PrisonEventManager::BlockEvent()) << "still open";
    EXPECT_FALSE(popup->_animation->is_playing("Popup_Receive"));
    EXPECT_TRUE(Zuzeze::RVPlatform::Helper::IsPlayable()) << "the door opens again for a second try";

    // The failed attempt must not have used up the close path: this tap alone adds "close", with
    // no "reward" before it.
    tap(popup->BTN_Close);
    run_for(0.5);
    EXPECT_EQ(order, (std::vector<std::string>{"close"}));
}

TEST_F(OfferPopupTest, CloseReleasesEventsAtOnceAndClosesAfterTheHideClip)
{
    const auto popup = MoneyPopupRecording();
    popup->Show();
    run_for(0.5);

    tap(popup->BTN_Close);
    // Checked with no frame stepped in between. After a watched video the release waits for the
    // receive clip; here there is nothing to receive.
    EXPECT_FALSE(PrisonEventManager::BlockEvent()) << "released with the tap";
    EXPECT_TRUE(order.empty());
    const double closed = StepUntil([&] { return !order.empty(); });
    EXPECT_GE(closed, content::kPopupHideSeconds - kFrame / 2);
    EXPECT_LE(closed, content::kPopupHideSeconds + 2.5 * kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"close"}));
    // The journal was cleared in SetUp, so zero covers the whole test.
    EXPECT_EQ(CallJournal::Count("AdsHelper.RewardedVideo.Show"), 0) << "no video";
    EXPECT_FALSE(popup->game_object().active_self());
}

TEST_F(OfferPopupTest, HideReleasesEventsAndCallsNothing)
{
    const auto popup = MoneyPopupRecording();
    popup->Show();
    // The search below reads the whole log; this count shows that Hide itself added to it.
    const std::size_t lines = rt().log().count();
    popup->Hide();
    EXPECT_FALSE(PrisonEventManager::BlockEvent());
    bool logged = false;
    for (const engine::LogLine& line : rt().log().lines()) {
        logged = logged || line.text == "[Kavendro.MoneyPopup.Hide] Hide";
    }
    EXPECT_TRUE(logged);
    EXPECT_GT(rt().log().count(), lines);
    // Long enough for the hide clip to end, so an empty `order` means the callbacks were dropped
    // and not just late.
    run_for(0.5);
    EXPECT_TRUE(order.empty());
    EXPECT_FALSE(popup->game_object().active_self());

    // Hiding a closed popup only releases the events again.
    PrisonEventManager::BlockEvent(true);
    popup->Hide();
    EXPECT_FALSE(PrisonEventManager::BlockEvent());
}

}  // namespace
