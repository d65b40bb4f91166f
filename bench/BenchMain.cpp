// Runs every benchmark, then prints each measured cost against its floor
// (benchmarks named "<name>/floor" pair with "<name>/engine").

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration || r.iterations == 0) continue;
            per_iteration_[r.benchmark_name()] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void print_ratios() const {
        for (const auto& [name, t] : per_iteration_) {
            const auto slash = name.rfind("/engine");
            if (slash == std::string::npos) continue;
            const std::string base = name.substr(0, slash);
            auto floor = per_iteration_.find(base + "/floor");
            if (floor == per_iteration_.end() || floor->second <= 0) continue;
            std::printf("ratio %-40s engine/floor = %.2f\n", base.c_str(), t / floor->second);
        }
    }

private:
    std::map<std::string, double> per_iteration_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratios();
    benchmark::Shutdown();
    return 0;
}
