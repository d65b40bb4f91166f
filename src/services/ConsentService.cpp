#include "services/ConsentService.h"

namespace services {

namespace {

std::optional<ConsentError> error_of(const Outcome& o) {
    if (o.ok()) return std::nullopt;
    return ConsentError{o.code(), o.message()};
}

}  // namespace

ConsentService::ConsentService() : FakeService("Consent") {}

void ConsentService::request_info_update(Json params, Updated done) {
    record("request_info_update", CallArgs().add("params", std::move(params)));
    answer("request_info_update", [this, done = std::move(done)](const Outcome& o) {
        if (o.ok()) status_ = static_cast<int>(before_.load());
        done(error_of(o));
    });
}

void ConsentService::load_form(Loaded done) {
    record("load_form");
    answer("load_form", [this, done = std::move(done)](const Outcome& o) {
        if (o.ok()) done(std::make_shared<ConsentForm>(*this), std::nullopt);
        else done(nullptr, error_of(o));
    });
}

void ConsentForm::show(Dismissed on_dismissed) {
    ConsentService* s = service_;
    s->record("show");
    s->answer("show", [s, on_dismissed = std::move(on_dismissed)](const Outcome& o) {
        if (o.ok()) s->status_ = static_cast<int>(s->after_.load());
        on_dismissed(error_of(o));
    });
}

void ConsentService::run_ump_proc(std::function<void()> done) {
    ++ump_runs_;
    record("RunUMPProc");
    answer("RunUMPProc", [done = std::move(done)](const Outcome& o) {
        if (o.ok()) done();
    });
}

}  // namespace services
