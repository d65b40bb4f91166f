#pragma once
// The base of every service stand-in: a call log, a script per call, and the
// delivery of scripted answers after their delay on their thread.
//
// A stand-in must outlive the runtime it answers in: answers that are still
// on their way hold the stand-in, and the runtime drops them (and joins its
// worker threads) when it ends.

#include "services/CallLog.h"
#include "services/Outcome.h"
#include "services/Script.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace services {

class FakeService {
public:
    using Answer = std::function<void(const Outcome&)>;

    explicit FakeService(std::string name);
    virtual ~FakeService() = default;
    FakeService(const FakeService&) = delete;
    FakeService& operator=(const FakeService&) = delete;

    [[nodiscard]] const std::string& service_name() const { return name_; }
    [[nodiscard]] CallLog& call_log() { return log_; }
    [[nodiscard]] const CallLog& call_log() const { return log_; }
    /// The script of one call, made with the service's default on first use.
    Script& script(const std::string& call);
    /// Shorthand: queue one outcome for `call`.
    FakeService& then(const std::string& call, Outcome o);
    /// The outcome a call gets once its queue is empty; initially a success
    /// through the dispatcher in the next frame.
    void set_default_outcome(Outcome o);
    /// Clears the call log and every script.
    virtual void reset();

    /// Delivers `o` to `fn` after its delay, on its thread, `o.times()` times.
    static void deliver(const Outcome& o, std::string thread_name, Answer fn);

protected:
    void record(std::string call, CallArgs args = {}) { log_.record(std::move(call), args.take()); }
    /// Takes the call's next outcome and delivers it to `fn`.
    void answer(const std::string& call, Answer fn);

    std::mutex state_mutex_;  ///< guards stand-in state that worker answers touch

private:
    std::string name_;
    CallLog log_;
    std::mutex scripts_mutex_;
    std::map<std::string, Script> scripts_;
    Outcome default_ = Outcome::succeed();
};

/// Wraps a callback so that, whichever thread calls it, it runs on the main
/// thread in the next dispatch: the adapter every SDK callback goes through
/// before it touches game state. Copies its arguments.
/// `main_thread<Args...>(fn)`.
template <class... A, class F>
[[nodiscard]] std::function<void(A...)> main_thread(F fn);

}  // namespace services

#include "engine/Runtime.h"
#include "engine/system/Dispatcher.h"

#include <tuple>
#include <type_traits>

namespace services {

template <class... A, class F>
std::function<void(A...)> main_thread(F fn) {
    engine::Dispatcher* d = &engine::dispatcher();
    return [d, fn = std::move(fn)](A... args) {
        d->post([fn, tuple = std::make_tuple(std::decay_t<A>(args)...)]() mutable { std::apply(fn, tuple); });
    };
}

}  // namespace services
