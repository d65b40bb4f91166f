#pragma once
// A per-type cache of resources loaded by path. Loaded resources stay for the
// whole run; a path that fails to load is tried again on the next call.

#include <map>
#include <memory>
#include <string>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/system/TypeName.h"

namespace Kavendro::Util {

template <class T>
class SimpleResourcePool {
public:
    [[nodiscard]] static std::shared_ptr<T> GetResource(const std::string& resourcePath)
    {
        SimpleResourcePool& pool = Instance();
        auto it = pool._loadedResourceSet.find(resourcePath);
        if (it != pool._loadedResourceSet.end()) {
            return it->second;
        }
        std::shared_ptr<T> loaded = engine::resources().load<T>(resourcePath);
        if (!loaded) {
            engine::log(engine::LogType::Error, "[SimpleResourcePool<" + engine::type_name<T>() +
                                                    ">.GetResource] 해당 경로의 리소스를 로드하지 못했습니다. path: " +
                                                    resourcePath);
            return nullptr;
        }
        pool._loadedResourceSet.emplace(resourcePath, loaded);
        return loaded;
    }

private:
    // One instance per type and runtime: a new runtime's resources are not
    // served from the cache of the last one.
    static SimpleResourcePool& Instance()
    {
        static SimpleResourcePool pool;
        const std::uint32_t serial = engine::runtime().serial();
        if (pool.runtime_serial_ != serial) {
            pool._loadedResourceSet.clear();
            pool.runtime_serial_ = serial;
        }
        return pool;
    }

    std::uint32_t runtime_serial_ = 0;
    std::map<std::string, std::shared_ptr<T>, std::less<>> _loadedResourceSet;
};

}  // namespace Kavendro::Util
