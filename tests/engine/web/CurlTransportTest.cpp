/*
 * Runs CurlTransport against real loopback servers, through both the frame-driven WebRequest and
 * the blocking BackgroundHttp. The fixture's server listens on its own thread, with handlers that
 * echo, stall or send bodies of a chosen size. A WebRequest completes as the test steps frames, so
 * tests send first and then wait in wait_done, while BackgroundHttp returns its result straight to
 * the calling thread. Handlers run on server threads and report back through atomics. Teardown has
 * a fixed order: stalled handlers are let go, the runtime shuts down, then the server is stopped
 * and joined.
 */
#include "engine/web/CurlTransport.h"

#include "engine/web/BackgroundHttp.h"
#include "engine/web/MultipartForm.h"
#include "engine/web/WebRequest.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

using namespace engine;

namespace {

/// Writes a fresh self-signed certificate for 127.0.0.1 and its key as PEM
/// files, for a loopback https server that the transport is told to trust.
bool write_loopback_certificate(const std::string& cert_path, const std::string& key_path) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    bool ok = key != nullptr && cert != nullptr;
    if (ok) {
        // The version field counts from zero, so 2 means X.509 v3, the version that can carry the
        // extensions added below.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        // The client connects by address, so the address must appear as an IP alternative name.
        // CA:TRUE lets the same certificate serve as the authority file given to set_ca_file.
        for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                         std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            // A value that cannot be parsed gives null, which clears ok, and freeing null does
            // nothing. X509_add_ext stores a copy, so this one is freed after success too.
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            ok = ok && ext != nullptr && X509_add_ext(cert, ext, -1) == 1;
            X509_EXTENSION_free(ext);
        }
        // Signing comes last because the signature covers the fields and extensions set above.
        ok = ok && X509_sign(cert, key, EVP_sha256()) > 0;
    }
    if (ok) {
        FILE* c = std::fopen(cert_path.c_str(), "wb");
        FILE* k = std::fopen(key_path.c_str(), "wb");
        // Nothing is written unless both files opened. The handles are closed separately below,
        // since one may be open while the other is null.
        ok = c != nullptr && k != nullptr && PEM_write_X509(c, cert) == 1 &&
             PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
        if (c != nullptr) std::fclose(c);
        if (k != nullptr) std::fclose(k);
    }
    X509_free(cert);
    EVP_PKEY_free(key);
    return ok;
}

/// A loopback server on an ephemeral port, stopped with the fixture.
class CurlTransportTest : public testsupport::RuntimeTest {
protected:
    // Handlers are registered before the listener thread starts, and the port is bound first so
    // that url() has its value. A skip or a failed bind returns early and leaves listener not
    // joinable, which TearDown checks.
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
        server.Get("/big", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.get_param_value("size")), 'x'), "text/plain");
        });
        server.Get("/unannounced", [](const httplib::Request& req, httplib::Response& res) {
            // Chunked: no length up front, so only the body itself can show the size.
            const std::size_t size = std::stoul(req.get_param_value("size"));
            // The provider is called again with a growing offset until done(). For size 1000 it
            // writes 700 and then 300 bytes, and the call at offset 1000 ends the body.
            res.set_chunked_content_provider("text/plain", [size](std::size_t offset, httplib::DataSink& sink) {
                if (offset >= size) {
                    sink.done();
                    return true;
                }
                const std::string piece(std::min<std::size_t>(size - offset, 700), 'y');
                return sink.write(piece.data(), piece.size());
            });
        });
        server.Get("/landing", [this](const httplib::Request&, httplib::Response& res) {
            ++plain_hits;
            res.set_content("plain landing", "text/plain");
        });
        server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            // Stalls for at most 300 x 10 ms = 3 s, looking at release in each round so that
            // TearDown need not sit out the whole stall.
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
        // Comes before anything that waits, because the server cannot finish while a handler is
        // still inside /stall.
        release = true;
        if (!listener.joinable()) {
            testsupport::RuntimeTest::TearDown();
            return;
        }
        testsupport::RuntimeTest::TearDown();  // stops the transfer thread first
        // stop() makes listen_after_bind return; joining the listener before it would block.
        server.stop();
        if (listener.joinable()) listener.join();
    }

    [[nodiscard]] std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    /// Steps frames while real transfers run; bounded by wall time.
    bool wait_done(const WebRequest& r, double wall_seconds = 10.0) {
        // Transfers take real time, so the limit is measured on the steady clock and not in
        // simulated time.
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
    // Written by the test thread and read by server threads, hence atomic.
    std::atomic<bool> release{false};
    std::atomic<int> plain_hits{0};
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
    // The three requests are in flight together, so the frames stepped while waiting for one also
    // move the others along.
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
    // The explicit length keeps the two trailing zero bytes. Built from the bare literal, the
    // string would end after 8 bytes and the server would report 8 instead of 10.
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
    // rfind from position 0 is a starts-with test, so the wording after the status code is left
    // open.
    EXPECT_EQ(missing.error().rfind("HTTP/1.1 404", 0), 0u) << missing.error();
    EXPECT_EQ(refused.result(), WebResult::ConnectionError);
    EXPECT_EQ(refused.response_code(), 0);
}

