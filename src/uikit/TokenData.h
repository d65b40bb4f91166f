#pragma once
// The view generator's settings, an authoring tool's asset at
// "UIv2/UIGeneratorSettings": token rows (a key with the class and namespace
// it stands for) and the names to ignore. The running game never reads them.

#include <string>
#include <vector>

namespace Kavendro::UIv2 {

struct TokenData {
    std::string Key;
    std::string ClassName;
    std::string Namespace;
};

struct UIGeneratorSettings {
    static constexpr const char* PATH = "UIv2/UIGeneratorSettings";

    std::vector<TokenData> Tokens;
    std::vector<std::string> Ignores;
};

}  // namespace Kavendro::UIv2
