#pragma once
// Opens the maker's social-network pages with remote-configured addresses
// and reward amounts. The switch and the addresses are read once per run, so
// values that arrive after the first use do not change them.

#include <map>
#include <optional>
#include <string>

namespace Kavendro::Core {

class SNSLinker {
public:
    enum class ESNSType { Instagram = 0, Youtube = 1, TikTok = 2 };

    static constexpr const char* KEY_ENABLED = "SNS_A_ON";

    /// Only "1" enables; without the key the links are enabled.
    [[nodiscard]] static bool Enabled();
    /// Opens the type's address; false (and a warning) when it has none.
    static bool TryOpenSNS(ESNSType type);
    /// The remote-configured amount, at least 0; 0 without the key.
    [[nodiscard]] static int GetRewardAmount(ESNSType type);

    [[nodiscard]] static const char* TypeName(ESNSType type);

    SNSLinker() = delete;
};

}  // namespace Kavendro::Core
