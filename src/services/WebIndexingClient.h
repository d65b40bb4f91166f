#pragma once
// The web-indexing service's client library. Nothing leaves the machine:
// `init` records the consent-screen configuration it was given and keeps the
// choice callback; `opt_out` and `notify_consent_shown` are recorded; the
// device-authorisation status, the device id and the client's choice values
// are plain fields a test may set. `choose` plays the client's consent screen
// answering with a choice.

#include "services/FakeService.h"

#include <functional>
#include <string>

namespace services {

class WebIndexingClient : public FakeService {
public:
    /// The client's choice values.
    static constexpr int kNoChoice = -1;
    static constexpr int kAgreed = 1;
    static constexpr int kDisagreed = 0;

    WebIndexingClient() : FakeService("WebIndexingClient") {}

    /// Recorded as "init" with every member of `config`.
    void init(Json config, std::function<void(int)> on_choice);
    /// Recorded as "opt_out" with the trigger.
    void opt_out(const std::string& trigger);
    /// Recorded as "notify_consent_shown".
    void notify_consent_shown();
    /// Runs the choice callback given to init, if any.
    void choose(int choice);

    [[nodiscard]] bool initialised() const { return initialised_; }

    std::string auth_status = "not_authorized";
    std::string device_id = "web-indexing-device";

    void reset() override;

private:
    std::function<void(int)> on_choice_;
    bool initialised_ = false;
};

}  // namespace services
