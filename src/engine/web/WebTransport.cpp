/*
 * Keeps one shared transport behind a mutex, together with the serial of the runtime it belongs
 * to, so that current() can tell a leftover from an earlier runtime and replace it.
 */
#include "engine/web/WebTransport.h"

#include "engine/Runtime.h"
#include "engine/web/CurlTransport.h"

#include <cstdint>
#include <mutex>

namespace engine {

namespace {

struct Installed {
    std::mutex mutex;
    std::uint32_t serial = 0;
    std::shared_ptr<WebTransport> transport;
};

Installed& installed() {
    static Installed slot;
    return slot;
}

}  // namespace

std::shared_ptr<WebTransport> WebTransport::current() {
    Runtime& rt = runtime();
    Installed& slot = installed();
    std::lock_guard lock(slot.mutex);
    // install(nullptr) leaves an empty slot with a matching serial, so the null test is what
    // brings the default back.
    if (!slot.transport || slot.serial != rt.serial()) {
        slot.transport = std::make_shared<CurlTransport>(rt.dispatcher(), rt.workers());
        slot.serial = rt.serial();
    }
    return slot.transport;
}

void WebTransport::install(std::shared_ptr<WebTransport> t) {
    Runtime& rt = runtime();
    Installed& slot = installed();
    std::lock_guard lock(slot.mutex);
    slot.transport = std::move(t);
    slot.serial = rt.serial();
}

}  // namespace engine
