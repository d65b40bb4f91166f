/*
 * Keeps published figures in one process-wide list, at most one per name and in order of first
 * publication, and prints them against their goals without clearing the list.
 */
#include "Figures.h"

#include <algorithm>
#include <cstdio>

namespace bench {

namespace {

std::vector<Figure>& figures()
{
    static std::vector<Figure> all;
    return all;
}

}  // namespace

void publish(Figure figure)
{
    auto& all = figures();
    const auto it = std::find_if(all.begin(), all.end(), [&](const Figure& f) { return f.name == figure.name; });
    if (it != all.end()) {
        *it = std::move(figure);
    } else {
        all.push_back(std::move(figure));
    }
}

void print_figures()
{
    for (const Figure& f : figures()) {
        if (!f.has_goal) {
            std::printf("figure %-34s %12.2f %s\n", f.name.c_str(), f.value, f.unit.c_str());
            continue;
        }
        // Equality meets the goal in both directions, while a NaN value fails either comparison
        // and prints MISSED.
        const bool met = f.at_least ? f.value >= f.goal : f.value <= f.goal;
        std::printf("figure %-34s %12.2f %-8s (goal %s %.2f: %s)\n", f.name.c_str(), f.value, f.unit.c_str(),
                    f.at_least ? ">=" : "<=", f.goal, met ? "met" : "MISSED");
    }
}

}  // namespace bench
