#pragma once
// A weighted random index: the draw is uniform in [0, 1] times the sum of the
// weights, and the entries are walked in order; a draw that lands on the sum
// exactly, or weights that are all 0, give the last index.

#include <span>
#include <vector>

namespace Zuzeze::Util {

class RandomResult {
public:
    /// An empty list has no index to give: an error line and -1.
    [[nodiscard]] static int GetRandomValue_Array(std::span<const int> probs);
    [[nodiscard]] static int GetRandomValue_List(const std::vector<int>& probs);

    RandomResult() = delete;
};

}  // namespace Zuzeze::Util
