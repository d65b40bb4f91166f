#pragma once
// A fixed-depth point quadtree over a rectangle: items are filed under 2D
// positions in the leaf that holds them, and a query answers the item
// nearest to a position among the items of that position's leaf only (an
// item just across a cell edge is not found). A tree of depth limit d has
// 4^(d-1) leaves, all made at creation. Clear tears it down for good; a
// cleared tree answers as an empty one. Main thread only.

#include <memory>

#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/math/Vector2.h"
#include "framework/util/quadtree/PointNode.h"

namespace Kavendro::Util::Quadtree {

template <class T>
class PointTree {
public:
    /// Every cell is made up front: depth 8 is already 21,845 cells, 16,384 of them leaves.
    static constexpr int MAX_DEPTH_LIMIT = 8;

    PointTree(engine::Vector2 center, engine::Vector2 size, int depthLimit)
        : _rootNode(std::make_unique<PointNode<T>>(center, size, 1, CheckedDepth(depthLimit)))
    {
    }

    void Add(const T& t, engine::Vector2 pos) { _rootNode->Add(t, pos); }
    void Remove(const T& t) { _rootNode->Remove(t); }
    void Clear() { _rootNode->Clear(); }
    bool TryGetNearby(engine::Vector2 pos, T& value) const { return _rootNode->TryGetNearby(pos, value); }

    [[nodiscard]] const PointNode<T>& Root() const { return *_rootNode; }

private:
    static int CheckedDepth(int depthLimit)
    {
        if (depthLimit < 1 || depthLimit > MAX_DEPTH_LIMIT) {
            const int used = depthLimit < 1 ? 1 : MAX_DEPTH_LIMIT;
            engine::log(engine::LogType::Error,
                        engine::compat::format("[Kavendro.Util.Quadtree.PointTree] depthLimit {0} is outside 1..{1}; "
                                               "using {2}.",
                                               depthLimit, MAX_DEPTH_LIMIT, used));
            return used;
        }
        return depthLimit;
    }

    std::unique_ptr<PointNode<T>> _rootNode;
};

}  // namespace Kavendro::Util::Quadtree
