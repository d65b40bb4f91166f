#pragma once
// Where the framework's settings assets lie: "Kavendro/" and the type's name.

#include <string>

#include "engine/system/TypeName.h"

namespace Kavendro::Util {

class SettingAssetHelper {
public:
    static constexpr const char* FOLDER = "Kavendro";

    /// "Kavendro/<simple type name>", e.g. "Kavendro/GSSettings".
    template <class T>
    [[nodiscard]] static std::string GetDefaultResourcePath()
    {
        return std::string(FOLDER) + "/" + SimpleTypeName(engine::type_name<T>());
    }

    /// The last segment of a qualified type name.
    [[nodiscard]] static std::string SimpleTypeName(const std::string& qualified);

    SettingAssetHelper() = delete;
};

}  // namespace Kavendro::Util
