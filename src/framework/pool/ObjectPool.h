#pragma once
// A pool of components cloned from one object template. Returned items are
// switched off while InactiveObject is set, so a new pool's idle items are
// already inactive. Made by Create, as every pool is (see PoolBase).

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Runtime.h"
#include "framework/pool/IPoolObject.h"
#include "framework/pool/PoolBase.h"

namespace Kavendro::Util {

template <class T>
class ObjectPool : public PoolBase<engine::Handle<T>> {
    static_assert(std::is_base_of_v<engine::Component, T> && std::is_base_of_v<IPoolObject, T>,
                  "pooled components carry IPoolObject");

public:
    using Item = engine::Handle<T>;
    using Base = PoolBase<Item>;

    using Creation = typename Base::Creation;

    /// ObjectPool<T>::Create(...) makes an ObjectPool; a derived pool names
    /// itself: ObjectPool<T>::Create<Derived>(...).
    template <class P = ObjectPool, class... Args>
    [[nodiscard]] static std::unique_ptr<P> Create(Args&&... args)
    {
        return Base::template Create<P>(std::forward<Args>(args)...);
    }

    ObjectPool(Creation creation, Item origin, typename Base::Generator generator, std::int32_t capacity)
        : Base(creation, std::move(origin), std::move(generator), &ObjectPool::Terminator, capacity)
    {
    }

    /// Clones the template's object with its children under initParent,
    /// keeping the template's local placement and its exact name.
    ObjectPool(Creation creation, Item origin, engine::Handle<engine::GameObject> initParent, std::int32_t capacity)
        : ObjectPool(creation, std::move(origin), std::move(initParent), {}, capacity)
    {
    }

    ObjectPool(Creation creation, Item origin, engine::Handle<engine::GameObject> initParent,
               std::function<void(const Item&)> initializer, std::int32_t capacity)
        : Base(creation, std::move(origin), CloneUnder(std::move(initParent), std::move(initializer)),
               &ObjectPool::Terminator, capacity)
    {
    }

    /// Switched off on every return while true.
    bool InactiveObject = true;

    static void Terminator(const Item& item)
    {
        if (item) {
            engine::destroy(item->game_object_handle());
        }
    }

protected:
    void OnReturn(const Item& item) override
    {
        Base::OnReturn(item);
        if (item && InactiveObject) {
            item->game_object().set_active(false);
        }
    }

private:
    static typename Base::Generator CloneUnder(engine::Handle<engine::GameObject> parent,
                                               std::function<void(const Item&)> initializer)
    {
        return [parent, initializer](const Item& origin) -> Item {
            if (!origin) {
                return {};
            }
            const engine::GameObject& source = origin->game_object();
            engine::Handle<engine::GameObject> clone = engine::instantiate(source.handle(), parent);
            if (!clone) {
                return {};
            }
            Item item = clone->template get_handle<T>();
            if (item) {
                clone->set_name(source.name());
                if (initializer) {
                    initializer(item);
                }
            }
            return item;
        };
    }
};

}  // namespace Kavendro::Util
