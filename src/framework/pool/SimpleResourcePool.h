#pragma once
// A per-type cache of resources loaded by path. Loaded resources stay for the
// whole run; a path that fails to load is tried again on the next call.

#include <map>
#include <memory>
#include <string>

#include "engine/PerRuntime.h"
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
        static engine::PerRuntime<SimpleResourcePool> pool;
        return pool.get();
    }

    std::map<std::string, std::shared_ptr<T>, std::less<>> _loadedResourceSet;
};

}  // namespace Kavendro::Util
