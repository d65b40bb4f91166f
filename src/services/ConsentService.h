#pragma once
// The consent service stand-in: an information update, a consent status and
// a form that may change it. Scripted calls: "request_info_update",
// "load_form", "show", and "RunUMPProc" for the interim one-call flow.
// By default every call answers, so a start-up never hangs unless a test
// scripts never().

#include "services/FakeService.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace services {

struct ConsentError {
    int code = 0;
    std::string message;
};

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

class ConsentService;

class ConsentForm {
public:
    using Dismissed = std::function<void(std::optional<ConsentError>)>;
    explicit ConsentForm(ConsentService& service) : service_(&service) {}
    /// On success the status becomes the scripted after-form status.
    void show(Dismissed on_dismissed);

private:
    ConsentService* service_;
};

class ConsentService : public FakeService {
public:
    using Updated = std::function<void(std::optional<ConsentError>)>;
    using Loaded = std::function<void(std::shared_ptr<ConsentForm>, std::optional<ConsentError>)>;

    ConsentService();

    void request_info_update(Json params, Updated done);
    [[nodiscard]] int consent_status() const { return status_.load(); }
    void load_form(Loaded done);
    /// Calls `done` once per run when its outcome succeeds; runs are counted.
    void run_ump_proc(std::function<void()> done);
    [[nodiscard]] int ump_runs() const { return ump_runs_.load(); }

    // Controls.
    void set_status_before_form(ConsentStatus s) { before_ = s; }
    void set_status_after_form(ConsentStatus s) { after_ = s; }

private:
    friend class ConsentForm;
    std::atomic<int> status_{static_cast<int>(ConsentStatus::Unknown)};
    std::atomic<ConsentStatus> before_{ConsentStatus::Required};
    std::atomic<ConsentStatus> after_{ConsentStatus::Obtained};
    std::atomic<int> ump_runs_{0};
};

}  // namespace services
