/*
 * Keeps the per-runtime loader, registers path formats by type and expands them into resource
 * paths. Formats must be registered before GetPrefab is asked for an uncached template of that
 * type.
 */
#include "framework/util/PrefabLoader.h"
#include "engine/PerRuntime.h"

#include <memory>

namespace Kavendro::Util {

PrefabLoader& PrefabLoader::Instance()
{
    // Held by pointer: only this class may call its constructor.
    static engine::PerRuntime<std::unique_ptr<PrefabLoader>> loader;
    return *loader.get([](std::unique_ptr<PrefabLoader>& made) { made.reset(new PrefabLoader()); });
}

void PrefabLoader::AddResourcePathes(const std::vector<std::type_index>& types,
                                     const std::vector<std::string>& pathFormats)
{
    if (types.empty() || pathFormats.empty() || types.size() != pathFormats.size()) {
        LogError("[PrefabLoader.AddResourcePathes] 매개변수가 정상적이지 않습니다.");
        return;
    }
    for (std::size_t i = 0; i < types.size(); ++i) {
        // A repeated type replaces its format, but templates already cached under the old one stay
        // until ClearAllPrefabs.
        _resourcePathSet.insert_or_assign(types[i], pathFormats[i]);
    }
}

std::string PrefabLoader::PathOf(const std::string& format, std::int32_t id)
{
    const std::string number = std::to_string(id);
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = format.find("{0}", start);
        if (at == std::string::npos) {
            out += format.substr(start);
            return out;
        }
        out += format.substr(start, at - start);
        out += number;
        // Resumes after the three characters of the marker, so the inserted number is not
        // rescanned: "a{0}b{0}" with 7 gives "a7b7".
        start = at + 3;
    }
}

void PrefabLoader::LogError(const std::string& text) { engine::log(engine::LogType::Error, text); }

}  // namespace Kavendro::Util
