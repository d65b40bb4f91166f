/*
 * Posts analytics rows to the ingestion endpoint from one background thread. A row is either
 * stacked, which keeps it in memory and on disk until a full batch has gathered, or sent at once;
 * both ways meet in QueueEnvelope, which wraps the JSON and pushes it onto the queue that SendProc
 * drains. Producers work on State under its mutex, while the sender touches only Shared and
 * reports back through its atomics. A failed post clears maintenance, after which nothing more is
 * queued, though stacked rows are still saved.
 */
#include "game/analytics/Logger.h"

#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "app/FileSaveUtil.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/Record.h"
#include "engine/system/Log.h"
#include "engine/system/Platform.h"
#include "engine/system/Threads.h"
#include "engine/web/BackgroundHttp.h"
#include "game/analytics/TelemetryEndpoints.h"

namespace Kavendro::Analytics::Server {

namespace {

using Core::FileSaveUtil;

constexpr std::string_view kErrorPrefix = "[Kavendro.Analytics.Server.Logger] ERROR : ";
constexpr std::size_t kTables = 3;

// The table's number is its slot in apiEnable, so kTables has to grow along with ETableType.
std::size_t Index(ETableType table) { return static_cast<std::size_t>(table); }

/// What the send thread shares with the producers.
struct Shared {
    explicit Shared(engine::Log& l) : log(l) {}

