#pragma once
// A small bed for the dynamic-interval interstitial: a fresh runtime on
// 2026-03-10 (local noon) with an App to host the routines, the schedule
// rows and remote-configuration values a test gives, and the save file
// planted and read as the device holds it.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppHooks.h"
#include "app/BuildSetting.h"
#include "app/FileSaveUtil.h"
#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "data/sheets/DISWPData.h"
#include "engine/Engine.h"
#include "engine/compat/DateTime.h"
#include "game/ads/DynamicIntervalManager.h"
#include "support/RuntimeFixture.h"
#include "support/SaveFiles.h"

namespace distest {

/// One schedule row: group, day, order, count, interval, popups shown, reward.
struct Row {
    int group = 1;
    int day = 1;
    int order = 1;
    int count = 1;
    int interval = 60;
    int shown = 0;
    int reward = 0;
};

inline std::string DisSheet(const std::vector<Row>& rows)
{
    std::string text =
        R"([{"id":"id","group":"group","day":"day","order":"order","count":"count","interval":"interval",)"
        R"("number_of_popup_shown":"number_of_popup_shown","reward_amount":"reward_amount"})";
    int id = 0;
    for (const Row& r : rows) {
        auto q = [](int v) { return "\"" + std::to_string(v) + "\""; };
        text += R"(,{"id":)" + q(++id) + R"(,"group":)" + q(r.group) + R"(,"day":)" + q(r.day) + R"(,"order":)" +
                q(r.order) + R"(,"count":)" + q(r.count) + R"(,"interval":)" + q(r.interval) +
                R"(,"number_of_popup_shown":)" + q(r.shown) + R"(,"reward_amount":)" + q(r.reward) + "}";
    }
    return text + "]";
}

inline engine::compat::DateTime Day(int y, int m, int d)
{
    return *engine::compat::DateTime::from_ymdhms(y, m, d);
}

class DisTest : public testsupport::RuntimeTest {
protected:
    using Manager = Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::DynamicIntervalManager;
    using RemoteValues = std::map<std::string, std::string>;

    /// The name the file store gives "kv_ft_di": base64 of its UTF-16 text.
    static constexpr const char* kEncodedFileName = "awB2AF8AZgB0AF8AZABpAA==";

    DisTest()
    {
        config.frame_dt = 0.05;
        config.initial_utc = engine::compat::DateTime::from_ymdhms(2026, 3, 10, 12)->ticks();
    }

    /// The runtime with its App host (start-up reduced to nothing, info
    /// lines kept), then the rows and the remote-configuration rows.
    void Boot(const std::vector<Row>& rows, const RemoteValues& remote = {{"DISWP_G_ID", "1"}})
    {
        rt();
        auto setting = std::make_shared<Kavendro::BuildTools::BuildSetting>();
        setting->_isOnDebugLogAtReleaseMode = true;
        engine::resources().override_asset(Kavendro::BuildTools::BuildSetting::RESOURCE_PATH, setting);
        Kavendro::Core::AppHooks::Current().StartUpSequence = [] { return NoStartUp(); };
        engine::create_object("App")->add<Kavendro::Core::App>();
        step();
        if (!rows.empty()) {
            Kavendro::Statics::DataBase::Parse<Kavendro::Statics::DISWPData>(DisSheet(rows));
        }
        std::string sheet = R"([{"key":"key","value":"value"})";
        for (const auto& [key, value] : remote) {
            sheet += R"(,{"key":")" + key + R"(","value":")" + value + R"("})";
        }
        Kavendro::Statics::DataBase::Parse<Kavendro::Statics::RemoteConfig>(sheet + "]");
    }

    /// Writes the save file's content as the game does (both flags on).
    static void PlantSave(const std::string& json)
    {
        Kavendro::Core::FileSaveUtil::Save(Manager::FILE_PATH, json, true, true);
    }
    /// The decoded save text; nothing when there is no file.
    static std::optional<std::string> SavedJson()
    {
        if (!savetest::file_text(kEncodedFileName).has_value()) {
            return std::nullopt;
        }
        return Kavendro::Core::FileSaveUtil::Load(Manager::FILE_PATH, true, true);
    }

    [[nodiscard]] static double Now() { return engine::clock().time; }

    /// Steps until `pred` holds; the game time it took, or a negative value
    /// after `limit` seconds.
    template <class Pred>
    double StepUntil(Pred pred, double limit)
    {
        const double start = Now();
        while (!pred()) {
            if (Now() - start > limit) {
                return -1.0;
            }
            step();
        }
        return Now() - start;
    }

    /// Runs the current interval out and acknowledges it; false when it
    /// does not run out within `limit`.
    bool CompleteInterval(double limit = 4000.0)
    {
        if (StepUntil([] { return Manager::IsIntervalOver(); }, limit) < 0.0) {
            return false;
        }
        const int progress = Manager::Progress();
        const int days = Manager::Days();
        Manager::MoveNextInterval();
        // A new day met after the count sets the progress back to 0.
        return StepUntil([=] { return Manager::Progress() != progress || Manager::Days() != days; }, 1.0) >= 0.0;
    }

    /// A kill restart on a fresh save: no schedule file left from the last case.
    void RestartWithoutSave()
    {
        restart();
        Kavendro::Core::FileSaveUtil::Delete(Manager::FILE_PATH, true);
    }

private:
    static engine::Routine NoStartUp() { co_return; }
};

}  // namespace distest
