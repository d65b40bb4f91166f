#include "game/devtools/dev/DevTesterManager.h"

namespace Kavendro::DevTools {

void DevTesterManager::Init(const std::function<void()>& done)
{
    if (done) {
        done();
    }
}

}  // namespace Kavendro::DevTools
