#pragma once
// The per-frame job runner. A job gets its first step inside AddJob, so a
// one-step job never reaches the table; later steps come once per frame from
// the runner component, which makes its own engine object and keeps it across
// scene loads. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace Kavendro::Util {

/// One resumable unit of work. The id is drawn from a serial counter the first
/// time the job is added and kept for the job's life: ids are never reused, so
/// a stale id can never stop a newer job.
class UpdateJob {
public:
    UpdateJob() = default;
    UpdateJob(const UpdateJob&) = delete;
    UpdateJob& operator=(const UpdateJob&) = delete;
    virtual ~UpdateJob() = default;

    /// One step of work; true while further steps remain.
    virtual bool MoveNext() = 0;

    [[nodiscard]] std::int32_t JobId() const noexcept { return job_id_; }

private:
    friend class UpdateService;
    std::int32_t job_id_ = 0;
};

class UpdateService final : public engine::Behaviour {
public:
    using DoneCallback = std::function<void(std::int32_t)>;

    static constexpr std::int32_t ArrayLimit = 2147483591;

    /// Throws std::invalid_argument("UpdateService : job is null") for no job.
    /// An exception from the first step reaches the caller and nothing is stored.
    static std::int32_t AddJob(std::shared_ptr<UpdateJob> job, DoneCallback doneCallback = {});
    [[nodiscard]] static bool ContainsJob(std::int32_t key);
    /// The job is not stepped again and its callback is not called.
    static bool RemoveJob(std::int32_t key);

    /// The snapshot buffer's growth rule: 4 at least, then powers of two, capped.
    [[nodiscard]] static std::int32_t GetOptimalCapacity(std::int64_t count);

    // Introspection for tests and benchmarks.
    [[nodiscard]] static std::size_t JobCount();
    [[nodiscard]] static std::size_t KeysLength();
    [[nodiscard]] static engine::Handle<UpdateService> Instance();

    void on_create() override;
    void update() override;
    void on_destroy() override;

private:
    struct Entry {
        std::shared_ptr<UpdateJob> job;
        DoneCallback done;
    };
    struct State;
    static State& state();
    static void EnsureRunner();
    static void UpdateJobs();
};

}  // namespace Kavendro::Util
