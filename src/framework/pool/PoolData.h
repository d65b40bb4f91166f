#pragma once
// The pool's data asset at "ObjectPool/PoolData": which kinds to make at
// game-scene start, how many of each, and the template they are cloned from.

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "framework/pool/EPool.h"

namespace Zuzeze::Pool::Data {

class Model {
public:
    Model() = default;
    Model(int size, EPool type, std::string path, engine::Handle<engine::GameObject> originPrefab)
        : _size(size), _type(type), _path(std::move(path)), _originPrefab(std::move(originPrefab))
    {
    }

    [[nodiscard]] int Size() const { return _size; }
    [[nodiscard]] EPool Type() const { return _type; }
    /// Kept for the editor; the pool does not read it.
    [[nodiscard]] const std::string& Path() const { return _path; }
    [[nodiscard]] const engine::Handle<engine::GameObject>& Prefab() const { return _originPrefab; }

private:
    int _size = 0;
    EPool _type = EPool::Money;
    std::string _path;
    engine::Handle<engine::GameObject> _originPrefab;
};

class PoolData {
public:
    PoolData() = default;
    explicit PoolData(std::vector<Model> models) : _models(std::move(models)) {}

    [[nodiscard]] const std::vector<Model>& Models() const { return _models; }

private:
    std::vector<Model> _models;
};

}  // namespace Zuzeze::Pool::Data
