/*
 * Keeps an ordered log of calls plus a tally per name, both in one state object fetched for the
 * current runtime. Record feeds both; the queries read the log, except Count, which reads the
 * tally and so stays exact once the log is full.
 */
#include "framework/util/CallJournal.h"

#include <map>

#include "engine/Engine.h"
#include "engine/PerRuntime.h"

namespace Kavendro::Util {

namespace {

struct State {
    std::vector<CallJournal::Entry> entries;
    // The transparent comparator lets a string_view be looked up without building a std::string.
    std::map<std::string, int, std::less<>> counts;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void CallJournal::Record(std::string_view call, std::string_view args)
{
    State& s = state();
    auto it = s.counts.find(call);
    if (it == s.counts.end()) {
        it = s.counts.emplace(std::string(call), 0).first;
    }
    // Counted before the size check, so calls past the cap still raise the tally.
    ++it->second;
    if (s.entries.size() < MAX_ENTRIES) {
        s.entries.push_back({std::string(call), std::string(args), engine::time::frame_count()});
    }
}

// Refers to the live log: a later Record can reallocate it and Clear empties it, so references to
// elements must not be kept across those calls.
const std::vector<CallJournal::Entry>& CallJournal::Entries() { return state().entries; }

std::vector<std::string> CallJournal::Calls()
{
    std::vector<std::string> out;
    for (const Entry& e : state().entries) {
        out.push_back(e.call);
    }
    return out;
}

int CallJournal::Count(std::string_view call)
{
    const State& s = state();
    const auto it = s.counts.find(call);
    return it == s.counts.end() ? 0 : it->second;
}

std::string CallJournal::LastArgs(std::string_view call)
{
    const auto& entries = state().entries;
    // Searches from the back, so the newest kept call of that name wins.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->call == call) {
            return it->args;
        }
    }
    return {};
}

int CallJournal::IndexOf(std::string_view call)
{
    const auto& entries = state().entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].call == call) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CallJournal::Clear()
{
    // Log and tally are emptied together, so they restart in step.
    State& s = state();
    s.entries.clear();
    s.counts.clear();
}

}  // namespace Kavendro::Util
