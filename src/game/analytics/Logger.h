#pragma once
// The analytics server's sender. Rows are wrapped into one JSON envelope per
// table,
//     {"api_v":241210,"bundle_id":"B","t_id":"T","data":[R,R,...]}
// and posted one envelope at a time from a background thread. Ad-revenue and
// general rows are first stacked in small files until ten are collected, so
// rows survive restarts (up to nine per table wait on disk).
//
// The sender stops for the rest of the run after its first failed send, and
// a reply with code 888 switches that reply's table off for the run. While
// stopped, rows keep stacking on disk and go out in a later run, ten to an
// envelope.
//
// Producers (the main thread) stack and queue under one lock; the send
// thread only takes envelopes and sends them. The thread is one of the
// runtime's workers: Quit stops and joins it, and so does the runtime's end;
// envelopes still queued then are lost. State belongs to the current runtime.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/compat/OrderedMap.h"
#include "game/analytics/ServerLogModels.h"

namespace Kavendro::Analytics::Server {

/// A value of a general row, by the kind it is written as.
using GeneralValue = std::variant<std::string,           // a text, quoted
                                  std::int32_t,          // bare
                                  std::int64_t,          // a quoted number
                                  float,                 // bare
                                  double,                // bare
                                  bool,                  // bare
                                  nlohmann::ordered_json  // a row field: quoted text of its value
                                  >;
using GeneralRow = engine::compat::OrderedMap<std::string, GeneralValue>;

class Logger {
public:
    static constexpr const char* PREFIX_FILENAME_STACKED = "lg_pfs";
    static constexpr int NUMBER_OF_STACKED_LIMIT = 10;
    static constexpr int API_VERSION = 241210;
    static constexpr const char* CONTENT_TYPE = "application/json; charset=utf-8";
    /// Rows a table keeps on disk at most while the sender is stopped; later
    /// ones are dropped.
    static constexpr int STACKED_KEEP_LIMIT = 10 * NUMBER_OF_STACKED_LIMIT;

    /// The ingestion endpoint's address, a setting; empty: nothing is sent.
    [[nodiscard]] static std::string URL();
    /// The app's identifier, read once per run.
    [[nodiscard]] static const std::string& BundleID();

    /// An ad-revenue row: stacked.
    static void Log(const Model::IaaData& data);
    /// A frame-rate row: sent alone.
    static void Log(const Model::PfData& data);
    /// A general row: alone with `immediately`, stacked otherwise.
    static void LogBigQuery(const GeneralRow& data, bool immediately);

    /// Adds a row to the table's stack; the tenth row sends the whole stack.
    static void StackedLog(ETableType table, const std::string& json);
    /// Wraps rows (already joined by commas) into an envelope and queues it
    /// for the send thread, starting the thread with the first envelope.
    static void Log(ETableType table, const std::string& json);

    /// The envelope text, byte for byte.
    [[nodiscard]] static std::string Envelope(std::string_view bundleId, ETableType table, std::string_view rows);
    /// A general row's JSON text: texts escaped, 32-bit integers, floats and
    /// flags bare, 64-bit integers and row fields as strings of their text.
    [[nodiscard]] static std::string DictionaryToJson(const GeneralRow& data);

    /// The stacking files' record names (stored through the file store with
    /// both of its encodings).
    [[nodiscard]] static std::string CountFileName(ETableType table);
    [[nodiscard]] static std::string RowFileName(ETableType table, int index);

    /// The table may be written (the frame-rate table never is).
    [[nodiscard]] static bool IsApiEnable(ETableType table);
    /// False once a send has failed in this run.
    [[nodiscard]] static bool IsMaintenance();
    /// Rows stacked for the table now (loading its files on first use).
    [[nodiscard]] static int StackedCount(ETableType table);

    /// Stops the send thread and waits for it; later envelopes are dropped.
    static void Quit();

    /// Envelopes the send thread has finished with, sent or not (tests wait on it).
    [[nodiscard]] static std::int64_t HandledEnvelopes();
    /// Waits, in wall time up to `timeoutSeconds`, until HandledEnvelopes
    /// reaches `count`; false when it did not.
    static bool WaitForHandled(std::int64_t count, double timeoutSeconds = 5.0);

    Logger() = delete;
};

}  // namespace Kavendro::Analytics::Server
