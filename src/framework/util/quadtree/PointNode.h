#pragma once
// One cell of a fixed-depth point quadtree. Every cell of the tree is made
// when the root is made; cells never split or merge. Leaves hold the items,
// keyed by the item's hash (std::hash of the item, so pointers by identity):
// a second item with the same hash replaces the first. Main thread only.

#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/compat/OrderedMap.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Kavendro::Util::Quadtree {

template <class T>
class PointNode {
public:
    static constexpr int CHILD_NODE_SIZE = 4;

    struct Data {
        T Target;
        engine::Vector2 Pos;
    };

    PointNode(engine::Vector2 center, engine::Vector2 size, int depth, int depthLimit)
        : _depthSelf(depth),
          _depthLimit(depthLimit),
          _center(center),
          _size(size.x, size.y, 0.0f),
          _boundLeftBottom(center.x - size.x * 0.5f, center.y - size.y * 0.5f),
          _boundRightTop(center.x + size.x * 0.5f, center.y + size.y * 0.5f)
    {
        // Only leaves ever hold items, so only they get a set.
        if (IsLastDepth()) {
            _dataSet = std::make_unique<DataSet>();
        }
        CreateChildNodes();
    }

    PointNode(const PointNode&) = delete;
    PointNode& operator=(const PointNode&) = delete;

    [[nodiscard]] engine::Vector2 Center() const { return _center; }
    [[nodiscard]] engine::Vector3 Size() const { return _size; }
    [[nodiscard]] bool IsLastDepth() const { return _depthSelf == _depthLimit; }
    [[nodiscard]] int Depth() const { return _depthSelf; }
    /// The sub-cells, none in a leaf or a cleared cell.
    [[nodiscard]] const PointNode* Child(int index) const
    {
        return _childNodes && index >= 0 && index < CHILD_NODE_SIZE ? (*_childNodes)[index].get() : nullptr;
    }
    /// Items held by this cell itself (leaves only hold any).
    [[nodiscard]] std::size_t Count() const { return _dataSet ? _dataSet->size() : 0; }

    /// Both ends of each axis are inside.
    [[nodiscard]] bool InBound(engine::Vector2 pos) const
    {
        return pos.x >= _boundLeftBottom.x && pos.x <= _boundRightTop.x && pos.y >= _boundLeftBottom.y &&
               pos.y <= _boundRightTop.y;
    }

    void Add(const T& t, engine::Vector2 pos)
    {
        if (IsLastDepth() && _dataSet) {
            _dataSet->insert_or_assign(Key(t), Data{t, pos});
            return;
        }
        if (PointNode* child = ChildHolding(pos)) {
            child->Add(t, pos);
            return;
        }
        // Outside every child, or a cell already torn down by Clear.
        engine::log(engine::LogType::Error,
                    engine::compat::format("[Kavendro.Util.Quadtree.Node.Add] 정보를 추가하지 못했습니다. pos: {0}",
                                           PositionText(pos)));
    }

    /// Takes the item out of every leaf that holds it.
    void Remove(const T& t)
    {
        if (IsLastDepth()) {
            if (_dataSet) {
                _dataSet->erase(Key(t));
            }
            return;
        }
        if (_childNodes) {
            for (auto& child : *_childNodes) {
                child->Remove(t);
            }
        }
    }

    /// The item nearest to `pos` among the items of the leaf holding `pos`;
    /// false (and T's default) when that leaf is empty or `pos` lies outside.
    bool TryGetNearby(engine::Vector2 pos, T& value) const
    {
        value = T{};
        if (IsLastDepth()) {
            if (!_dataSet || _dataSet->size() == 0) {
                return false;
            }
            float best = std::numeric_limits<float>::max();
            for (const auto& [key, data] : *_dataSet) {
                const float dx = data.Pos.x - pos.x;
                const float dy = data.Pos.y - pos.y;
                const float distance = dx * dx + dy * dy;
                if (distance < best) {
                    best = distance;
                    value = data.Target;
                }
            }
            return true;
        }
        if (const PointNode* child = ChildHolding(pos)) {
            return child->TryGetNearby(pos, value);
        }
        return false;
    }

    /// Tears the cell and everything below it down for good.
    void Clear()
    {
        if (_childNodes) {
            for (auto& child : *_childNodes) {
                child->Clear();
                child.reset();
            }
            _childNodes.reset();
        }
        _dataSet.reset();
    }

    /// "(x.xx, y.yy)".
    [[nodiscard]] static std::string PositionText(engine::Vector2 pos)
    {
        return engine::compat::format("({0:F2}, {1:F2})", pos.x, pos.y);
    }

private:
    using DataSet = engine::compat::OrderedMap<std::size_t, Data>;

    static std::size_t Key(const T& t) { return std::hash<T>{}(t); }

    void CreateChildNodes()
    {
        if (_depthSelf >= _depthLimit) {
            return;
        }
        const engine::Vector2 half(_size.x * 0.5f, _size.y * 0.5f);
        const engine::Vector2 quarter(_size.x * 0.25f, _size.y * 0.25f);
        // Left-bottom, right-bottom, left-top, right-top: a position on a
        // shared edge goes to the earliest of them.
        const std::array<engine::Vector2, CHILD_NODE_SIZE> centres = {
            engine::Vector2(_center.x - quarter.x, _center.y - quarter.y),
            engine::Vector2(_center.x + quarter.x, _center.y - quarter.y),
            engine::Vector2(_center.x - quarter.x, _center.y + quarter.y),
            engine::Vector2(_center.x + quarter.x, _center.y + quarter.y),
        };
        _childNodes = std::make_unique<Children>();
        for (int i = 0; i < CHILD_NODE_SIZE; ++i) {
            (*_childNodes)[i] = std::make_unique<PointNode>(centres[i], half, _depthSelf + 1, _depthLimit);
        }
    }

    [[nodiscard]] PointNode* ChildHolding(engine::Vector2 pos) const
    {
        if (!_childNodes) {
            return nullptr;
        }
        for (auto& child : *_childNodes) {
            if (child->InBound(pos)) {
                return child.get();
            }
        }
        return nullptr;
    }

    using Children = std::array<std::unique_ptr<PointNode>, CHILD_NODE_SIZE>;

    int _depthSelf;
    int _depthLimit;
    engine::Vector2 _center;
    engine::Vector3 _size;
    engine::Vector2 _boundLeftBottom;
    engine::Vector2 _boundRightTop;
    std::unique_ptr<DataSet> _dataSet;
    std::unique_ptr<Children> _childNodes;
};

}  // namespace Kavendro::Util::Quadtree
