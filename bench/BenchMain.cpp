// Runs every benchmark, then prints each measured cost against its floors
// (benchmarks named "<name>/engine" pair with every "<name>/...floor" of the
// same name) beside the goal set for that ratio. Benchmarks with repetitions
// are compared by their medians, and repetitions are interleaved by default,
// so that a change in the machine's load falls on both sides of a ratio.

#include <benchmark/benchmark.h>

#include "Figures.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// A ratio's goal: engine/floor at most `limit`. With `relative_to`, the
/// limit is stated against that other floor and carried over to this one,
/// so the same target reads against both.
struct Goal {
    std::string_view name;
    std::string_view floor;
    double limit;
    std::string_view relative_to;
};

constexpr Goal kGoals[] = {
    {"frame_10k_routines", "floor", 1.5, ""},
    {"frame_10k_routines", "virtual_call_floor", 1.5, "floor"},
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                medians_[r.run_name.function_name] = r.GetAdjustedRealTime();
            } else if (r.run_type == Run::RT_Iteration && r.iterations > 0) {
                times_[r.run_name.function_name].push_back(r.GetAdjustedRealTime());
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void print_ratios() const {
        const std::map<std::string, double> t = per_name();
        for (const auto& [name, engine] : t) {
            const auto slash = name.rfind("/engine");
            if (slash == std::string::npos || slash + 7 != name.size()) continue;
            const std::string base = name.substr(0, slash);
            for (const auto& [other, floor] : t) {
                if (other.rfind(base + "/", 0) != 0 || other.find("floor", base.size()) == std::string::npos) continue;
                if (floor <= 0) continue;
                const std::string floor_name = other.substr(base.size() + 1);
                const double ratio = engine / floor;
                std::printf("ratio %-24s engine/%-20s = %5.2f  %s\n", base.c_str(), floor_name.c_str(), ratio,
                            goal_text(t, base, floor_name, ratio).c_str());
            }
        }
    }

private:
    [[nodiscard]] std::map<std::string, double> per_name() const {
        std::map<std::string, double> out = medians_;
        for (auto [name, v] : times_) {
            if (out.count(name) != 0 || v.empty()) continue;
            std::sort(v.begin(), v.end());
            out[name] = v[v.size() / 2];
        }
        return out;
    }

    [[nodiscard]] static std::string goal_text(const std::map<std::string, double>& t, const std::string& base,
                                               const std::string& floor_name, double ratio) {
        for (const Goal& g : kGoals) {
            if (g.name != base || g.floor != floor_name) continue;
            double limit = g.limit;
            std::string how;
            if (!g.relative_to.empty()) {
                const auto rel = t.find(base + "/" + std::string(g.relative_to));
                const auto self = t.find(base + "/" + floor_name);
                if (rel == t.end() || self == t.end() || self->second <= 0) return "(goal needs the " + std::string(g.relative_to) + " run)";
                limit = g.limit * rel->second / self->second;
                how = ", that is " + format(g.limit) + " x " + std::string(g.relative_to);
            }
            return std::string("(goal <= ") + format(limit) + how + (ratio <= limit ? ": met)" : ": MISSED)");
        }
        return "(no goal set)";
    }

    [[nodiscard]] static std::string format(double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", v);
        return buf;
    }

    std::map<std::string, double> medians_;
    std::map<std::string, std::vector<double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    const bool chosen = std::any_of(args.begin(), args.end(), [](const char* a) {
        return std::strncmp(a, "--benchmark_enable_random_interleaving", 38) == 0;
    });
    if (!chosen) args.push_back(interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratios();
    bench::print_figures();
    benchmark::Shutdown();
    return 0;
}
