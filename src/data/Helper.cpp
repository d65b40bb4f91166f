/*
 * Loads the sheet index, then passes each sheet's text to the parser, either from built-in assets
 * in one call or from a server across several frames. The server routine returns to the built-in
 * load when it has no address, no transport or no usable index. Once it has accepted an index, it
 * takes each sheet from the built-in assets if that version exists there and requests it
 * otherwise. The current loader and the last accepted index are shared state of the runtime.
 */
#include "data/Helper.h"

#include <cstdint>
#include <vector>

#include "app/BuildSetting.h"
#include "app/LogClassPrinter.h"
#include "data/Parser.h"
#include "engine/PerRuntime.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/compat/JsonRead.h"
#include "engine/compat/Record.h"
#include "engine/system/FileSystem.h"
#include "framework/StringExtensions.h"

namespace Kavendro::Statics {

namespace {

using engine::compat::Json;
using Util::StringExtensions;

struct State {
    std::shared_ptr<Helper> singleton;
    std::optional<Json> staticVersionSet;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

const Util::LogClassPrinter& Printer()
{
    static const Util::LogClassPrinter printer("Statics.Helper", "#ffaa00");
    return printer;
}

void Warn(std::string_view func, std::string_view text) { Printer().Warning(func, text); }

// Always logged, whatever the printer's switch: the load goes on without the text.
void Refused(std::string_view func, std::string_view what, const std::string& why)
{
    engine::log(engine::LogType::Error,
                "[Kavendro.Statics.Helper." + std::string(func) + "] " + std::string(what) + " is refused: " + why);
}

// Shared by the request callback and the waiting routine. When done is true and text is empty, the
// request was answered without content; when done is false, no answer has come yet.
struct Pending {
    bool done = false;
    std::optional<std::string> text;
};

std::shared_ptr<Pending> Ask(IStaticsRequester& requester, const std::string& url)
{
    auto pending = std::make_shared<Pending>();
    // The callback owns a share of the result, so an answer that arrives after the routine stopped
    // waiting still has valid memory to write to. Only the first answer counts.
    requester.Get(url, Helper::SERVER_TIMEOUT_SECONDS, [pending](std::optional<std::string> text) {
        if (pending->done) {
            return;
        }
        pending->done = true;
        pending->text = std::move(text);
    });
    return pending;
}

// Waits for the answer while the budget, counted down in unscaled frame
// time, lasts: scaled time stands still at time scale 0.
engine::Routine Co_Await(std::shared_ptr<Pending> pending)
{
    double budget = Helper::SERVER_TIMEOUT_SECONDS;
    // An answer that is already there costs no frame. The caller must check done afterwards,
    // because the loop also ends when the budget runs out.
    while (!pending->done) {
        co_await engine::next_frame();
        budget -= engine::time::unscaled_delta_time();
        // The budget has to fall below zero: with frames of 0.5 seconds, 30 frames bring 15.0 to
        // exactly 0.0 and the wait ends after the 31st.
        if (budget < 0.0) {
            break;
        }
    }
}

bool IsPlainSegment(std::string_view text)
{
    // Dot names are refused although dots are allowed inside a segment, because they would move
    // the path instead of naming a folder. So "1.2-b" passes, while ".." and "a/b" do not.
    if (text.empty() || text == "." || text == "..") {
        return false;
    }
    for (const char c : text) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                        c == '_' || c == '.';
        if (!ok) {
            return false;
        }
    }
    return true;
}

}  // namespace

Helper::Helper(std::shared_ptr<IParser> parser) : _parser(std::move(parser)) {}

// Replacing the singleton does not end a server load in progress, since that routine holds its own
// share of the old loader.
void Helper::Init(std::shared_ptr<IParser> parser) { state().singleton = std::make_shared<Helper>(std::move(parser)); }

std::shared_ptr<Helper> Helper::singleton() { return state().singleton; }

std::string Helper::staticVersions()
{
    const State& s = state();
    return s.staticVersionSet.has_value() ? engine::compat::dump_compact(*s.staticVersionSet) : std::string();
}

std::string Helper::SheetPath(std::string_view fileName, int version)
{
    return engine::compat::format("text{0}statics{1}{2}_{3}", SEP, SEP, fileName, version);
}

bool Helper::LoadData(std::string_view fileName, int version, std::string& loadedString)
{
    std::optional<engine::TextAsset> asset = engine::resources().load_text(SheetPath(fileName, version));
    if (!asset.has_value()) {
        return false;
    }
    loadedString = std::move(asset->text);
    return true;
}

void Helper::Load(const LoadingListener& callback)
{
    const bool result = LoadFromBuiltIn();
    if (callback) {
        callback(result);
    }
}

bool Helper::LoadFromBuiltIn()
{
    const std::optional<engine::TextAsset> index = engine::resources().load_text(std::string(INDEX_PATH));
    if (!index.has_value()) {
        return false;
    }
    engine::compat::JsonRead<Json> json = engine::compat::read_json_as<Json>(index->text);
    if (!json.tree.has_value()) {
        Refused("LoadFromBuiltIn", "the built-in index", json.error);
        return false;
    }
    if (!json.tree->is_object()) {
        return false;
    }
    // The index is stored before its members are parsed because ParseIndexMembers reads it from
    // the shared state. The failed exits above leave the previous index in place.
    state().staticVersionSet = std::move(json.tree);
    ParseIndexMembers();
    return true;
}

void Helper::ParseIndexMembers()
{
    // A copy: a parse hook could in principle load again and replace the index.
    const Json index = *state().staticVersionSet;
    for (const auto& member : index.items()) {
        const int version = StringExtensions::DecodeInt32(StringExtensions::MemberText(member.value()));
        std::string text;
        if (LoadData(member.key(), version, text) && _parser != nullptr) {
            _parser->ParseStatic(member.key(), text);
        }
    }
}

std::optional<std::string> Helper::ServerBaseAddress()
{
    using BuildTools::BuildSetting;
    return ServerBaseAddressFrom(BuildSetting::FIREBASE_URL(), BuildSetting::CODE());
}

std::optional<std::string> Helper::ServerBaseAddressFrom(std::string_view url, std::string_view code)
{
    constexpr std::string_view scheme = "https://";
    // The size test also refuses a bare scheme, so host has at least one character and front()
    // below is valid.
    if (url.size() <= scheme.size() || url.substr(0, scheme.size()) != scheme || !IsPlainSegment(code)) {
        return std::nullopt;
    }
    const std::string_view host = url.substr(scheme.size());
    for (const char c : host) {
        // A query or fragment mark would swallow the path that is appended later. The cast matters
        // where char is signed: bytes above 127 would be negative there and count as control
        // characters.
        if (c == '?' || c == '#' || c == '@' || c == '\\' || static_cast<unsigned char>(c) <= ' ') {
            return std::nullopt;
        }
    }
    if (host.front() == '/') {
        return std::nullopt;
    }
    return std::string(url) + "/" + std::string(code);
}

engine::Routine Helper::Co_LoadFromServer(LoadingListener callback)
{
    // The address is worked out at this call, not when the routine resumes. shared_from_this
    // requires that a shared_ptr already owns the loader, as it does after Init.
    return Co_LoadFromServerOf(shared_from_this(), ServerBaseAddress(), std::move(callback));
}

// Static with parameters by value, because the routine outlives the call that starts it. The
// copies live in its frame, and self keeps the loader alive across every wait.
engine::Routine Helper::Co_LoadFromServerOf(std::shared_ptr<Helper> self, std::optional<std::string> base,
                                            LoadingListener callback)
{
    if (!base.has_value() || self->_requester == nullptr) {
        Warn("Co_LoadFromServer", base.has_value() ? "no transport; loading the built-in sheets"
                                                   : "no https server address in the build configuration; "
                                                     "loading the built-in sheets");
        self->Load(callback);
        co_return;
    }

    // A local share keeps the transport in use until the end, even if SetRequester swaps it during
    // a wait.
    const std::shared_ptr<IStaticsRequester> requester = self->_requester;
    std::shared_ptr<Pending> index = Ask(*requester, *base + "/" + std::string(VERSION) + std::string(POST_FIX));
    co_await Co_Await(index);
    std::optional<Json> json;
    if (index->done && index->text.has_value()) {
        // The size is checked before parsing, so an oversized text costs no parse. Exactly 65536
        // bytes are still accepted.
        if (index->text->size() > MAX_SERVER_INDEX_BYTES) {
            engine::log(engine::LogType::Error,
                        engine::compat::format("[Kavendro.Statics.Helper.Co_LoadFromServer] the server index is {0} "
                                               "bytes, over the limit of {1}; loading the built-in sheets",
                                               index->text->size(), MAX_SERVER_INDEX_BYTES));
        } else {
            engine::compat::JsonRead<Json> read = engine::compat::read_json_as<Json>(*index->text);
            if (!read.tree.has_value()) {
                Refused("Co_LoadFromServer", "the server index", read.error + "; loading the built-in sheets");
            }
            json = std::move(read.tree);
        }
    }
    // Timeout, an answer without text, an oversized index, a parse failure and a non-object all
    // meet here. No sheet has been parsed yet, so the built-in load starts from the same state as
    // a direct one.
    if (!json.has_value() || !json->is_object()) {
        self->Load(callback);
        co_return;
    }

    // From here staticVersions() reports the server's index, although its sheets are still to
    // come.
    state().staticVersionSet = *json;
    engine::FileSystem& files = engine::files();
    const std::string path = engine::FileSystem::join(files.persistent_data_path(), LOCAL_INDEX_FILE);
    engine::log(engine::LogType::Log, "path " + path);
    // A failed write only warns, since the loop below works from the index in memory.
    if (!files.write_atomic(path, engine::compat::dump_compact(*json))) {
        Warn("Co_LoadFromServer", "could not keep a copy of the index");
    }

    // The loop walks the routine's own copy, so another load that replaces the shared index during
    // a wait does not disturb it.
    for (const auto& member : json->items()) {
        const std::string name = member.key();
        // This check comes before the name is used in an asset path or a request address.
        if (!Parser::IsSheetName(name)) {
            Warn("Co_LoadFromServer", "skipping \"" + name + "\": not a sheet of the game");
            continue;
        }
        const int version = StringExtensions::DecodeInt32(StringExtensions::MemberText(member.value()));
        std::string text;
        // The version is part of the asset name, so a raised version misses the built-in sheet:
        // with "Shop" at 4 in the index and only Shop_3 built in, the sheet is requested from the
        // server.
        if (!LoadData(name, version, text)) {
            std::shared_ptr<Pending> sheet =
                Ask(*requester, *base + "/" + name + "/" + std::string(DATA) + std::string(POST_FIX));
            // Sheets are fetched one after another, each with its own budget, so three silent
            // requests take about 45 seconds in total.
            co_await Co_Await(sheet);
            if (!sheet->done) {
                Warn("Co_LoadFromServer", "\"" + name + "\" did not arrive in time");
            }
            // A late or empty answer becomes "" and still goes to the parser, whereas the built-in
            // load skips a sheet it cannot find.
            text = sheet->text.value_or(std::string());
        }
        if (self->_parser != nullptr) {
            self->_parser->ParseStatic(name, text);
        }
    }
    if (callback) {
        // Success means that the index was accepted and every member was visited. It is reported
        // even when some sheets did not arrive.
        callback(true);
    }
}

}  // namespace Kavendro::Statics
