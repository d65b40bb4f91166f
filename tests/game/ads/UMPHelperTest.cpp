// The consent flow against the consent stand-in: its funnel steps on the
// first launch, the form, the failures, the single answer and the marker.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/FileSaveUtil.h"
#include "engine/Engine.h"
#include "game/ads/UMPHelper.h"
#include "game/analytics/AnalyticsSender.h"
#include "game/analytics/EventHandlers.h"
#include "services/ConsentService.h"
#include "services/ServiceHub.h"
#include "support/RuntimeFixture.h"

namespace {

using Kavendro::Ads::UMPHelper;
using services::ConsentStatus;
using services::Outcome;
using Strings = std::vector<std::string>;

struct FunnelRecorder : Kavendro::Analytics::IFunnelEventHandler {
    // The list belongs to the caller and must live as long as the recorder can be called.
    explicit FunnelRecorder(Strings* out) : out(out) {}
    std::string_view Name() const override { return "FunnelRecorder"; }
    // Category 1 and action 0 with the log "x" become "10 x". names() cuts off exactly three
    // characters, so both numbers must stay at one digit.
    void SendFunnelEvent(Kavendro::Analytics::EFunnelCategory category, Kavendro::Analytics::EFunnelAction action,
                         const std::string& eventLog) override
    {
        // Category Normal (1), action Start (0).
        out->push_back(std::to_string(static_cast<int>(category)) + std::to_string(static_cast<int>(action)) + " " +
                       eventLog);
    }
    Strings* out;
};

// Holds the recorded steps and the small helpers around one run of the flow.
class UMPHelperTest : public testsupport::RuntimeTest {
protected:
    void record()
    {
        Kavendro::Analytics::AnalyticsSender::FunnelEvent().AddHandlerForTests(std::make_unique<FunnelRecorder>(&steps));
    }
    // Looked up at each call instead of being kept, so that it also fits after a restart.
    static services::ConsentService& consent() { return *services::ServiceHub::Current().consent; }
    /// Runs the flow and a few frames; the number of answers.
    int run()
    {
        int answers = 0;
        // The callback refers to a local variable, so every answer has to arrive within the three
        // frames run here.
        UMPHelper::RunUMPProc([&answers] { ++answers; });
        run_frames(3);
        return answers;
    }
    Strings names() const
    {
        Strings out;
        for (const std::string& s : steps) {
            out.push_back(s.substr(3));
        }
        return out;
    }
    Strings steps;
};

TEST_F(UMPHelperTest, AFirstLaunchReportsItsStepsAndALaterOneNone)
{
    rt();
    record();
    // With consent already obtained the flow goes from the update straight to the ad check, and no
    // form step appears in the list below.
    consent().set_status_before_form(ConsentStatus::Obtained);
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(names(), (Strings{"ump_0100_call_init", "ump_0110_call_update", "ump_0111_callback_update",
                                "ump_0113_done_update", "ump_0200_callback_init", "ump_0220_canrequestads",
                                "ump_0221_obtained"}));
    EXPECT_EQ(steps.front().substr(0, 2), "10") << "category Normal, action Start";
    EXPECT_TRUE(Kavendro::Core::FileSaveUtil::Exists(UMPHelper::SAVE_FILE_NAME, true));
    EXPECT_EQ(Kavendro::Core::FileSaveUtil::Load(UMPHelper::SAVE_FILE_NAME, true, true), "notfirst");
    EXPECT_TRUE(UMPHelper::HasUserConsent());

    // The marker file outlives the restart and is what makes the next run count as a later launch.
    restart();
    record();
    // Drops the steps of the first run, which would otherwise fail the empty check.
    steps.clear();
    EXPECT_EQ(run(), 1);
    EXPECT_TRUE(steps.empty()) << "no funnel on a later launch";
}

TEST_F(UMPHelperTest, TheMarkerIsWrittenInALaterFrameNotInsideTheAnswer)
{
    rt();
    consent().set_status_before_form(ConsentStatus::NotRequired);
    int answers = 0;
    // Starts as true so that the check below fails if the callback never sets it.
    bool markerAtAnswer = true;
    UMPHelper::RunUMPProc([&] {
        ++answers;
        markerAtAnswer = Kavendro::Core::FileSaveUtil::Exists(UMPHelper::SAVE_FILE_NAME, true);
    });
    run_frames(3);
    ASSERT_EQ(answers, 1);
    EXPECT_FALSE(markerAtAnswer);
    EXPECT_TRUE(Kavendro::Core::FileSaveUtil::Exists(UMPHelper::SAVE_FILE_NAME, true));
}

TEST_F(UMPHelperTest, ARequiredStatusShowsTheFormAndEveryPathAnswersOnce)
{
    struct Case {
        const char* name;
        std::optional<Outcome> update, load, show;
        Strings tail;  ///< the steps after "ump_0200_callback_init"
        bool consent;
    };
    // A form that fails to load and one that fails to show end in the same steps. A failed update
    // never gets as far as the form.
    const Case cases[] = {
        {"form shown and dismissed", std::nullopt, std::nullopt, std::nullopt,
         {"ump_0300_call_showpopup", "ump_0310_callback_shopopup", "ump_0330_isok", "ump_0331_obtained"}, true},
        {"form fails to load", std::nullopt, Outcome::fail(3, "no form"), std::nullopt,
         {"ump_0300_call_showpopup", "ump_0310_callback_shopopup", "ump_0320_haserror"}, false},
        {"form fails to show", std::nullopt, std::nullopt, Outcome::fail(4, "cannot show"),
         {"ump_0300_call_showpopup", "ump_0310_callback_shopopup", "ump_0320_haserror"}, false},
        {"update fails", Outcome::fail(1, "offline"), std::nullopt, std::nullopt, {"ump_0210_failed_init"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // The case before has left its marker behind, and with it this run would send no steps at
        // all.
        Kavendro::Core::FileSaveUtil::Delete(UMPHelper::SAVE_FILE_NAME, true);
        record();
        steps.clear();
        consent().set_status_before_form(ConsentStatus::Required);
        // Outcomes are queued after the restart and before run(), so that the flow of this case is
        // the one that uses them.
        if (c.update) consent().then("request_info_update", *c.update);
        if (c.load) consent().then("load_form", *c.load);
        if (c.show) consent().then("show", *c.show);
        EXPECT_EQ(run(), 1);
        const Strings all = names();
        const auto at = std::find(all.begin(), all.end(), "ump_0200_callback_init");
        // Guards the next line, which starts one past the step that was found.
        ASSERT_NE(at, all.end());
        EXPECT_EQ(Strings(at + 1, all.end()), c.tail);
        EXPECT_EQ(UMPHelper::HasUserConsent(), c.consent);
        // The log line belongs to form errors only: it is expected for a failed load or show, but
        // not for a failed update.
        EXPECT_EQ(logged_fragment("Failed to load or show consent form"), c.tail.back() == "ump_0320_haserror");
    }
}

TEST_F(UMPHelperTest, ThePublisherConfigurationMessageIsNoError)
{
    rt();
    for (const char* message : {"Failed to read publisher's account configuration", "Network down"}) {
        restart();
        consent().then("request_info_update", Outcome::fail(2, message));
        EXPECT_EQ(run(), 1);
        // Expected to be true for "Network down" only. The other message is passed over without
        // this error line, yet the flow still answers once.
        EXPECT_EQ(logged("[Kavendro.UMPHelper.UpdateConsentStatus] Failed to get the consent info: " +
                         std::string(message)),
                  std::string(message) == "Network down");
    }
}

TEST_F(UMPHelperTest, CanRequestAdsNeedsInitAndASecondRunAnswersThroughTheUpdatedPath)
{
    rt();
    // Asked before any run, the helper says no and logs why.
    EXPECT_FALSE(UMPHelper::CanRequestAds());
    EXPECT_TRUE(logged("[Kavendro.UMPHelper.CanRequestAds] You must first initialize the UMPHelper class and then use "
                       "the features."));
    consent().set_status_before_form(ConsentStatus::Obtained);
    EXPECT_EQ(run(), 1);
    // The second run stops early in Init but still answers its caller. The count below shows that
    // it sent no further update request.
    EXPECT_EQ(run(), 1);
    EXPECT_TRUE(logged("[Kavendro.UMPHelper.Init] STOP | Already inited"));
    EXPECT_EQ(consent().call_log().count("request_info_update"), 1u);
}

}  // namespace