    engine::Log& log;
    engine::ThreadSafeQueue<std::string> pool;
    // The slot numbered 2 starts switched off. Slots are only ever cleared here, by a reply in
    // Send, and are not set again during the runtime.
    std::array<std::atomic<bool>, kTables> apiEnable{true, true, false};
    // True means that sending is allowed; Fail sets it to false and nothing here sets it back.
    std::atomic<bool> maintenance{true};
    // Counts envelopes the thread has finished with, failed ones included.
    std::atomic<std::int64_t> handled{0};
    // Set before the thread starts, read only by it afterwards.
    std::optional<engine::BackgroundHttp> http;
    std::string url;
};

struct State {
    std::mutex mutex;  // the stacks, their files and the thread's creation
    // Shared ownership, because the send thread holds its own copy: the queue and flags live on
    // even if this State goes first.
    std::shared_ptr<Shared> shared;
    std::optional<std::string> bundleId;
    // A missing key means the table's rows have not been read from disk yet; an empty list means
    // they have.
    std::map<ETableType, std::vector<std::string>> stackedLogSet;
    // Not owned: the worker belongs to the runtime, and null means not started or already given up
    // by Quit.
    engine::WorkerThread* sendThread = nullptr;
    bool quit = false;
    bool toldNoEndpoint = false;
    bool toldKeepLimit = false;
};

State& state()
{
    static engine::PerRuntime<State> current;
    State& s = current.get();
    if (s.shared == nullptr) {
        // Created on first use, since Shared needs the runtime's log and State is built without
        // arguments.
        s.shared = std::make_shared<Shared>(engine::runtime().log());
    }
    return s;
}

// One failure is enough to stop sending for the rest of the runtime, whatever table it came from.
// Envelopes already in the queue are still tried.
void Fail(Shared& shared, const std::string& message)
{
    shared.log.error(std::string(kErrorPrefix) + message);
    shared.maintenance.store(false, std::memory_order_release);
}

void Send(Shared& shared, const std::string& envelope)
{
    const engine::HttpTextResult result = shared.http->post(shared.url, envelope, Logger::CONTENT_TYPE, 0.0);
    if (!result.ok()) {
        // With no error text the status itself is the reason, as in "HTTP status 503".
        Fail(shared, result.error.empty() ? "HTTP status " + std::to_string(result.status) : result.error);
        return;
    }
    Model::LogRespose reply;
    if (!engine::compat::from_text(result.body, reply).parsed) {
        Fail(shared, "the reply is not JSON: " + result.body.substr(0, 200));
        return;
    }
    // This code switches off just the table the reply names. An unknown name changes nothing, and
    // the other tables go on.
    if (reply.code == 888) {
        if (const std::optional<ETableType> table = ParseTableName(reply.table)) {
            shared.apiEnable[Index(*table)].store(false, std::memory_order_release);
        }
    }
}

void SendProc(const std::shared_ptr<Shared>& shared, std::stop_token stop)
{
    while (!stop.stop_requested()) {
        std::optional<std::string> envelope = shared->pool.wait_pop(stop);
        if (!envelope.has_value()) {
            // An empty pop returns to the loop test, so the thread ends on a stop request and not
            // merely because the queue gave nothing.
            continue;
        }
        // Caught per envelope, so an exception neither ends the thread nor skips the count below,
        // on which WaitForHandled depends.
        try {
            Send(*shared, *envelope);
        } catch (const std::exception& e) {
            Fail(*shared, e.what());
        } catch (...) {
            Fail(*shared, "unknown error");
        }
        shared->handled.fetch_add(1, std::memory_order_acq_rel);
    }
}

/// Caller holds the lock.
std::vector<std::string>& StackedList(State& s, ETableType table)
{
    // The first request for a table in this runtime loads what an earlier run left; later ones use
    // the list in memory.
    const auto found = s.stackedLogSet.find(table);
    if (found != s.stackedLogSet.end()) {
        return found->second;
    }
    std::vector<std::string>& list = s.stackedLogSet[table];
    const std::string countText = FileSaveUtil::Load(Logger::CountFileName(table), true, true);
    int count = 0;
    const auto [end, ec] = std::from_chars(countText.data(), countText.data() + countText.size(), count);
    // The whole text must be a number that is not negative: "12" gives 12, while "12x", "-3" and
    // an empty text give 0 and the table starts empty.
    if (ec != std::errc() || end != countText.data() + countText.size() || count < 0) {
        count = 0;
    }
    for (int i = 0; i < count; ++i) {
        std::string row = FileSaveUtil::Load(Logger::RowFileName(table, i), true, true);
        // A row that loads as empty is left out, so the list can be shorter than the stored count.
        if (!row.empty()) {
            list.push_back(std::move(row));
        }
    }
    return list;
}

/// Caller holds the lock.
void QueueEnvelope(State& s, ETableType table, const std::string& json)
{
    Shared& shared = *s.shared;
    // Tested here as well as in StackedLog, because rows sent at once come straight to this point.
    // A refused row is dropped without a message.
    if (s.quit || !shared.maintenance.load(std::memory_order_acquire) ||
        !shared.apiEnable[Index(table)].load(std::memory_order_acquire)) {
        return;
    }
    if (s.sendThread == nullptr) {
        const std::string url = Logger::URL();
        // No thread is started without an endpoint, so the next envelope asks again and one set
        // later is picked up. Once the thread runs, its address stays as it is.
        if (url.empty()) {
            if (!s.toldNoEndpoint) {
                s.toldNoEndpoint = true;
                engine::log(engine::LogType::Log,
                            "[Kavendro.Analytics.Server.Logger] no ingestion endpoint is set: envelopes are dropped");
            }
            return;
        }
        shared.url = url;
        shared.http.emplace();
        std::shared_ptr<Shared> keep = s.shared;
        s.sendThread = &engine::runtime().workers().start(
            "Kavendro.Analytics.Server.Logger", [keep](std::stop_token stop) { SendProc(keep, stop); });
    }
    shared.pool.push(Logger::Envelope(Logger::BundleID(), table, json));
}

std::string Joined(const std::vector<std::string>& rows, std::size_t begin, std::size_t end)
{
    // Takes the half-open range from begin to end: rows a, b, c with 0 and 2 give "a,b". The
    // enclosing brackets come from Envelope.
    std::string out;
    for (std::size_t i = begin; i < end; ++i) {
        if (i > begin) {
            out += ',';
        }
        out += rows[i];
    }
    return out;
}

// Dumping a JSON string adds the quotes and escapes whatever inside it needs escaping.
std::string Quoted(const std::string& text) { return engine::compat::dump_compact(engine::compat::Json(text)); }

template <class F>
std::string NumberText(F value)
{
    // JSON has no way to write NaN or infinity.
    if (!std::isfinite(value)) {
        return "null";
    }
    std::array<char, 64> buffer{};
    // Gives the shortest text that reads back to the same value, whatever the locale. Keeping the
    // float type matters: 0.1f gives "0.1", where the widened double would give a long tail of
    // digits.
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return ec == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

}  // namespace

std::string Logger::URL() { return TelemetryEndpoints::Instance().IngestionUrl(); }

const std::string& Logger::BundleID()
{
    State& s = state();
    // QueueEnvelope calls this with the mutex held, so it must not lock the mutex itself.
    if (!s.bundleId.has_value()) {
        s.bundleId = engine::platform().app().identifier;
    }
    return *s.bundleId;
}

void Logger::Log(const Model::IaaData& data) { StackedLog(ETableType::_iaa, engine::compat::to_compact_text(data)); }

// Frame-rate rows skip the stack: each goes out as an envelope of its own and is not saved to
// disk.
void Logger::Log(const Model::PfData& data) { Log(ETableType::_pf, engine::compat::to_compact_text(data)); }

void Logger::LogBigQuery(const GeneralRow& data, bool immediately)
{
    const std::string json = DictionaryToJson(data);
    if (immediately) {
        Log(ETableType::_ga, json);
    } else {
        StackedLog(ETableType::_ga, json);
    }
}

void Logger::StackedLog(ETableType table, const std::string& json)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Only the table's switch is tested, not maintenance, so rows keep gathering for a later run
    // after a failed post.
    if (json.empty() || !s.shared->apiEnable[Index(table)].load(std::memory_order_acquire)) {
        return;
    }
    std::vector<std::string>& list = StackedList(s, table);
    // The limit holds for each table separately, but the warning is given once for all of them.
    if (static_cast<int>(list.size()) >= STACKED_KEEP_LIMIT) {
        if (!s.toldKeepLimit) {
            s.toldKeepLimit = true;
            engine::log(engine::LogType::Warning, std::string(kErrorPrefix) + "too many rows wait for a send; new rows "
                                                                              "are dropped");
        }
        return;
    }
    list.push_back(json);
    const auto limit = static_cast<std::size_t>(NUMBER_OF_STACKED_LIMIT);
    // A stopped sender would lose the batch: it stays on disk for a later run.
    if (list.size() >= limit && s.shared->maintenance.load(std::memory_order_acquire)) {
        // Normally exactly ten; rows kept by a stopped run go ten at a time.
        std::size_t sent = 0;
        // With a limit of ten and 23 waiting rows, this queues rows 0 to 9 and 10 to 19, sets sent
        // to 20 and leaves three.
        while (list.size() - sent >= limit) {
            QueueEnvelope(s, table, Joined(list, sent, sent + limit));
            sent += limit;
        }
        list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(sent));
        // The remaining rows have moved to the front, so their files are rewritten from index 0.
        // Files with higher numbers may stay behind, but the count saved afterwards keeps
        // StackedList from reading them.
        for (std::size_t i = 0; i < list.size(); ++i) {
            (void)FileSaveUtil::Save(RowFileName(table, static_cast<int>(i)), list[i], true, true);
        }
    } else {
        (void)FileSaveUtil::Save(RowFileName(table, static_cast<int>(list.size()) - 1), list.back(), true, true);
    }
    (void)FileSaveUtil::Save(CountFileName(table), std::to_string(list.size()), true, true);
}

