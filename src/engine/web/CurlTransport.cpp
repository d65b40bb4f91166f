/*
 * Runs HTTP transfers through libcurl in two ways: send() queues a request for one worker thread
 * that drives its transfers together, while perform() runs one on the calling thread. Both use
 * configure() to set up the handle and finish() to turn the outcome into an HttpResponse. Answers
 * to send() go back through the dispatcher. The mutex in Shared guards the inbox, the settings and
 * the multi pointer; a transfer taken from the inbox belongs to the worker alone.
 */
#include "engine/web/CurlTransport.h"

#include "engine/Runtime.h"
#include "engine/compat/Text.h"
#include "engine/system/Log.h"
#include "engine/system/Dispatcher.h"
#include "engine/system/WorkerGroup.h"

#include <curl/curl.h>

#include <cmath>
#include <map>
#include <mutex>
#include <stop_token>
#include <vector>

namespace engine {

namespace {

// libcurl wants its global set-up done before other use; call_once lets any number of transports
// ask for it, from any thread.
void global_init() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

/// False when the URL does not parse or names no host: such a request fails
/// at once instead of reaching whatever a default would resolve to.
bool has_host(const std::string& url) {
    // libcurl reads "http:///x" as host "x"; an empty authority is no host to us.
    const auto scheme_end = url.find("://");
    if (scheme_end == std::string::npos) return false;
    const auto authority = url.find_first_not_of('/', scheme_end + 3);
    if (authority != scheme_end + 3) return false;
    CURLU* u = curl_url();
    if (u == nullptr) return false;
    bool ok = false;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* host = nullptr;
        if (curl_url_get(u, CURLUPART_HOST, &host, 0) == CURLUE_OK && host != nullptr) {
            ok = host[0] != '\0';
            // The host string was allocated by libcurl and must go back through curl_free.
            curl_free(host);
        }
    }
    curl_url_cleanup(u);
    return ok;
}

/// What every transfer of a transport shares, copied for the worker thread.
struct Settings {
    double default_timeout = kDefaultWebTimeoutSeconds;
    std::size_t max_body_bytes = kDefaultMaxWebBodyBytes;
    std::string ca_file;
};

/// One transfer's buffers; lives until its easy handle is cleaned up.
struct Transfer {
    HttpRequest request;
    WebTransport::Completion done;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    HttpHeaders response_headers;
    std::string status_line;
    std::size_t max_body_bytes = kDefaultMaxWebBodyBytes;
    bool body_too_large = false;
    char error[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    // configure() gives libcurl pointers to this object, its error buffer and its request body, so
    // a Transfer must stay at one address. Deleting the copy operations also rules out moves; the
    // queue and the worker pass unique_ptrs instead.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle goes first because it still refers to the header list.
        if (easy != nullptr) curl_easy_cleanup(easy);
        if (headers != nullptr) curl_slist_free_all(headers);
    }
};

size_t on_body(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Written as a subtraction so that the sum cannot overflow. The body never grows past the cap,
    // so the difference cannot wrap either: with a cap of 100 and 90 bytes held, 10 more fit and
    // 11 are refused.
    if (n > t->max_body_bytes - t->body.size()) {
        // Returning less than was given ends the transfer with a write error.
        t->body_too_large = true;
        return 0;
    }
    t->body.append(data, n);
    return n;
}

/// "https" in any letter case: the scheme a redirect may not leave.
bool is_https(const std::string& url) { return compat::starts_with_ignore_case(url, "https://"); }

// Covers both ways the cap is hit: the body callback stopping the transfer, and libcurl refusing
// an announced length.
bool oversized(const Transfer& t, CURLcode code) { return t.body_too_large || code == CURLE_FILESIZE_EXCEEDED; }

size_t on_header(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::string_view line = compat::trim(std::string_view(data, size * count));
    if (compat::starts_with(line, "HTTP/")) {
        // A redirect or a 100 response starts a new header block.
        t->status_line = std::string(line);
        // Dropping the earlier block leaves only the headers of the last response, in step with
        // status_line.
        t->response_headers.clear();
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        // Splits at the first colon, so a value such as "localhost:80" stays whole. Repeated names
        // are kept as separate entries in the order received.
        t->response_headers.push_back({std::string(compat::trim(line.substr(0, colon))),
                                       std::string(compat::trim(line.substr(colon + 1)))});
    }
    // Lines that were skipped count as consumed too; any other number would make libcurl abort the
    // transfer.
    return size * count;
}

// The Transfer must stay alive and in place until its easy handle is cleaned up. False means that
// no handle could be made.
bool configure(Transfer& t, const Settings& settings) {
    t.easy = curl_easy_init();
    if (t.easy == nullptr) return false;
    CURL* e = t.easy;
    const HttpRequest& r = t.request;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    // Keeps libcurl from using signals for time-outs, which would not suit transfers run on
    // several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request begun over https may be redirected to https only; one begun over http may go to
    // either.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, is_https(r.url) ? "https" : "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    t.max_body_bytes = settings.max_body_bytes;
    // Refuses at once an answer whose announced length is over the cap; the
    // body callback catches those that announce none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.max_body_bytes));
    if (!settings.ca_file.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, settings.ca_file.c_str());
    const double timeout = r.effective_timeout(settings.default_timeout);
    // Seconds become whole milliseconds: 2.5 gives 2500.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::llround(timeout * 1000.0)));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, on_header);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);

    const std::string method = compat::to_upper(r.method);
    if (method == "GET") {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (method == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else {
        // CUSTOMREQUEST replaces only the verb. POST mode below still sends the body, so a PUT or
        // DELETE carries its body in the same way.
        if (method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method.c_str());
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The explicit size lets a body with zero bytes in it go out whole. libcurl does not copy
        // POSTFIELDS, so the data has to stay in the Transfer's own request.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
    }
    for (const HttpHeader& h : r.headers) {
        // A header value carrying a line break would smuggle a header of its own.
        if (h.name.find_first_of("\r\n:") != std::string::npos || h.value.find_first_of("\r\n") != std::string::npos)
            continue;
        // The list copies each string, so the temporary may go.
        t.headers = curl_slist_append(t.headers, (h.name + ": " + h.value).c_str());
    }
    // A body is sent at once instead of after a 100-continue round trip.
    t.headers = curl_slist_append(t.headers, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    return true;
}

// Moves the body and headers out of the Transfer, so it is called once per transfer, after libcurl
// is done with it.
HttpResponse finish(Transfer& t, CURLcode code) {
    HttpResponse r;
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        r.status = status;
        r.body = std::move(t.body);
        r.headers = std::move(t.response_headers);
        // A status of 400 or above is a completed exchange: body and headers are still handed
        // over, with the status line as the error. Without a status line, 404 reads "HTTP/1.1
        // 404".
        if (status >= 400) {
            r.result = WebResult::ProtocolError;
            r.error = t.status_line.empty() ? "HTTP/1.1 " + std::to_string(status) : t.status_line;
        } else {
            r.result = WebResult::Success;
        }
        return r;
    }
    if (code == CURLE_OPERATION_TIMEDOUT) return HttpResponse::timed_out();
    // Tested ahead of the general case because a stop by on_body() arrives as a plain write error,
    // whose text would not mention the cap.
    if (oversized(t, code)) {
        r = HttpResponse::connection_error("Response body larger than " + std::to_string(t.max_body_bytes) + " bytes");
        r.result = WebResult::DataProcessingError;
        return r;
    }
    // The error buffer holds the more specific message but may be left empty; then the general
    // text for the code is used.
    std::string text = t.error[0] != '\0' ? std::string(t.error) : std::string(curl_easy_strerror(code));
    r = HttpResponse::connection_error(std::move(text));
    if (code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING) r.result = WebResult::DataProcessingError;
    return r;
}

/// The error line of an answer refused for its size; from any thread.
void report_oversized(const HttpRequest& request, const HttpResponse& response) {
    if (Runtime* rt = Runtime::current()) {
        rt->log().write(LogType::Error, "CurlTransport: the answer of " + request.method + " " + request.url +
                                            " was dropped: " + response.error);
    }
}

}  // namespace

// Held by both the transport and the worker's lambda, so the worker can finish its loop even after
// the transport is gone.
struct CurlTransport::Shared {
    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> inbox;
    CURLM* multi = nullptr;  // owned by the worker while it runs
    Settings settings;
};

CurlTransport::CurlTransport(Dispatcher& dispatcher, WorkerGroup& workers)
    : dispatcher_(dispatcher), workers_(workers), shared_(std::make_shared<Shared>()) {
    global_init();
}

CurlTransport::~CurlTransport() = default;

void CurlTransport::send(HttpRequest request, Completion done) {
    if (!has_host(request.url)) {
        // The refusal takes the same dispatcher route as a real answer, so callers need no
        // separate path for it.
        dispatcher_.post([done = std::move(done)] { done(HttpResponse::connection_error(std::string(kNoHostError))); });
        return;
    }
    auto t = std::make_unique<Transfer>();
    t->request = std::move(request);
    t->done = std::move(done);
    {
        std::lock_guard lock(shared_->mutex);
        // The settings are refreshed with every send, and the worker applies the latest ones to
        // all requests it picks up in one round.
        shared_->settings = Settings{default_timeout(), max_body_bytes(), ca_file_};
        shared_->inbox.push_back(std::move(t));
        // A null multi means the worker has not set up its handle yet; it will find the request in
        // the inbox on its first round. Waking under the lock keeps the handle from being cleaned
        // up meanwhile.
        if (shared_->multi != nullptr) curl_multi_wakeup(shared_->multi);
    }
    if (started_) return;
    started_ = true;
    Dispatcher* dispatcher = &dispatcher_;
    // The lambda captures the shared state and a plain dispatcher pointer but not the transport
    // itself, so the dispatcher must outlive the worker.
    workers_.start("web-transport", [shared = shared_, dispatcher](std::stop_token stop) {
        CURLM* multi = curl_multi_init();
        {
            std::lock_guard lock(shared->mutex);
            shared->multi = multi;
        }
        // Cuts the poll below short when a stop is requested, so that shutdown need not wait out
        // its time limit.
        std::stop_callback wake(stop, [&shared] {
            std::lock_guard lock(shared->mutex);
            if (shared->multi != nullptr) curl_multi_wakeup(shared->multi);
        });
        // Keyed by easy handle, since that is how libcurl names a finished transfer.
        std::map<CURL*, std::unique_ptr<Transfer>> active;
        while (!stop.stop_requested()) {
            std::vector<std::unique_ptr<Transfer>> incoming;
            Settings settings;
            {
                std::lock_guard lock(shared->mutex);
                // Swapping the inbox out keeps the lock short; handles are set up without it, so
                // send() is not held up.
                incoming.swap(shared->inbox);
                settings = shared->settings;
            }
            for (auto& t : incoming) {
                if (!configure(*t, settings)) {
                    dispatcher->post([done = std::move(t->done)] {
                        done(HttpResponse::connection_error("Transfer could not be set up"));
                    });
                    continue;
                }
                curl_multi_add_handle(multi, t->easy);
                CURL* key = t->easy;
                active.emplace(key, std::move(t));
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it = active.find(msg->easy_handle);
                if (it == active.end()) continue;
                // The message is no longer valid once its handle is removed from the multi handle,
                // so the code is copied first.
                const CURLcode code = msg->data.result;
                curl_multi_remove_handle(multi, it->first);
                std::unique_ptr<Transfer> t = std::move(it->second);
                active.erase(it);
                const bool too_large = oversized(*t, code);
                HttpResponse response = finish(*t, code);
                dispatcher->post([done = std::move(t->done), response = std::move(response),
                                  request = std::move(t->request), too_large]() mutable {
                    if (too_large) report_oversized(request, response);
                    done(std::move(response));
                });
            }
            // Waits at most 100 ms, and less when a socket is ready or a wake-up comes. A wake-up
            // sent just before this call is not lost; it makes the poll return at once.
            curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        }
        // The runtime is ending: unfinished transfers are dropped unanswered.
        for (auto& [easy, t] : active) curl_multi_remove_handle(multi, easy);
        // Destroys the transfers, and with them their easy handles, which had to leave the multi
        // handle first.
        active.clear();
        {
            std::lock_guard lock(shared->mutex);
            // Set to null under the lock before the clean-up, so neither send() nor the stop
            // callback can wake a handle that is gone.
            shared->multi = nullptr;
        }
        curl_multi_cleanup(multi);
    });
}

// Blocks the calling thread and uses neither the worker nor the dispatcher; the size report is
// also written from this thread.
HttpResponse CurlTransport::perform(const HttpRequest& request) {
    if (!has_host(request.url)) return HttpResponse::connection_error(std::string(kNoHostError));
    Transfer t;
    // The request is copied because configure() points libcurl at the Transfer's own body.
    t.request = request;
    if (!configure(t, Settings{default_timeout(), max_body_bytes(), ca_file_}))
        return HttpResponse::connection_error("Transfer could not be set up");
    const CURLcode code = curl_easy_perform(t.easy);
    const bool too_large = oversized(t, code);
    HttpResponse response = finish(t, code);
    if (too_large) report_oversized(request, response);
    return response;
}

}  // namespace engine
