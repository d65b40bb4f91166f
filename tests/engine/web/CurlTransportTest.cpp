#include "engine/web/CurlTransport.h"

#include "engine/web/BackgroundHttp.h"
#include "engine/web/MultipartForm.h"
#include "engine/web/WebRequest.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

using namespace engine;

namespace {

/// A loopback server on an ephemeral port, stopped with the fixture.
class CurlTransportTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
#if defined(__SANITIZE_THREAD__)
        // The system's server library is not built for ThreadSanitizer, which
        // then reports races inside the server's own thread pool.
        GTEST_SKIP() << "loopback server library is not instrumented for ThreadSanitizer";
#endif
        server.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Echo", req.get_header_value("X-Token"));
            res.set_content("hi " + req.get_param_value("name"), "text/plain");
        });
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        server.Put("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("put:" + req.body, "text/plain");
        });
        server.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            const auto file = req.get_file_value("shot");
            res.set_content(req.get_file_value("channel").content + "|" + file.filename + "|" + file.content_type + "|" +
                                std::to_string(file.content.size()),
                            "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            for (int i = 0; i < 300 && !release.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("too late", "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        listener = std::thread([this] { server.listen_after_bind(); });
        for (int i = 0; i < 500 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        rt();
        transport = std::make_shared<CurlTransport>(rt().dispatcher(), rt().workers());
        WebTransport::install(transport);
    }

    void TearDown() override {
        release = true;
        if (!listener.joinable()) {
            testsupport::RuntimeTest::TearDown();
            return;
        }
        testsupport::RuntimeTest::TearDown();  // stops the transfer thread first
        server.stop();
        if (listener.joinable()) listener.join();
    }

    [[nodiscard]] std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    /// Steps frames while real transfers run; bounded by wall time.
    bool wait_done(const WebRequest& r, double wall_seconds = 10.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wall_seconds);
        while (!r.done() && std::chrono::steady_clock::now() < end) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return r.done();
    }

    httplib::Server server;
    std::thread listener;
    int port = 0;
    std::atomic<bool> release{false};
    std::shared_ptr<CurlTransport> transport;
};

TEST_F(CurlTransportTest, MethodsHeadersAndBodiesRoundTrip) {
    WebRequest get = WebRequest::get(url("/hello?name=%EA%B0%80"));
    get.set_header("X-Token", "abc");
    WebRequest post = WebRequest::post(url("/echo"), "{\"a\":1}", "application/json");
    WebRequest put = WebRequest::put(url("/echo"), "{\"t\":10}");
    (void)get.send();
    (void)post.send();
    (void)put.send();
    EXPECT_FALSE(get.done()) << "send never completes inside the call";
    ASSERT_TRUE(wait_done(get));
    ASSERT_TRUE(wait_done(post));
    ASSERT_TRUE(wait_done(put));
    EXPECT_EQ(get.result(), WebResult::Success);
    EXPECT_EQ(get.response_code(), 200);
    EXPECT_EQ(get.text(), "hi \xea\xb0\x80");
    EXPECT_EQ(get.response_header("x-echo"), "abc");
    EXPECT_EQ(post.text(), "application/json|{\"a\":1}");
    EXPECT_EQ(put.text(), "put:{\"t\":10}");
}

TEST_F(CurlTransportTest, MultipartFormReachesTheServerParsed) {
    MultipartForm form;
    form.add_field("channel", "C01");
    form.add_file("shot", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "shot.png", "image/png");
    WebRequest r = WebRequest::post_form(url("/form"), form);
    (void)r.send();
    ASSERT_TRUE(wait_done(r));
    EXPECT_EQ(r.text(), "C01|shot.png|image/png|10");
}

TEST_F(CurlTransportTest, ErrorKinds) {
    WebRequest missing = WebRequest::get(url("/missing"));
    WebRequest refused = WebRequest::get("http://127.0.0.1:1/none");
    (void)missing.send();
    (void)refused.send();
    ASSERT_TRUE(wait_done(missing));
    ASSERT_TRUE(wait_done(refused));
    EXPECT_EQ(missing.result(), WebResult::ProtocolError);
    EXPECT_EQ(missing.response_code(), 404);
    EXPECT_EQ(missing.text(), "nope");
    EXPECT_EQ(missing.error().rfind("HTTP/1.1 404", 0), 0u) << missing.error();
    EXPECT_EQ(refused.result(), WebResult::ConnectionError);
    EXPECT_EQ(refused.response_code(), 0);
}

TEST_F(CurlTransportTest, EmptyHostFailsAtOnceWithoutTraffic) {
    for (const char* u : {"", "/json", "http:///country"}) {
        SCOPED_TRACE(u);
        WebRequest r = WebRequest::get(u);
        (void)r.send();
        EXPECT_FALSE(r.done());
        step();
        ASSERT_TRUE(r.done()) << "fails in the next dispatch, not after a time-out";
        EXPECT_EQ(r.result(), WebResult::ConnectionError);
    }
    EXPECT_EQ(BackgroundHttp(transport).get_text("", 5.0).status, 0);
}

TEST_F(CurlTransportTest, TimeOutIsAConnectionError) {
    WebRequest r = WebRequest::get(url("/stall"));
    r.set_timeout(0.3);
    const auto begun = std::chrono::steady_clock::now();
    (void)r.send();
    ASSERT_TRUE(wait_done(r, 5.0));
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    EXPECT_EQ(r.result(), WebResult::ConnectionError);
    EXPECT_EQ(r.error(), "Request timeout");
    EXPECT_LT(waited, 2.5) << "the time-out ends the transfer, not the server";

    const HttpTextResult blocking = BackgroundHttp(transport).get_text(url("/stall"), 0.3);
    EXPECT_EQ(blocking.status, 0);
    EXPECT_EQ(blocking.error, "Request timeout");
}

TEST_F(CurlTransportTest, BackgroundHttpBlocksOnAnyThread) {
    BackgroundHttp http(transport);
    HttpTextResult result;
    std::thread worker([&] { result = http.post_json(url("/echo"), "{\"tm\":1}", 5.0); });
    worker.join();
    EXPECT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.body, "application/json|{\"tm\":1}");
}

}  // namespace
