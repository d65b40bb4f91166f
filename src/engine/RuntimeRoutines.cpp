// The routine scheduler of the runtime: starting, suspending, resuming and
// ending chains, and the routine phase.
//
// Each chain has a slot in the start order, which its frames point at. The
// routine phase walks the awake slots in start order and resumes those whose
// clock reached their due time; a resume that only suspends again touches the
// slot and the frame and nothing else. Long clock waits are parked off the
// walk and woken by their clock, so the phase costs nothing for them.

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>

#include "engine/Lifecycle.h"
#include "engine/RoutineChain.h"
#include "engine/Runtime.h"
#include "engine/system/Log.h"

namespace engine {

namespace {
using detail::kFrameClock;
using detail::kNeverClock;
using detail::kPredicateClock;
using detail::kRealClock;
using detail::kScaledClock;
using detail::kUnscaledClock;

/// A clock wait this far from due leaves the walk until its clock gets there:
/// beyond it, the two queue operations cost less than the frames it skips.
constexpr double kParkBeyondSeconds = 1.0;

/// The queue of a parked wait's clock: scaled, unscaled or real time.
[[nodiscard]] constexpr std::size_t park_queue(std::uint8_t clock) noexcept {
    return clock == kRealClock ? 2 : static_cast<std::size_t>(clock - kScaledClock);
}

[[nodiscard]] double next_frame_of(const Clock& clock) noexcept { return static_cast<double>(clock.frame_count) + 1.0; }
}  // namespace

RoutineHandle Runtime::start_routine(Behaviour& host, Routine r) {
    require_main_thread("start");
    if (resolve(host.instance_id()) != &host || host.dying_ || !r.valid()) return {};
    if (host.owner_ == nullptr || !host.owner_->active_in_hierarchy_) {
        log_->error("Coroutine couldn't be started because the game object '" +
                    (host.owner_ ? host.owner_->name_ : std::string()) + "' is inactive!");
        return {};
    }
    auto chain = std::make_unique<detail::RoutineChain>();
    detail::RoutineChain* c = chain.get();
    c->id = next_chain_id_++;
    c->host = host.instance_id();
    Routine::Handle root = r.release();
    root.promise().chain = c;
    c->stack.push_back(root);
    const std::size_t index = slot_count_;
    if (index % kSlotBlock == 0) {
        slot_blocks_.push_back(std::make_unique<RoutineSlot[]>(kSlotBlock));
        awake_.push_back(0);
    }
    ++slot_count_;
    c->order_index = index;
    slot_at(index) = {0.0, root, c, clock_.frame_count, WaitKind::None, kNeverClock, false, false};
    relink_slot(index);
    awake_[index / kSlotBlock] |= std::uint64_t{1} << (index % kSlotBlock);
    host.routines_.push_back(c->id);
    chains_.emplace(c->id, std::move(chain));
    const RoutineHandle handle(c->id, serial_);
    resume_chain(c);
    return handle;
}

bool Runtime::routine_running(std::uint64_t id) const noexcept { return chains_.count(id) != 0; }

void Runtime::suspend(detail::RoutineChain* chain, std::coroutine_handle<> leaf, detail::WaitRecord&& w) {
    RoutineSlot& slot = slot_at(chain->order_index);
    slot.leaf = leaf;
    if (detail::set_clock_wait(slot, clock_, w.kind, w.seconds)) return;
    slot.kind = w.kind;
    slot.frame = clock_.frame_count;
    slot.clock = kNeverClock;
    slot.due = 0.0;
    switch (w.kind) {
        case WaitKind::Predicate:
            slot.clock = kPredicateClock;
            chain->until = std::move(w.until);
            break;
        case WaitKind::EndOfFrame:
            chain->due_frame = (in_frame_ && phase_ < 10) ? clock_.frame_count : clock_.frame_count + 1;
            eof_waiters_.push_back(chain->id);
            break;
        case WaitKind::FixedStep:
            chain->fixed_mark = fixed_step_count_;
            fixed_waiters_.push_back(chain->id);
            break;
        case WaitKind::Handle: {
            chain->awaited = w.awaited;
            auto it = chains_.find(w.awaited);
            if (it != chains_.end()) {
                it->second->waiters.push_back(chain->id);
            } else {  // ended meanwhile: resume next frame
                slot.kind = WaitKind::NextFrame;
                slot.clock = kFrameClock;
                slot.due = next_frame_of(clock_);
            }
            break;
        }
        default: break;
    }
}

void Runtime::relink_slot(std::size_t index) {
    RoutineSlot& slot = slot_at(index);
    if (slot.chain == nullptr) return;
    for (Routine::Handle f : slot.chain->stack) f.promise().slot = &slot;
}

// Inlined into the routine phase, the hot path of every resume: a step that
// only suspends on a wait costs a few writes to the slot and one comparison.
__attribute__((always_inline)) inline void Runtime::resume_slot(RoutineSlot* slot) {
    slot->kind = WaitKind::None;
    slot->clock = kNeverClock;
    slot->running = true;
    slot->ending = false;
    slot->leaf.resume();
    slot->running = false;
    if (slot->ending) after_resume(slot->chain);
}

// Outside the routine phase's own pass, a next-frame wait begun now must not
// come due before the next frame, even in this frame's routine phase.
void Runtime::resume_chain(detail::RoutineChain* chain) {
    RoutineSlot* slot = &slot_at(chain->order_index);
    resume_slot(slot);
    if (slot->clock == kFrameClock) slot->due = next_frame_of(clock_);
}

void Runtime::after_resume(detail::RoutineChain* chain) {
    if (chain->error) {
        std::string where = lifecycle::kRoutine.data();
        if (auto* host = dynamic_cast<Behaviour*>(resolve(chain->host))) where = host->type_name() + ".Routine";
        log_->log_exception(chain->error, where);
        end_chain(chain);
    } else if (chain->finished || slot_at(chain->order_index).ending) {
        end_chain(chain);
    }
}

void Runtime::chain_faulted(detail::RoutineChain* chain, std::exception_ptr e) {
    if (!chain->error) chain->error = std::move(e);
}

void Runtime::end_chain(detail::RoutineChain* chain) {
    auto it = chains_.find(chain->id);
    if (it == chains_.end()) return;
    std::unique_ptr<detail::RoutineChain> owned = std::move(it->second);
    chains_.erase(it);
    const std::size_t index = chain->order_index;
    if (index < slot_count_ && slot_at(index).chain == chain) {
        std::uint64_t& word = awake_[index / kSlotBlock];
        const std::uint64_t bit = std::uint64_t{1} << (index % kSlotBlock);
        if ((word & bit) == 0) ++parked_ended_;  // its queued wait is now stale
        word &= ~bit;
        slot_at(index) = RoutineSlot{};
        ++slot_holes_;
    }
    if (auto* host = dynamic_cast<Behaviour*>(resolve(chain->host))) {
        auto& ids = host->routines_;
        ids.erase(std::remove(ids.begin(), ids.end(), chain->id), ids.end());
    }
    // Free the frames innermost first, so destructors of locals run now.
    for (auto f = chain->stack.rbegin(); f != chain->stack.rend(); ++f) f->destroy();
    chain->stack.clear();
    // Routines awaiting this one resume in the same phase.
    for (std::uint64_t wid : owned->waiters) {
        auto w = chains_.find(wid);
        if (w == chains_.end()) continue;
        detail::RoutineChain* wc = w->second.get();
        const RoutineSlot& ws = slot_at(wc->order_index);
        if (ws.kind == WaitKind::Handle && wc->awaited == chain->id && !ws.running) resume_chain(wc);
    }
}

void Runtime::stop_routine(std::uint64_t id) {
    auto it = chains_.find(id);
    if (it == chains_.end()) return;
    detail::RoutineChain* c = it->second.get();
    RoutineSlot& slot = slot_at(c->order_index);
    if (slot.running) {
        slot.ending = true;  // discarded at its next suspension
        return;
    }
    end_chain(c);
}

void Runtime::stop_routines_of(Behaviour& host) {
    const std::vector<std::uint64_t> ids = host.routines_;
    for (std::uint64_t id : ids) stop_routine(id);
}

void Runtime::park(std::size_t index) {
    const RoutineSlot& slot = slot_at(index);
    awake_[index / kSlotBlock] &= ~(std::uint64_t{1} << (index % kSlotBlock));
    auto& heap = parked_[park_queue(slot.clock)];
    heap.push_back({slot.due, slot.chain->id});
    std::push_heap(heap.begin(), heap.end(), std::greater<>{});
}

void Runtime::wake_parked(const double* now) {  // scaled, unscaled, real
    std::size_t queued = 0;
    for (int c = 0; c < 3; ++c) {
        auto& heap = parked_[c];
        while (!heap.empty() && !(now[c] < heap.front().due)) {
            const std::uint64_t id = heap.front().chain;
            std::pop_heap(heap.begin(), heap.end(), std::greater<>{});
            heap.pop_back();
            auto it = chains_.find(id);
            if (it == chains_.end()) {
                if (parked_ended_ > 0) --parked_ended_;
                continue;
            }
            const std::size_t index = it->second->order_index;
            awake_[index / kSlotBlock] |= std::uint64_t{1} << (index % kSlotBlock);
        }
        queued += heap.size();
    }
    // Drop the waits of ended chains once they are most of the queues.
    if (parked_ended_ < 64 || parked_ended_ * 2 < queued) return;
    for (auto& heap : parked_) {
        std::erase_if(heap, [this](const ParkedWait& p) { return chains_.count(p.chain) == 0; });
        std::make_heap(heap.begin(), heap.end(), std::greater<>{});
    }
    parked_ended_ = 0;
}

void Runtime::run_routines() {
    const std::size_t n = slot_count_;
    const int frame = clock_.frame_count;
    const double real_now = clock_.realtime_since_startup();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Real time and predicates read "never" here and take their own tests.
    const double now[detail::kSlotClocks] = {-kInf, clock_.time, clock_.unscaled_time, static_cast<double>(frame), -kInf, -kInf};
    const double wake_now[3] = {clock_.time, clock_.unscaled_time, real_now};
    wake_parked(wake_now);
    for (std::size_t base = 0; base < n; base += kSlotBlock) {
        RoutineSlot* const block = slot_blocks_[base / kSlotBlock].get();
        // Routines started in this pass (at n and beyond) wait for the next.
        std::uint64_t bits = awake_[base / kSlotBlock];
        if (n - base < kSlotBlock) bits &= (std::uint64_t{1} << (n - base)) - 1;
        while (bits != 0) {
            const unsigned at = static_cast<unsigned>(std::countr_zero(bits));
            bits &= bits - 1;
            RoutineSlot* const slot = block + at;
            const std::uint8_t c = slot->clock;
            if (now[c] < slot->due) {
                if (c >= kRealClock) {
                    if (due_off_the_fast_path(base + at, frame, real_now)) resume_slot(slot);
                } else if (c != kNeverClock && c != kFrameClock && slot->due - now[c] > kParkBeyondSeconds) {
                    park(base + at);
                }
                continue;
            }
            resume_slot(slot);
        }
    }
}

bool Runtime::due_off_the_fast_path(std::size_t index, int frame, double real_now) {
    RoutineSlot& slot = slot_at(index);
    if (slot.frame >= frame) return false;
    if (slot.clock == kRealClock) {
        if (real_now >= slot.due) return true;
        if (slot.due - real_now > kParkBeyondSeconds) park(index);
        return false;
    }
    // The chain counts as running while its predicate is polled, so a stop
    // from inside the predicate waits for the poll to return.
    detail::RoutineChain* c = slot.chain;
    bool due = false;
    slot.running = true;
    try {
        due = c->until();
    } catch (...) {
        chain_faulted(c, std::current_exception());
    }
    slot.running = false;
    if (c->error || slot.ending) {
        after_resume(c);
        return false;
    }
    return due;
}

void Runtime::run_end_of_frame() {
    std::vector<std::uint64_t> waiting;
    waiting.swap(eof_waiters_);
    const int frame = clock_.frame_count;
    for (std::uint64_t id : waiting) {
        // A chain ended by an earlier resume in this pass is gone from chains_.
        auto it = chains_.find(id);
        if (it == chains_.end()) continue;
        detail::RoutineChain* c = it->second.get();
        if (c->due_frame <= frame) resume_chain(c);
        else eof_waiters_.push_back(id);
    }
}

void Runtime::compact_routines() {
    // Ended routines leave holes in the start order; the routine phase skips
    // them cheaply, so close them only once they are a quarter of it, which
    // keeps the relinking of the frames to a constant per ended routine.
    if (slot_holes_ == 0 || slot_holes_ * 4 < slot_count_) return;
    slot_holes_ = 0;
    std::vector<std::uint64_t> awake((slot_count_ + kSlotBlock - 1) / kSlotBlock, 0);
    std::size_t w = 0;
    for (std::size_t r = 0; r < slot_count_; ++r) {
        detail::RoutineChain* chain = slot_at(r).chain;
        if (chain == nullptr) continue;
        if ((awake_[r / kSlotBlock] >> (r % kSlotBlock)) & 1U) awake[w / kSlotBlock] |= std::uint64_t{1} << (w % kSlotBlock);
        if (r != w) {
            chain->order_index = w;
            slot_at(w) = slot_at(r);
            slot_at(r) = RoutineSlot{};
            relink_slot(w);
        }
        ++w;
    }
    slot_count_ = w;
    const std::size_t blocks = (w + kSlotBlock - 1) / kSlotBlock;
    slot_blocks_.resize(blocks);
    awake.resize(blocks);
    awake_.swap(awake);
}

}  // namespace engine
