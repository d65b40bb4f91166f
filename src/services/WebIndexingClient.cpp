/*
 * Records the client's calls and holds the choice callback from init() until choose() plays an
 * answer or reset() drops it.
 */
#include "services/WebIndexingClient.h"

#include <utility>

namespace services {

void WebIndexingClient::init(Json config, std::function<void(int)> on_choice)
{
    CallArgs args;
    for (auto it = config.begin(); it != config.end(); ++it) args.add(it.key(), it.value());
    record("init", std::move(args));
    on_choice_ = std::move(on_choice);
    initialised_ = true;
}

void WebIndexingClient::opt_out(const std::string& trigger) { record("opt_out", CallArgs().add("trigger", trigger)); }

void WebIndexingClient::notify_consent_shown() { record("notify_consent_shown"); }

void WebIndexingClient::choose(int choice)
{
    // Does nothing before init() or after reset(); the callback is kept, so repeated choices each
    // reach it.
    if (on_choice_) on_choice_(choice);
}

void WebIndexingClient::reset()
{
    FakeService::reset();
    on_choice_ = {};
    initialised_ = false;
}

}  // namespace services
