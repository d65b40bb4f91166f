#pragma once
// The game's analytics events, as far as the game scene sends them. Each
// call is recorded with its arguments; sending to the outside services comes
// with the analytics pipeline.

namespace Zuzeze::Analytics {

class AnalyticsHelper {
public:
    /// "start_stage_{0}"; the pipeline sends it only the first time per stage.
    static void SendStageOpenEvent(int stage);
    /// "Map_Status"; the cash is not sent.
    static void SendDailyFirstLoginStatus(int stage, int userLevel, double totalPlaySeconds, int cash);
    /// "Appstart".
    static void SendAppStartStatus(int stageMaxLevel, int cohort, int cohortPlay, double totalPlaySeconds,
                                   int sessionCount, bool sound, int cash);
    /// "Worldmap_Funnel".
    static void SendWorldmap_Funnel(int step, int userLevel);
    /// "Sound" with status_change and user_map: the player switched the music.
    static void SendSound(bool isOn, int stage);

    AnalyticsHelper() = delete;
};

}  // namespace Zuzeze::Analytics