void Logger::Log(ETableType table, const std::string& json)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    QueueEnvelope(s, table, json);
}

std::string Logger::Envelope(std::string_view bundleId, ETableType table, std::string_view rows)
{
    // The rows go in as they are, so they must already be JSON objects, separated by commas when
    // there are several. The result has the form
    // {"api_v":…,"bundle_id":"…","t_id":"…","data":[…]}.
    std::string out = "{\"api_v\":" + std::to_string(API_VERSION) + ",\"bundle_id\":\"";
    out += bundleId;
    out += "\",\"t_id\":\"";
    out += TableName(table);
    out += "\",\"data\":[";
    out += rows;
    out += "]}";
    return out;
}

std::string Logger::DictionaryToJson(const GeneralRow& data)
{
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : data) {
        std::string text;
        if (const auto* t = std::get_if<std::string>(&value)) {
            text = Quoted(*t);
        } else if (const auto* i = std::get_if<std::int32_t>(&value)) {
            text = std::to_string(*i);
        } else if (const auto* l = std::get_if<std::int64_t>(&value)) {
            // A 64-bit integer is written as text, while an int32 stays a bare number: 5 becomes
            // "5" here and 5 above.
            text = "\"" + std::to_string(*l) + "\"";
        } else if (const auto* f = std::get_if<float>(&value)) {
            text = NumberText(*f);
        } else if (const auto* d = std::get_if<double>(&value)) {
            text = NumberText(*d);
        } else if (const auto* b = std::get_if<bool>(&value)) {
            text = *b ? "true" : "false";
        } else if (const auto* j = std::get_if<nlohmann::ordered_json>(&value)) {
            if (j->is_null()) {
                // A null value drops its key as well. The comma is added only after this point, so
                // a skipped entry leaves no stray one.
                continue;
            }
            // Numbers and booleans held as JSON are put in quotes, so 3 becomes "3"; a JSON string
            // goes through Quoted and is not quoted twice.
            text = j->is_string() ? Quoted(j->get<std::string>())
                                  : "\"" + engine::compat::dump_compact(engine::compat::Json(*j)) + "\"";
        }
        if (!first) {
            out += ',';
        }
        first = false;
        out += Quoted(key);
        out += ':';
        out += text;
    }
    out += '}';
    return out;
}

