/*
 * Checks the life of a job in the update table: its first step runs inside AddJob, later ones run
 * once per frame, and it leaves by finishing, failing or being removed. A counting job makes this
 * visible, since its count shows how many steps ran and its hook lets a test act in the middle of
 * a pass. Counts therefore start at 1 after adding, before any frame. The job table outlives the
 * runner object that drives it, and the last tests cover that and the sizing of the key buffer.
 */
#include "framework/tween/UpdateService.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "support/RuntimeFixture.h"

namespace Kavendro::Util {
namespace {

// Counts its steps; answers "continue" until `steps` steps have run.
class CountingJob : public UpdateJob {
public:
    // Steps are counted from 1, so the default throw_at of 0 never throws.
    explicit CountingJob(int steps_, int throw_at_ = 0) : steps(steps_), throw_at(throw_at_) {}
    bool MoveNext() override
    {
        ++count;
        // The hook runs after the count goes up, so it sees the number of the current step, and
        // before the throw, so it also runs in a step that fails.
        if (on_step) {
            on_step(count);
        }
        if (count == throw_at) {
            throw std::runtime_error("job failed");
        }
        // The step that reaches the limit still runs and then answers false; with steps = 1 that
        // is the first one.
        return count < steps;
    }
    int steps;
    int throw_at;
    int count = 0;
    std::function<void(int)> on_step;
};

class UpdateServiceTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }
};

TEST_F(UpdateServiceTest, FirstStepRunsInsideAddJobAndAOneStepJobNeverReachesTheTable)
{
    auto job = std::make_shared<CountingJob>(1);
    std::vector<std::int32_t> done;
    const std::int32_t id = UpdateService::AddJob(job, [&](std::int32_t key) { done.push_back(key); });
    EXPECT_EQ(job->count, 1);
    EXPECT_EQ(done, std::vector<std::int32_t>{id}) << "the callback runs before AddJob returns";
    EXPECT_FALSE(UpdateService::ContainsJob(id));
    EXPECT_EQ(UpdateService::JobCount(), 0u);
    // The runner is there although the job finished at once and was never stored.
    ASSERT_TRUE(UpdateService::Instance());
    EXPECT_EQ(UpdateService::Instance()->name(), "UpdateService");
}

