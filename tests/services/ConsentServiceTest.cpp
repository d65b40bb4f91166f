/*
 * Plays a consent flow against scripted answers: ask for an update and, if consent is required,
 * load a form, show it and note its dismissal. Each callback starts the next call and adds to a
 * shared list of steps, which shows how far the flow got once the test has run some frames. The
 * tests change the status or the scripted outcome to stop it at different points; the last one
 * times a call that only reports being done.
 */
#include "services/ConsentService.h"

#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace engine;
using services::ConsentError;
using services::ConsentStatus;
using services::Outcome;

namespace {

class ConsentServiceTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }

    /// The full flow: update, then load and show the form when required.
    void run_flow() {
        consent.request_info_update({{"tag_for_under_age", false}}, [this](std::optional<ConsentError> e) {
            // The callback carries just an error, so the status is read from the service, as a
            // number: 2 when required, 3 once the form is dismissed.
            steps.push_back(e ? "update failed: " + e->message : "updated " + std::to_string(consent.consent_status()));
            if (e || consent.consent_status() != static_cast<int>(ConsentStatus::Required)) return;
            consent.load_form([this](std::shared_ptr<services::ConsentForm> form, std::optional<ConsentError> le) {
                if (!form) {
                    // Reading the message relies on a null form coming with an error.
                    steps.push_back("load failed: " + le->message);
                    return;
                }
                form->show([this](std::optional<ConsentError>) {
                    steps.push_back("dismissed " + std::to_string(consent.consent_status()));
                });
            });
        });
    }

    services::ConsentService consent;
    std::vector<std::string> steps;
};

TEST_F(ConsentServiceTest, FormTurnsARequiredStatusIntoObtained) {
    run_flow();
    run_frames(5);
    EXPECT_EQ(steps, (std::vector<std::string>{"updated 2", "dismissed 3"}));
    EXPECT_EQ(consent.call_log().names(), (std::vector<std::string>{"request_info_update", "load_form", "show"}));
    EXPECT_EQ(consent.call_log().last("request_info_update").args["params"]["tag_for_under_age"], false);
}

TEST_F(ConsentServiceTest, ScriptedStatusesErrorsAndHangs) {
    consent.set_status_before_form(ConsentStatus::NotRequired);
    run_flow();
    run_frames(3);
    EXPECT_EQ(steps, std::vector<std::string>{"updated 1"}) << "no form when not required";

    steps.clear();
    // Back to Required, so that the scripted error, not the status, is what ends this flow.
    consent.set_status_before_form(ConsentStatus::Required);
    consent.then("request_info_update", Outcome::fail(3, "Failed to read publisher's account configuration"));
    run_flow();
    run_frames(3);
    EXPECT_EQ(steps, std::vector<std::string>{"update failed: Failed to read publisher's account configuration"});

    steps.clear();
    consent.then("request_info_update", Outcome::never());
    run_flow();
    run_for(30.0);
    EXPECT_TRUE(steps.empty()) << "a consent service that never answers holds the flow";
}

TEST_F(ConsentServiceTest, RunUmpProcCallsDoneOnceAfterItsDelayOrNever) {
    int done = 0;
    // Outcomes queued under one name are used in turn: the first run finishes after 2 seconds, the
    // second never does.
    consent.then("RunUMPProc", Outcome::succeed().after_seconds(2.0));
    consent.then("RunUMPProc", Outcome::never());
    consent.run_ump_proc([&] { ++done; });
    run_for(1.9);
    EXPECT_EQ(done, 0);
    // Brings the total to 2.1 seconds, just past the delay; the check before it stood at 1.9.
    run_for(0.2);
    EXPECT_EQ(done, 1);
    consent.run_ump_proc([&] { ++done; });
    run_for(20.0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(consent.ump_runs(), 2);
}

}  // namespace
