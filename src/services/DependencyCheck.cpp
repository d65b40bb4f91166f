#include "services/DependencyCheck.h"

namespace services {

void DependencyCheck::check_and_fix_dependencies(std::function<void(DependencyStatus)> done) {
    record("check_and_fix_dependencies");
    answer("check_and_fix_dependencies", [done = std::move(done)](const Outcome& o) {
        if (!o.ok()) {
            done(DependencyStatus::UnavailableOther);
            return;
        }
        const int status = o.payload().value("status", 0);
        done(status >= 0 && status <= static_cast<int>(DependencyStatus::UnavailableOther)
                 ? static_cast<DependencyStatus>(status)
                 : DependencyStatus::UnavailableOther);
    });
}

}  // namespace services