TEST_F(UpdateServiceTest, JobStepsOncePerFrameUntilItFinishesThenCallsBack)
{
    // Of the three steps one is used up by AddJob, which leaves two frames. The fourth call to
    // step at the end shows that a finished job is not run again.
    auto job = std::make_shared<CountingJob>(3);
    int calls = 0;
    const std::int32_t id = UpdateService::AddJob(job, [&](std::int32_t) { ++calls; });
    EXPECT_TRUE(UpdateService::ContainsJob(id));
    step();
    EXPECT_EQ(job->count, 2);
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(job->count, 3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(UpdateService::ContainsJob(id));
    step();
    EXPECT_EQ(job->count, 3);
}

TEST_F(UpdateServiceTest, TheSameJobAddedTwiceKeepsOneEntryAndDropsTheFirstCallback)
{
    auto job = std::make_shared<CountingJob>(4);
    int first = 0;
    int second = 0;
    const std::int32_t a = UpdateService::AddJob(job, [&](std::int32_t) { ++first; });
    // Adding the job again steps it again, so two of its four steps are gone before the first
    // frame. The id stays the same and the newer callback replaces the older.
    const std::int32_t b = UpdateService::AddJob(job, [&](std::int32_t) { ++second; });
    EXPECT_EQ(a, b);
    EXPECT_EQ(job->count, 2);
    EXPECT_EQ(UpdateService::JobCount(), 1u);
    // Two frames finish the job; the third would expose an extra step or a second callback.
    run_frames(3);
    EXPECT_EQ(job->count, 4);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(UpdateServiceTest, IdsComeFromASerialCounterSoAStaleIdNeverStopsANewJob)
{
    auto old_job = std::make_shared<CountingJob>(2);
    const std::int32_t stale = UpdateService::AddJob(old_job);
    step();
    ASSERT_FALSE(UpdateService::ContainsJob(stale));
    old_job.reset();  // its memory may now hold the next job

    std::vector<std::int32_t> ids;
    // Many new jobs give the freed memory a good chance of being used again. Ids derived from the
    // job's address could then repeat the stale one.
    for (int i = 0; i < 50; ++i) {
        ids.push_back(UpdateService::AddJob(std::make_shared<CountingJob>(100)));
    }
    for (std::int32_t id : ids) {
        EXPECT_NE(id, stale);
    }
    // The stale id must find nothing, and all fifty new jobs must stay in place.
    EXPECT_FALSE(UpdateService::RemoveJob(stale));
    EXPECT_EQ(UpdateService::JobCount(), 50u);
}

TEST_F(UpdateServiceTest, SnapshotBufferGrowsInPowersOfTwoAndNeverShrinks)
{
    std::vector<std::int32_t> ids;
    const auto add = [&](int count) {
        for (int i = 0; i < count; ++i) {
            ids.push_back(UpdateService::AddJob(std::make_shared<CountingJob>(1000)));
        }
        // A pass has to run before the buffer length is read, so that it reflects the jobs just
        // added.
        step();
    };
    add(4);
    EXPECT_EQ(UpdateService::KeysLength(), 4u);
    // The totals are 4, 5 and 9 jobs, which need 4, 8 and 16 slots.
    add(1);
    EXPECT_EQ(UpdateService::KeysLength(), 8u);
    add(4);
    EXPECT_EQ(UpdateService::KeysLength(), 16u);
    // Starting at 1 leaves a single job. The buffer keeps its 16 slots all the same.
    for (std::size_t i = 1; i < ids.size(); ++i) {
        EXPECT_TRUE(UpdateService::RemoveJob(ids[i]));
    }
    step();
    EXPECT_EQ(UpdateService::JobCount(), 1u);
    EXPECT_EQ(UpdateService::KeysLength(), 16u);
}

TEST_F(UpdateServiceTest, AFailingStepIsLoggedAndDroppedWhileTheRestOfThePassGoesOn)
{
    // The third step throws. The first one ran in AddJob, so the failure comes in the second
    // frame.
    auto failing = std::make_shared<CountingJob>(10, 3);
    auto behind = std::make_shared<CountingJob>(10);
    int callbacks = 0;
    const std::int32_t id = UpdateService::AddJob(failing, [&](std::int32_t) { ++callbacks; });
    UpdateService::AddJob(behind);
    // Cleared after both jobs are added, so the count below covers just the frames that follow.
    rt().log().clear_capture();
    step();
    step();  // the failing job's third step
    EXPECT_EQ(rt().log().count(engine::LogType::Exception), 1u);
    EXPECT_FALSE(UpdateService::ContainsJob(id));
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(behind->count, 3) << "the job behind it still stepped in that frame";
    step();
    EXPECT_EQ(failing->count, 3);
}

TEST_F(UpdateServiceTest, AnExceptionInTheFirstStepReachesTheCallerAndNothingIsStored)
{
    // The failure comes inside AddJob, before the job is stored, so it goes to the caller instead
    // of the log.
    auto failing = std::make_shared<CountingJob>(10, 1);
    int callbacks = 0;
    EXPECT_THROW(UpdateService::AddJob(failing, [&](std::int32_t) { ++callbacks; }), std::runtime_error);
    EXPECT_EQ(UpdateService::JobCount(), 0u);
    EXPECT_EQ(callbacks, 0);
    EXPECT_THROW(UpdateService::AddJob(nullptr), std::invalid_argument);
}

TEST_F(UpdateServiceTest, AStepRemovingALaterJobSkipsItInThatPass)
{
    auto first = std::make_shared<CountingJob>(10);
    auto later = std::make_shared<CountingJob>(10);
    // Jobs step in the order they were added here, so this one can remove the other before its
    // turn comes.
    UpdateService::AddJob(first);
    int later_calls = 0;
    const std::int32_t later_id = UpdateService::AddJob(later, [&](std::int32_t) { ++later_calls; });
    bool first_removal = false;
    bool second_removal = true;
    // The hook is set after AddJob has run the first step, so count 2 is reached in the next
    // frame. The repeated removal must report false.
    first->on_step = [&](int count) {
        if (count == 2) {
            first_removal = UpdateService::RemoveJob(later_id);
            second_removal = UpdateService::RemoveJob(later_id);
        }
    };
    step();
    EXPECT_TRUE(first_removal);
    EXPECT_FALSE(second_removal);
    // The single step is the one from AddJob. Removal also drops the callback.
    EXPECT_EQ(later->count, 1);
    EXPECT_EQ(later_calls, 0);
}

TEST_F(UpdateServiceTest, ADoneCallbackMayAddAJobThatStepsFromTheNextFrame)
{
    auto spawned = std::make_shared<CountingJob>(10);
    // The outer job finishes in the first frame, and its callback adds the new job while the pass
    // is still under way.
    UpdateService::AddJob(std::make_shared<CountingJob>(2), [&](std::int32_t) { UpdateService::AddJob(spawned); });
    step();
    EXPECT_EQ(spawned->count, 1) << "its first step ran inside the callback, and no other this frame";
    step();
    EXPECT_EQ(spawned->count, 2);
}

TEST_F(UpdateServiceTest, DestroyingTheRunnerPausesJobsUntilTheNextAddJobMakesANewOne)
{
    auto job = std::make_shared<CountingJob>(100);
    UpdateService::AddJob(job);
    const engine::Handle<engine::GameObject> first_host = UpdateService::Instance()->game_object_handle();
    engine::destroy(first_host);
    step();
    ASSERT_FALSE(first_host);
    EXPECT_FALSE(UpdateService::Instance());
    // Read after the frame with the destruction, so a step taken in that frame does not disturb
    // the comparison.
    const int paused_at = job->count;
    run_frames(3);
    EXPECT_EQ(job->count, paused_at);

    // Adding an unrelated job brings the runner back. The paused job was kept in the table and
    // goes on with one step per frame, without being added again.
    UpdateService::AddJob(std::make_shared<CountingJob>(100));
    ASSERT_TRUE(UpdateService::Instance());
    EXPECT_EQ(UpdateService::Instance()->name(), "UpdateService");
    step();
    EXPECT_EQ(job->count, paused_at + 1);
}

TEST(UpdateServiceCapacityTest, OptimalCapacityRule)
{
    // The capacity is the smallest power of two that holds the count, but at least 4: 5 gives 8
    // and 1000 gives 1024. Past 2^30 the next power would not fit in 32 signed bits, so ArrayLimit
    // is returned. The count is 64 bits wide, which lets the table ask for 2^40.
    struct Case {
        std::int64_t count;
        std::int32_t expected;
    };
    const Case cases[] = {
        {0, 4},          {3, 4},          {4, 4},          {5, 8},
        {8, 8},          {9, 16},         {1000, 1024},    {std::int64_t{1} << 30, 1 << 30},
        {(std::int64_t{1} << 30) + 1, UpdateService::ArrayLimit}, {UpdateService::ArrayLimit, UpdateService::ArrayLimit},
        {std::int64_t{1} << 40, UpdateService::ArrayLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(UpdateService::GetOptimalCapacity(c.count), c.expected);
    }
}

}  // namespace
}  // namespace Kavendro::Util
