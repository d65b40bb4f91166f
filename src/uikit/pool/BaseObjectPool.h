#pragma once
// A scene pool of copies of one UI template: it owns a framework ObjectPool
// and gives it a parent for the copies, a creation count and a tag naming
// what it holds. Initialisation is always asked for and runs once: without a
// template it logs and stays uninitialised, so a later Init may try again;
// Clear and Release empty the pool but keep it initialised, and a later Get
// makes fresh copies from the template the framework pool kept.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/system/Log.h"
#include "framework/pool/ObjectPool.h"
#include "uikit/imagetext/ImageTextSetting.h"

namespace Kavendro::UI {

template <class T, class TEnum>
class BaseObjectPool : public engine::Behaviour {
public:
    static constexpr const char* INIT_ERROR = "BaseObjectPool Init Error, _prefabTarget is null";
    static constexpr const char* POOL_NULL_ERROR = "_pool is null";

    BaseObjectPool() = default;
    /// A copy (an instantiated template) keeps the settings, not the pool.
    BaseObjectPool(const BaseObjectPool& o)
        : engine::Behaviour(o), _prefabTarget(o._prefabTarget), _parent(o._parent), _createCount(o._createCount),
          _enumType(o._enumType)
    {
    }
    BaseObjectPool& operator=(const BaseObjectPool&) = delete;

    virtual void Init()
    {
        if (_isInit) {
            return;
        }
        if (!_prefabTarget) {
            engine::log(engine::LogType::Error, INIT_ERROR);
            return;
        }
        if (!_parent) {
            _parent = game_object_handle();
        }
        _pool = Util::ObjectPool<T>::Create(_prefabTarget, _parent, static_cast<std::int32_t>(_createCount));
        OnInit();
        _prefabTarget = {};
        _isInit = true;
    }

    /// The base form takes the element template the sprite-number settings name.
    virtual void SetPrefabTarget()
    {
        const auto setting = ImageText::ImageTextSetting::Instance();
        if (setting == nullptr) {
            return;
        }
        _prefabTarget = LoadTemplate(setting->BaseImageTextPrefabPath());
    }

    void SetParent(engine::Handle<engine::GameObject> parent) { _parent = std::move(parent); }
    void SetCapacity(int capacity) { _createCount = capacity < 0 ? 0 : capacity; }
    void SetEnumType(TEnum value) { _enumType = value; }
    [[nodiscard]] TEnum EumType() const { return _enumType; }
    [[nodiscard]] bool IsInit() const { return _isInit; }
    [[nodiscard]] Util::ObjectPool<T>* Pool() const { return _pool.get(); }

    /// A copy, growing the capacity by one when every copy is out.
    engine::Handle<T> Get()
    {
        if (_pool == nullptr) {
            engine::log(engine::LogType::Error, POOL_NULL_ERROR);
            return {};
        }
        const std::int32_t before = _pool->Count();
        engine::Handle<T> item = _pool->Get(true);
        if (T* made = item.get(); made != nullptr && _pool->Count() > before) {
            OnGrown(*made);
        }
        return item;
    }
    void Return(const engine::Handle<T>& item)
    {
        if (_pool != nullptr) {
            _pool->Return(item);
        }
    }
    void ReturnAll()
    {
        if (_pool != nullptr) {
            _pool->ReturnAll();
        }
    }
    /// Destroys every copy, out or idle.
    void Clear()
    {
        if (_pool != nullptr) {
            _pool->Clear(false);
        }
    }
    void Release()
    {
        _parent = {};
        Clear();
    }

    void on_destroy() override
    {
        _pool.reset();
    }

    void visit_refs(engine::RefVisitor& v) override
    {
        v(_prefabTarget);
        v(_parent);
    }

    // From the template.
    engine::Handle<T> _prefabTarget;
    engine::Handle<engine::GameObject> _parent;
    int _createCount = 0;

protected:
    virtual void OnInit() = 0;
    /// A copy made after Init (the pool grew): set it up as OnInit set up the first ones.
    virtual void OnGrown(T& /*item*/) {}

    [[nodiscard]] static engine::Handle<T> LoadTemplate(const std::string& path)
    {
        if (path.empty()) {
            return {};
        }
        engine::Handle<engine::GameObject> root = engine::resources().load_template(path);
        return root ? root->template get_handle<T>() : engine::Handle<T>{};
    }

    bool _isInit = false;
    TEnum _enumType{};
    std::unique_ptr<Util::ObjectPool<T>> _pool;
};

}  // namespace Kavendro::UI
