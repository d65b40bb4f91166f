#pragma once
// Figures a benchmark measures once and prints after the runs, each beside
// its goal: "<name>: <value> <unit>  (goal <op> <limit>: met|MISSED)".

#include <string>
#include <vector>

namespace bench {

struct Figure {
    std::string name;
    double value = 0.0;
    std::string unit;
    /// true: the value must be at least `goal`; false: at most.
    bool at_least = false;
    double goal = 0.0;
    /// false: printed without a goal (a reading that explains the others).
    bool has_goal = true;
};

/// Replaces an earlier figure of the same name, so repeated runs keep the last.
void publish(Figure figure);

void print_figures();

}  // namespace bench
