#include "engine/ui/UiInputDispatcher.h"

#include "engine/Runtime.h"

namespace engine {

UiInputDispatcher* UiInputDispatcher::current() {
    // Creation order decides among several, as for any first-of-type query.
    UiInputDispatcher* d = find_first_of_type<UiInputDispatcher>();
    return d != nullptr && d->enabled() ? d : nullptr;
}

}  // namespace engine
