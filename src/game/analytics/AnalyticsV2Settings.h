#pragma once
// The analytics router's settings asset ("Kavendro/AnalyticsV2Settings").
// The defaults are those of a new asset; the router uses them when the
// content has no asset.

#include <string>

namespace Kavendro::Analytics {

class AnalyticsV2Settings {
public:
    static constexpr const char* RESOURCE_PATH = "Kavendro/AnalyticsV2Settings";

    struct _StageSettings {
        std::string _prefix_world = "world";
        std::string _prefix_stage = "stage";
        std::string _adjust_world = "world";
        std::string _adjust_stage = "stage";

        [[nodiscard]] const std::string& Prefix_World() const { return _prefix_world; }
        [[nodiscard]] const std::string& Prefix_Stage() const { return _prefix_stage; }
        [[nodiscard]] const std::string& AdjustKey_World() const { return _adjust_world; }
        [[nodiscard]] const std::string& AdjustKey_Stage() const { return _adjust_stage; }
    };

    bool _useLog = true;
    bool _useStageAutoFunnel = true;
    int _autoFunnelLastStage = 5;
    _StageSettings _stageSetting;

    [[nodiscard]] bool UseStageAutoFunnel() const { return _useStageAutoFunnel; }
    [[nodiscard]] int AutoFunnelLastStage() const { return _autoFunnelLastStage; }
    [[nodiscard]] const _StageSettings& StageSettings() const { return _stageSetting; }
};

}  // namespace Kavendro::Analytics
