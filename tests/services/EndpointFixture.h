#pragma once
// A runtime with a fake transport installed, and a helper that sends one
// engine web request through it and runs frames until it is done.

#include "engine/web/FakeTransport.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebTransport.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace endpoint_tests {

struct Reply {
    bool done = false;
    engine::WebResult result = engine::WebResult::InProgress;
    long code = 0;
    std::string text;
    std::string error;
    int frames = -1;  ///< frames run from the send until it was done
};

class EndpointTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        rt();
        fake = std::make_shared<engine::FakeTransport>();
        engine::WebTransport::install(fake);
    }

    /// Sends `request`, runs up to `max_frames` frames, reads and disposes it.
    Reply fetch(engine::WebRequest request, int max_frames = 30) {
        const int sent_at = engine::time::frame_count();
        (void)request.send();
        Reply r;
        r.done = rt().run_until([&] { return request.done(); }, max_frames);
        r.result = request.result();
        r.code = request.response_code();
        r.text = request.text();
        r.error = request.error();
        if (r.done) r.frames = engine::time::frame_count() - sent_at;
        request.dispose();
        return r;
    }

    std::shared_ptr<engine::FakeTransport> fake;
};

}  // namespace endpoint_tests
