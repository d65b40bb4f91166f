#include "services/EndpointTestLabMetrics.h"

namespace services::endpoints {

TestLabMetrics::TestLabMetrics(engine::FakeTransport& fake, const std::string& url)
    : Scripted(fake, "POST", Route::any_when_empty(url)) {}

}  // namespace services::endpoints
