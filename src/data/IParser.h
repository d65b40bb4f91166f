#pragma once

#include <string_view>

namespace Kavendro::Statics {

/// Hands the text of one sheet to the typed parse of that sheet.
class IParser {
public:
    virtual ~IParser() = default;
    virtual void ParseStatic(std::string_view key, std::string_view jsonString) = 0;
};

}  // namespace Kavendro::Statics
