#pragma once
// Reading and planting save files byte for byte, beside the file store, so
// tests see exactly what a player's device holds. Header only, for test
// programs that link the app library; a runtime must be current.

#include "app/FileSaveUtil.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace savetest {

/// The file's bytes; nothing when it does not exist.
inline std::optional<std::string> file_text(const std::string& name)
{
    std::ifstream in(Kavendro::Core::FileSaveUtil::GetFullPath(name, false), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void plant(const std::string& name, const std::string& text)
{
    std::ofstream out(Kavendro::Core::FileSaveUtil::GetFullPath(name, false), std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace savetest
