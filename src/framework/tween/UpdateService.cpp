#include "framework/tween/UpdateService.h"

#include <stdexcept>
#include <utility>

#include "engine/GameObject.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/system/Log.h"

namespace Kavendro::Util {

// One set per runtime: a new runtime (a test, a restart) starts with an empty
// table instead of inheriting jobs whose targets belong to a dead world.
struct UpdateService::State {
    engine::Handle<UpdateService> instance;
    // Serial ids ascend, so the map walks in the order jobs were first added.
    std::map<std::int32_t, Entry> jobs;
    std::vector<std::int32_t> keys = std::vector<std::int32_t>(4);
    std::int32_t next_id = 0;
};

UpdateService::State& UpdateService::state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

std::int32_t UpdateService::GetOptimalCapacity(std::int64_t count)
{
    if (count < 4) {
        return 4;
    }
    if (count >= ArrayLimit) {
        return ArrayLimit;
    }
    std::int64_t capacity = 4;
    while (capacity < count) {
        capacity *= 2;
    }
    return capacity > ArrayLimit ? ArrayLimit : static_cast<std::int32_t>(capacity);
}

void UpdateService::EnsureRunner()
{
    State& s = state();
    if (s.instance) {
        return;
    }
    engine::Handle<engine::GameObject> host = engine::create_object("UpdateService");
    engine::keep_across_loads(host);
    engine::Handle<UpdateService> runner = host->add<UpdateService>();
    if (!s.instance) {
        s.instance = runner;
    }
}

std::int32_t UpdateService::AddJob(std::shared_ptr<UpdateJob> job, DoneCallback doneCallback)
{
    if (!job) {
        throw std::invalid_argument("UpdateService : job is null");
    }
    EnsureRunner();
    State& s = state();
    if (job->job_id_ == 0) {
        job->job_id_ = ++s.next_id;
    }
    const std::int32_t id = job->job_id_;
    if (job->MoveNext()) {
        // Adding a job that is already running replaces its entry: the old
        // callback is dropped, as the runner keeps one entry per id.
        s.jobs[id] = Entry{std::move(job), std::move(doneCallback)};
    } else if (doneCallback) {
        doneCallback(id);
    }
    return id;
}

bool UpdateService::ContainsJob(std::int32_t key) { return state().jobs.count(key) != 0; }

bool UpdateService::RemoveJob(std::int32_t key) { return state().jobs.erase(key) != 0; }

std::size_t UpdateService::JobCount() { return state().jobs.size(); }

std::size_t UpdateService::KeysLength() { return state().keys.size(); }

engine::Handle<UpdateService> UpdateService::Instance() { return state().instance; }

void UpdateService::on_create()
{
    State& s = state();
    if (!s.instance) {
        engine::keep_across_loads(game_object_handle());
        s.instance = self<UpdateService>();
        return;
    }
    if (s.instance.get() != this) {
        engine::destroy(static_cast<engine::EngineObject*>(this));
    }
}

void UpdateService::on_destroy()
{
    State& s = state();
    if (s.instance.get() == this) {
        s.instance.reset();
    }
}

void UpdateService::update()
{
    if (state().instance.get() == this) {
        UpdateJobs();
    }
}

void UpdateService::UpdateJobs()
{
    State& s = state();
    const std::size_t n = s.jobs.size();
    if (n == 0) {
        return;
    }
    if (n > s.keys.size()) {
        s.keys = std::vector<std::int32_t>(static_cast<std::size_t>(GetOptimalCapacity(static_cast<std::int64_t>(n))));
    }
    std::size_t fill = 0;
    for (const auto& [id, entry] : s.jobs) {
        s.keys[fill++] = id;
    }
    for (std::size_t i = 0; i < n && i < s.keys.size(); ++i) {
        const std::int32_t id = s.keys[i];
        auto it = s.jobs.find(id);
        if (it == s.jobs.end()) {
            continue;
        }
        // Hold the job and callback locally: the step may add or remove jobs,
        // which can move or erase the table entry.
        std::shared_ptr<UpdateJob> job = it->second.job;
        bool finished = false;
        try {
            if (job->MoveNext()) {
                continue;
            }
            auto done_it = s.jobs.find(id);
            DoneCallback done;
            if (done_it != s.jobs.end() && done_it->second.job == job) {
                done = std::move(done_it->second.done);
                s.jobs.erase(done_it);
            }
            finished = true;
            if (done) {
                done(id);
            }
        } catch (const std::exception& e) {
            engine::log_sink().log_exception(e, "Kavendro.Util.UpdateService.UpdateJob");
            if (!finished) {
                s.jobs.erase(id);
            }
        } catch (...) {
            engine::log_sink().log_exception(std::current_exception(), "Kavendro.Util.UpdateService.UpdateJob");
            if (!finished) {
                s.jobs.erase(id);
            }
        }
    }
}

}  // namespace Kavendro::Util