TEST_F(CurlTransportTest, EmptyHostFailsAtOnceWithoutTraffic) {
    for (const char* u : {"", "/json", "http:///country"}) {
        SCOPED_TRACE(u);
        WebRequest r = WebRequest::get(u);
        (void)r.send();
        // A failure follows the same rule as an answer: it is reported in a later frame, not
        // inside send.
        EXPECT_FALSE(r.done());
        step();
        ASSERT_TRUE(r.done()) << "fails in the next dispatch, not after a time-out";
        EXPECT_EQ(r.result(), WebResult::ConnectionError);
    }
    EXPECT_EQ(BackgroundHttp(transport).get_text("", 5.0).status, 0);
}

TEST_F(CurlTransportTest, TimeOutIsAConnectionError) {
    WebRequest r = WebRequest::get(url("/stall"));
    // The handler holds its answer for 3 s, so an end before 2.5 s shows that the 0.3 s limit took
    // effect.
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
    // The main thread sits in join() and steps no frame meanwhile, so post_json has to finish
    // without the frame loop.
    std::thread worker([&] { result = http.post_json(url("/echo"), "{\"tm\":1}", 5.0); });
    worker.join();
    EXPECT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.body, "application/json|{\"tm\":1}");
}

TEST_F(CurlTransportTest, ABodyPastTheCapIsDroppedWithAnErrorLine) {
    transport->set_max_body_bytes(1000);
    struct Case {
        const char* path;
        bool taken;
    };
    // Two sizes are tried on each path, one exactly at the cap and one past it. /big announces its
    // length up front, while /unannounced passes 1000 only with its second piece, at 1400 bytes.
    const Case cases[] = {
        {"/big?size=1000", true},
        {"/big?size=1001", false},
        {"/unannounced?size=1000", true},
        {"/unannounced?size=5000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Clears the lines of the previous case, so the fragment looked for below must come from
        // this request.
        rt().log().clear_capture();
        WebRequest r = WebRequest::get(url(c.path));
        (void)r.send();
        ASSERT_TRUE(wait_done(r));
        if (c.taken) {
            EXPECT_EQ(r.result(), WebResult::Success) << r.error();
            EXPECT_EQ(r.text().size(), 1000u);
        } else {
            EXPECT_EQ(r.result(), WebResult::DataProcessingError);
            EXPECT_TRUE(r.text().empty());
            EXPECT_EQ(r.error(), "Response body larger than 1000 bytes");
            EXPECT_TRUE(logged_fragment("CurlTransport: the answer of GET " + url(c.path) + " was dropped"));
        }
    }
    const HttpTextResult blocking = BackgroundHttp(transport).get_text(url("/unannounced?size=5000"), 5.0);
    EXPECT_FALSE(blocking.ok());
    EXPECT_EQ(blocking.error, "Response body larger than 1000 bytes");
}

TEST_F(CurlTransportTest, RedirectsNeverLeaveHttps) {
    testsupport::TempDir certs;
    const std::string cert = certs.path() + "/cert.pem";
    const std::string key = certs.path() + "/key.pem";
    ASSERT_TRUE(write_loopback_certificate(cert, key));
    httplib::SSLServer secure(cert.c_str(), key.c_str());
    ASSERT_TRUE(secure.is_valid());
    secure.set_keep_alive_max_count(1);  // no idle connection holds stop() up
    secure.Get("/to-plain", [this](const httplib::Request&, httplib::Response& res) { res.set_redirect(url("/landing")); });
    // Captured by reference because the port is known only after binding. It is assigned before
    // the listener thread starts, so the handler reads the final value.
    int secure_port = 0;
    secure.Get("/to-secure", [&secure_port](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("https://127.0.0.1:" + std::to_string(secure_port) + "/secure-landing");
    });
    secure.Get("/secure-landing", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("secure landing", "text/plain");
    });
    secure_port = secure.bind_to_any_port("127.0.0.1");
    ASSERT_GT(secure_port, 0);
    std::thread secure_listener([&secure] { secure.listen_after_bind(); });
    for (int i = 0; i < 500 && !secure.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Without this the self-signed certificate would fail verification, and the downgrade request
    // would end in an error that says nothing about redirects.
    transport->set_ca_file(cert);
    const std::string secure_base = "https://127.0.0.1:" + std::to_string(secure_port);

    WebRequest downgrade = WebRequest::get(secure_base + "/to-plain");
    // A plain http request with no redirect, the control case for the https rule.
    WebRequest upgrade = WebRequest::get(url("/big?size=3"));
    WebRequest stays = WebRequest::get(secure_base + "/to-secure");
    (void)downgrade.send();
    (void)upgrade.send();
    (void)stays.send();
    // Stored instead of asserted: an ASSERT here could return while secure_listener is still
    // joinable, and destroying a joinable std::thread terminates the program.
    const bool all_done = wait_done(downgrade) && wait_done(upgrade) && wait_done(stays);
    const HttpTextResult blocking = BackgroundHttp(transport).get_text(secure_base + "/to-plain", 5.0);
    secure.stop();
    secure_listener.join();
    ASSERT_TRUE(all_done);

    EXPECT_EQ(stays.result(), WebResult::Success) << stays.error();
    EXPECT_EQ(stays.text(), "secure landing");
    EXPECT_EQ(upgrade.result(), WebResult::Success) << "plain addresses still work: " << upgrade.error();
    EXPECT_EQ(downgrade.result(), WebResult::ConnectionError) << downgrade.text();
    EXPECT_TRUE(downgrade.text().empty());
    EXPECT_FALSE(blocking.ok()) << blocking.body;
    // Counted at the server, so zero shows that the plain request was not made at all, not merely
    // that its answer was withheld.
    EXPECT_EQ(plain_hits.load(), 0) << "an https request was led to a plain address";
}

}  // namespace
