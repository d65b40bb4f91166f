#pragma once

namespace Kavendro::Util {

class IPoolBase;

/// Items that want to hear from their pool. The pool sets OwnPool when it
/// makes the item and clears it when it destroys it; an item gives itself
/// back with OwnPool()->Return(this).
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual void SetOwnPool(IPoolBase* pool) = 0;
    [[nodiscard]] virtual IPoolBase* OwnPool() const = 0;
    virtual void OnGenerate() = 0;
    virtual void OnGet() = 0;
    virtual void OnReturn() = 0;
    virtual void OnTerminate() = 0;
};

}  // namespace Kavendro::Util
