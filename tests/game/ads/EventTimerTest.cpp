// The keyed countdowns through their static front: due callbacks, cancel,
// pause, the elapsed-time query, the one countdown per key and the scene
// object that a scene change takes with it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/ads/EventTimer.h"
#include "game/ads/EventTimerManager.h"
#include "support/RuntimeFixture.h"

namespace {

using Zuzeze::Timer::DuplicateEventType;
using Zuzeze::Timer::EventTimer;
using Zuzeze::Timer::EventTimerManager;
using Zuzeze::Timer::EventType;

// Drives the static calls of EventTimerManager frame by frame and judges them by what the
// callbacks leave in the fixture's list. The first AddEventTimer makes a timer object, which
// Current() hands out and later adds share until its scene goes. Time moves with run_frames at
// 0.125 s a frame, so a 0.5 s countdown is due on the fourth frame and a 0.25 s one on the second.
// Misuse shows up as lines in the error log or as a DuplicateEventType exception.
constexpr EventType kIS = EventType::InterstitialTime;
/// The game names one key; a second value of the type stands for a later one.
constexpr EventType kOther = static_cast<EventType>(1);

class EventTimerTest : public testsupport::RuntimeTest {
protected:
    // The configuration is filled in before rt(), which brings the runtime up with it. The second
    // scene is there to be loaded by its index, 1.
    void SetUp() override
    {
        // A step that adds up without rounding.
        config.frame_dt = 0.125;
        config.scenes = {{"First", {}}, {"Second", {}}};
        rt();
    }

    // Compares whole lines, so a longer line that merely contains the text is not counted.
    int Errors(const std::string& line)
    {
        int n = 0;
        for (const std::string& l : log().lines_of(engine::LogType::Error)) {
            n += l == line ? 1 : 0;
        }
        return n;
    }

    // Callbacks append their name here, so one comparison checks both the order and that nothing
    // fired twice.
    std::vector<std::string> fired;
};

TEST_F(EventTimerTest, CountdownsFireOnceWhenDueInTheOrderTheyBecomeDue)
{
    EventTimerManager::AddEventTimer(kIS, 0.5f, [this] { fired.push_back("is"); });
    EventTimerManager::AddEventTimer(kOther, 0.25f, [this] { fired.push_back("other"); });
    const engine::Handle<EventTimer> timer = EventTimerManager::Current();
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->name(), "EventTimer");

    run_frames(2);
    EXPECT_EQ(fired, std::vector<std::string>{"other"});
    EXPECT_FLOAT_EQ(EventTimerManager::GetCurrentEventTime(kIS), 0.25f) << "the seconds elapsed, not those left";
    EXPECT_FLOAT_EQ(EventTimerManager::GetCurrentEventTime(kOther), 0.0f) << "a fired key has no countdown";
    run_frames(1);
    EXPECT_EQ(fired, std::vector<std::string>{"other"});
    run_frames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"other", "is"}));
    // Twenty more frames are 2.5 s, five times the longer countdown, so one that repeated would
    // show here.
    run_frames(20);
    EXPECT_EQ(fired.size(), 2u);
    EXPECT_EQ(EventTimerManager::Current(), timer) << "one object for all countdowns";
}

TEST_F(EventTimerTest, ADueCallbackMayStartItsKeyAgain)
{
    // The key has to be free by the time its callback runs; otherwise the inner add would count as
    // a duplicate and throw. The new countdown starts at the firing, so the two callbacks come on
    // frames 2 and 4.
    EventTimerManager::AddEventTimer(kIS, 0.25f, [this] {
        fired.push_back("first");
        EventTimerManager::AddEventTimer(kIS, 0.25f, [this] { fired.push_back("second"); });
    });
    run_frames(2);
    EXPECT_EQ(fired, std::vector<std::string>{"first"});
    run_frames(2);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"}));
}

TEST_F(EventTimerTest, ACancelledCountdownNeverFiresAndAPausedOneHoldsItsTime)
{
    EventTimerManager::AddEventTimer(kIS, 0.5f, [this] { fired.push_back("is"); });
    EventTimerManager::AddEventTimer(kOther, 0.5f, [this] { fired.push_back("other"); });
    run_frames(2);
    EventTimerManager::CancelTimeEvent(kOther);
    EventTimerManager::EventTimerPause(kIS, true);
    run_frames(10);
    EXPECT_TRUE(fired.empty());
    EXPECT_FLOAT_EQ(EventTimerManager::GetCurrentEventTime(kIS), 0.25f);
    // The countdown resumes from 0.25 s: one frame brings it to 0.375 s, the next to 0.5 s, where
    // it fires.
    EventTimerManager::EventTimerPause(kIS, false);
    run_frames(1);
    EXPECT_TRUE(fired.empty());
    run_frames(1);
    EXPECT_EQ(fired, std::vector<std::string>{"is"});
    EXPECT_EQ(Errors(EventTimerManager::NO_TIMER), 0);
}

TEST_F(EventTimerTest, ASecondCountdownOfAKeyIsAnErrorToTheCallerAndTheFirstStillFires)
{
    EventTimerManager::AddEventTimer(kIS, 0.5f, [this] { fired.push_back("first"); });
    run_frames(2);
    // Had the 0.125 s countdown replaced the first, a callback would run on the very next frame.
    EXPECT_THROW(EventTimerManager::AddEventTimer(kIS, 0.125f, [this] { fired.push_back("second"); }),
                 DuplicateEventType);
    EXPECT_EQ(Errors("중복 이벤트 타입 사용하게 될 경우 리팩토링 필요"), 1);
    EXPECT_FLOAT_EQ(EventTimerManager::GetCurrentEventTime(kIS), 0.25f) << "the first keeps its time";
    run_frames(1);
    EXPECT_TRUE(fired.empty()) << "the second's shorter time is not taken";
    run_frames(1);
    EXPECT_EQ(fired, std::vector<std::string>{"first"});
    run_frames(10);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(EventTimerTest, WithoutATimerObjectTheQueriesLogAnErrorAndDoNothing)
{
    EXPECT_FLOAT_EQ(EventTimerManager::GetCurrentEventTime(kIS), 0.0f);
    EventTimerManager::CancelTimeEvent(kIS);
    EventTimerManager::EventTimerPause(kIS, true);
    // One line for each of the three calls above. With the text spelled out, a changed message
    // fails here.
    EXPECT_EQ(Errors("생성된 이벤트 타이머가 없습니다"), 3);
    EXPECT_FALSE(EventTimerManager::Current());
}

TEST_F(EventTimerTest, ASceneChangeDropsEveryCountdownAndTheNextAddMakesANewObject)
{
    EventTimerManager::AddEventTimer(kIS, 0.5f, [this] { fired.push_back("dropped"); });
    const engine::Handle<EventTimer> first = EventTimerManager::Current();
    rt().load_scene(1);
    run_frames(10);
    EXPECT_EQ(rt().active_scene_name(), "Second");
    EXPECT_TRUE(fired.empty()) << "dropped without a call";
    EXPECT_FALSE(first);
    // This query finds no timer object and logs the one error counted below.
    EXPECT_FLOAT_EQ(EventTimerManager::GetCurrentEventTime(kIS), 0.0f);
    EXPECT_EQ(Errors(EventTimerManager::NO_TIMER), 1);

    EventTimerManager::AddEventTimer(kIS, 0.25f, [this] { fired.push_back("new"); });
    ASSERT_TRUE(EventTimerManager::Current());
    EXPECT_NE(EventTimerManager::Current(), first);
    run_frames(2);
    EXPECT_EQ(fired, std::vector<std::string>{"new"});
}

}  // namespace
