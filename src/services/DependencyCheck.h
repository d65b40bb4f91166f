#pragma once
// The app-services dependency check: an asynchronous status. Scripted call
// "check_and_fix_dependencies"; a success answers the payload's "status"
// (default Available), a failure or a time-out UnavailableOther. Answers may
// come on a worker thread, and late.

#include "services/FakeService.h"

#include <functional>

namespace services {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

class DependencyCheck : public FakeService {
public:
    DependencyCheck() : FakeService("DependencyCheck") {}
    void check_and_fix_dependencies(std::function<void(DependencyStatus)> done);
};

}  // namespace services
