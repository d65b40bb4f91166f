#pragma once

namespace Kavendro::Util {

class IPoolObject;

/// Any pool, seen without its item type. An argument that is not of the
/// pool's item type counts as no item: Contains answers false, the others do nothing.
class IPoolBase {
public:
    virtual ~IPoolBase() = default;
    [[nodiscard]] virtual bool Contains(const IPoolObject* item) const = 0;
    virtual void Return(IPoolObject* item) = 0;
    virtual void Terminate(IPoolObject* item) = 0;
};

}  // namespace Kavendro::Util
