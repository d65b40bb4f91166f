/*
 * Logs presets by name and reads them back from the same log, so clearing the log also empties
 * played().
 */
#include "services/Haptics.h"

namespace services {

const char* preset_name(HapticPreset preset) {
    switch (preset) {
    case HapticPreset::Selection: return "Selection";
    case HapticPreset::LightImpact: return "LightImpact";
    case HapticPreset::MediumImpact: return "MediumImpact";
    }
    // Reached when the value matches no enumerator, such as a cast from 7.
    return "Unknown";
}

void Haptics::play(HapticPreset preset) { record("play", CallArgs().add("preset", preset_name(preset))); }

std::vector<std::string> Haptics::played() const {
    std::vector<std::string> out;
    for (const Call& call : call_log().calls("play")) out.push_back(call.args.at("preset").get<std::string>());
    return out;
}

}  // namespace services