std::string Logger::CountFileName(ETableType table)
{
    return std::string(PREFIX_FILENAME_STACKED) + std::string(TableName(table));
}

std::string Logger::RowFileName(ETableType table, int index)
{
    // The count file's name plus the index. Both names must stay stable between runs, since
    // StackedList rebuilds them to find the saved rows.
    return CountFileName(table) + "_" + std::to_string(index);
}

bool Logger::IsApiEnable(ETableType table)
{
    return state().shared->apiEnable[Index(table)].load(std::memory_order_acquire);
}

bool Logger::IsMaintenance() { return state().shared->maintenance.load(std::memory_order_acquire); }

int Logger::StackedCount(ETableType table)
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    // May read the disk, as StackedList loads the table on its first use.
    return static_cast<int>(StackedList(s, table).size());
}

void Logger::Quit()
{
    State& s = state();
    engine::WorkerThread* thread = nullptr;
    {
        // Setting quit under the lock keeps a later QueueEnvelope from starting a new thread, and
        // taking the pointer out makes a second Quit do nothing.
        std::lock_guard lock(s.mutex);
        s.quit = true;
        thread = s.sendThread;
        s.sendThread = nullptr;
    }
    // After the runtime's end its workers are already joined and gone.
    if (thread != nullptr && !engine::runtime().ended()) {
        // Called after the lock is released, so producers are not held up should the stop have to
        // wait.
        thread->stop();
    }
}

std::int64_t Logger::HandledEnvelopes() { return state().shared->handled.load(std::memory_order_acquire); }

bool Logger::WaitForHandled(std::int64_t count, double timeoutSeconds)
{
    // The local copy keeps the counter alive for the whole wait.
    const std::shared_ptr<Shared> shared = state().shared;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    // The target is a total since the start, not an increment: after 3 handled envelopes, waiting
    // for two more takes a count of 5. It is tested before the clock, so a timeout of 0 still
    // succeeds when the total is already reached.
    while (shared->handled.load(std::memory_order_acquire) < count) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace Kavendro::Analytics::Server
