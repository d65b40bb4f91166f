/*
 * Reports a log entry to a Slack channel as a message, a threaded reply and a screenshot. Co_Send
 * drives the sequence: it posts the alert, answers it with the call stack and device data, saves a
 * picture of the screen, then asks for an upload address, sends the file and completes the upload
 * in the same thread. Each step waits for the one before, and a failed step is logged and ends the
 * sequence. The timestamp returned for the first message ties the later parts to its thread. Send
 * does not start this sequence; it only writes to the call journal.
 */
#include "game/devtools/dev/SlackLogger.h"

#include <memory>
#include <optional>
#include <span>

#include "app/BuildSetting.h"
#include "app/ChatReportSettings.h"
#include "engine/Runtime.h"
#include "engine/compat/DateTime.h"
#include "engine/compat/Format.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "engine/system/Platform.h"
#include "engine/ui/Screenshot.h"
#include "engine/ui/Texture2D.h"
#include "engine/web/MultipartForm.h"
#include "engine/web/UrlEscape.h"
#include "engine/web/WebRequest.h"
#include "framework/util/CallJournal.h"
#include "game/devtools/dev/DevTesterManager.h"

namespace Kavendro::Core {

namespace {

using Json = nlohmann::ordered_json;
using BuildTools::BuildSetting;

void Log(const std::string& text) { engine::log(engine::LogType::Log, text); }

// Slack shows text between triple backticks as a preformatted block, which keeps the line breaks
// and spacing of a call stack.
[[nodiscard]] std::string Fenced(const std::string& text) { return "```" + text + "```"; }

// The member is called short_ because short is a C++ keyword; the JSON key has no underscore.
Json ToJson(const SlackField& f) { return Json{{"title", f.title}, {"value", f.value}, {"short", f.short_}}; }

Json ToJson(const SlackAttachment& a)
{
    // Created as an array so that an attachment without fields gives [] and not null.
    Json fields = Json::array();
    for (const SlackField& f : a.fields) fields.push_back(ToJson(f));
    return Json{{"fallback", a.fallback},       {"color", a.color},       {"pretext", a.pretext},
                {"author_name", a.author_name}, {"author_link", a.author_link}, {"author_icon", a.author_icon},
                {"title", a.title},             {"title_link", a.title_link},   {"text", a.text},
                {"fields", fields},             {"image_url", a.image_url},     {"thumb_url", a.thumb_url},
                {"footer", a.footer},           {"footer_icon", a.footer_icon}, {"ts", a.ts}};
}

/// The JSON object of a response; none (and `reason` set) when it does not parse.
[[nodiscard]] std::optional<nlohmann::json> Parse(const std::string& text, std::string& reason)
{
    // nlohmann::json::parse throws on malformed text. Catching it here lets the routines treat a
    // bad answer as an ordinary failure with a reason to log.
    try {
        nlohmann::json parsed = nlohmann::json::parse(text);
        // Valid JSON such as [] or 5 is refused too, because Text and Flag look values up by key.
        if (!parsed.is_object()) {
            reason = "not an object";
            return std::nullopt;
        }
        return parsed;
    } catch (const std::exception& e) {
        reason = e.what();
        return std::nullopt;
    }
}

// Gives an empty text for a missing key and for a value of another type: a numeric "ts" reads as
// empty and does not throw.
[[nodiscard]] std::string Text(const nlohmann::json& j, const char* key)
{
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only a real JSON true counts; a missing key, 1 or the text "true" reads as false.
[[nodiscard]] bool Flag(const nlohmann::json& j, const char* key)
{
    const auto it = j.find(key);
    return it != j.end() && it->is_boolean() && it->get<bool>();
}

/// A request to the chat service itself: the bearer header on it.
[[nodiscard]] engine::WebRequest ChatPost(const std::string& url, const Json& body)
{
    // dump() throws when a string is not valid UTF-8, so the texts put into a body must already be
    // UTF-8.
    engine::WebRequest request = engine::WebRequest::post(url, body.dump(), "application/json; charset=utf-8");
    request.set_header("Authorization", "Bearer " + ChatReportSettings::Instance()._token);
    return request;
}

/// Posts a message; the answer's `ts` when it says ok, none otherwise (logged either way).
engine::Routine PostMessage(const SlackMessage& message, const char* what, std::optional<std::string>& ts)
{
    // Cleared first, so a timestamp left from an earlier message cannot pass for the success of
    // this one. Both message and ts are references: the caller must keep them alive until the
    // routine ends, which Co_Send does by awaiting it.
    ts.reset();
    engine::WebRequest request = ChatPost(ChatReportSettings::Instance()._messageUrl, SlackLogger::ToJson(message));
    const engine::PredicateWait sent = request.send();
    co_await sent;
    // Two checks are needed. This one covers the transfer, while the "ok" flag below covers a
    // request that Slack received but turned down, which it reports in the body.
    if (request.result() != engine::WebResult::Success) {
        Log(std::string("[SlackLogger] Send ") + what + " failed. " + request.error());
        co_return;
    }
    std::string reason;
    const std::optional<nlohmann::json> response = Parse(request.text(), reason);
    if (!response) {
        Log("[SlackLogger] response parsing failed. " + reason);
        co_return;
    }
    if (!Flag(*response, "ok")) {
        Log(std::string("[SlackLogger] Send ") + what + " failed. " + request.text());
        co_return;
    }
    Log(std::string("[SlackLogger] Send ") + what + " success.");
    // Set only after "ok". An answer without a "ts" string leaves an empty text here, which
    // callers still see as sent.
    ts = Text(*response, "ts");
}

}  // namespace

// Records the type name and the message joined by a bar; the stack trace is not used. No request
// is made from here.
void SlackLogger::Send(engine::LogType type, const std::string& message, const std::string& /*stackTrace*/)
{
    Util::CallJournal::Record("SlackLogger.Send", std::string(engine::log_type_name(type)) + "|" + message);
}

void SlackLogger::SendErrorEvent() {}

nlohmann::ordered_json SlackLogger::ToJson(const SlackMessage& m)
{
    Json attachments = Json::array();
    // The qualified name is needed: inside the class a plain ToJson finds only the class's own
    // overloads, which hide the helper for attachments.
    for (const SlackAttachment& a : m.attachments) attachments.push_back(Kavendro::Core::ToJson(a));
    return Json{{"channel", m.channel},     {"text", m.text},           {"username", m.username},
                {"icon_emoji", m.icon_emoji}, {"thread_ts", m.thread_ts}, {"attachments", attachments}};
}

nlohmann::ordered_json SlackLogger::ToJson(const CompleteUploadRequest& r)
{
    // Starts as an array, so an empty file list is still written as [].
    Json files = Json::array();
    for (const FileInfo& f : r.files) files.push_back(Json{{"id", f.id}, {"title", f.title}});
    return Json{{"files", files},
                {"initial_comment", r.initial_comment},
                {"thread_ts", r.thread_ts},
                {"channels", r.channels},
                {"channel_id", r.channel_id}};
}

// Builds the headline with the build kind, platform and version in backticks, then the developer's
// mention. The mentions argument follows with no separator, so each entry in it must bring its own
// leading space.
std::string SlackLogger::MessageText(bool deployAll, const std::string& version, const std::string& developerId,
                                     const std::string& mentions)
{
    return engine::compat::format("`Alert!`  `{0}`  `{1}`  `v{2}`\n\n<@{3}>{4}\n\n  ", deployAll ? "QA" : "DEV",
                                  ChatReportSettings::PLATFORM_TYPE, version, developerId, mentions);
}

std::string SlackLogger::AdditionalData(const std::string& testerName, const std::string& adId,
                                        const std::string& deviceName, const std::string& deviceModel,
                                        const std::string& operatingSystem)
{
    return "\n`Tester Name:`  " + testerName + "\n`Ad Id:`      " + adId + "\n`Device Name:` " + deviceName +
           "\n`Device Model:` " + deviceModel + "\n`Operating System:` " + operatingSystem + "\n" +
           std::string(20, ' ');
}

std::string SlackLogger::ScreenshotName(const std::string& productName, const std::string& stamp)
{
    std::string name = productName + "_screenshot_" + stamp + ".png";
    // Replaces spaces in the whole name, product included: "My Game" gives My_Game_screenshot_,
    // the stamp and .png.
    for (char& c : name) {
        if (c == ' ') c = '_';
    }
    return name;
}

// The texts are taken by value because the routine is suspended many times and references to the
// caller's strings might not last. Its locals live in the coroutine frame, so the inner routines
// it awaits can safely refer to them.
engine::Routine SlackLogger::Co_Send(engine::LogType type, std::string message, std::string stackTrace)
{
    std::string mentions;
    // Each id brings a leading space, so ids A and B give " <@A> <@B>", which MessageText appends
    // straight after the main developer.
    for (const std::string& id : BuildSetting::EX_DEVELOPER_IDS()) mentions += " <@" + id + ">";
    const engine::AppInfo app = engine::platform().app();
    const std::string channel = BuildSetting::SLACK();
    // Slack reads a name between colons as an emoji, so the build code must be the name of one.
    const std::string icon = ":" + BuildSetting::CODE() + ":";

    SlackMessage first;
    first.channel = channel;
    first.text = MessageText(BuildSetting::IS_DeployAll(), app.version, BuildSetting::DEVELOPER_ID(), mentions);
    first.username = app.product_name;
    first.icon_emoji = icon;
    SlackAttachment alert;
    alert.color = "ff5040";
    alert.title = "🚨" + std::string(engine::log_type_name(type)) + ":";
    alert.text = Fenced(message);
    first.attachments.push_back(alert);

    std::optional<std::string> ts;
    engine::Routine postFirst = PostMessage(first, "message", ts);
    co_await postFirst;
    // Without the first message there is no thread to answer, so nothing more is posted and no
    // picture is taken.
    if (!ts) co_return;

    SlackMessage reply;
    reply.channel = channel;
    reply.username = app.product_name;
    reply.icon_emoji = icon;
    // This timestamp turns the post into a reply under the first message.
    reply.thread_ts = *ts;
    reply.text = "\n\n  ";
    SlackAttachment stack;
    stack.color = "5040ff";
    stack.title = "📄 Callstack";
    stack.text = Fenced(stackTrace);
    const engine::DeviceInfo device = engine::platform().device();
    SlackAttachment data;
    data.color = "50ff40";
    data.title = "🔍 Additional Data";
    data.text = AdditionalData(DevTester::DevTesterManager::DisplayName(), DevTester::DevTesterManager::AdId(),
                               device.name, device.model, device.operating_system);
    reply.attachments = {stack, data};
    // Kept apart, because the next PostMessage resets ts and fills it with the reply's own
    // timestamp, while the screenshot belongs in the first message's thread.
    const std::string threadTs = *ts;
    engine::Routine postReply = PostMessage(reply, "thread message", ts);
    co_await postReply;
    if (!ts) co_return;

    // Waits until the frame has ended before the screen is captured.
    co_await engine::end_of_frame();
    // The time to the second goes into the file name: a capture at 14:07:09 ends in 140709. Two
    // captures within one second would share a name.
    const std::string stamp = engine::compat::DateTime(engine::clock().local_now()).format("yyyyMMddHHmmss");
    const std::string fileName = ScreenshotName(app.product_name, stamp);
    engine::FileSystem& files = engine::runtime().files();
    const std::string path = files.persistent_data_path() + "/" + fileName;
    {
        // The block limits the picture's life: the shared pointer keeps it through the frame wait
        // and the encoding, then lets go before the longer wait below.
        std::shared_ptr<engine::Texture2D> picture = engine::Screenshot::capture_as_texture();
        co_await engine::end_of_frame();
        if (picture) {
            const std::vector<std::uint8_t> png = picture->encode_png();
            (void)files.write_all_bytes(path, std::span<const std::uint8_t>(png.data(), png.size()));
        }
    }
    co_await engine::wait_seconds(2.0);

    // This is where a failed capture or write shows up: no file, or a size that cannot be read,
    // ends the routine. An empty file passes here, but Co_GetUploadUrl refuses its size of 0.
    const std::optional<std::uint64_t> size = files.exists(path) ? files.size(path) : std::nullopt;
    if (!size) {
        Log("[SlackLogger] Failed to make a Screenshop");
        co_return;
    }
    bool granted = false;
    std::string uploadUrl;
    std::string fileId;
    // The callback writes to locals by reference. That holds because getUrl is awaited right
    // after, while this frame and its variables still exist.
    engine::Routine getUrl = Co_GetUploadUrl(fileName, static_cast<std::int64_t>(*size),
                                             [&](bool ok, const std::string& url, const std::string& id) {
                                                 granted = ok;
                                                 uploadUrl = url;
                                                 fileId = id;
                                             });
    co_await getUrl;
    // An "ok" answer can still lack the address or the id, since Text then gives an empty string,
    // so both are checked as well as the flag.
    if (!granted || uploadUrl.empty() || fileId.empty()) {
        Log(engine::compat::format("[SlackLogger] Failed to get upload url. {0} {1}", fileName,
                                   static_cast<std::int64_t>(*size)));
        co_return;
    }
    const std::optional<std::vector<std::uint8_t>> bytes = files.read_all_bytes(path);
    bool uploaded = false;
    engine::Routine upload = UploadFileData(uploadUrl, bytes ? std::string(bytes->begin(), bytes->end()) : std::string(),
                                            fileName, [&](bool ok) { uploaded = ok; });
    co_await upload;
    if (!uploaded) {
        Log("[SlackLogger] Failed to upload file. " + fileName);
        co_return;
    }
    // The callback ignores the outcome, as CompleteFileUpload logs it itself. The closing "End"
    // therefore marks the end of the sequence, not its success.
    engine::Routine complete = CompleteFileUpload(fileId, fileName, "Screenshot", threadTs, [](bool) {});
    co_await complete;
    Log("[SlackLogger] End");
}

// Asks Slack for an address to upload to and for the id of the future file. Each path calls done
// exactly once: with true and both texts after an "ok", otherwise with false and empty texts.
engine::Routine SlackLogger::Co_GetUploadUrl(std::string fileName, std::int64_t fileSize, UploadUrlDone done)
{
    const auto failed = [&] {
        Log(engine::compat::format("[SlackLogger.GetUploadUrl] Failed to get upload url. {0} {1}", fileName, fileSize));
        done(false, {}, {});
    };
    Log(engine::compat::format("[SlackLogger.GetUploadUrl] Begin. {0} {1}", fileName, fileSize));
    // An empty name or a size of 0 or less fails at once, before a request is made.
    if (fileName.empty() || fileSize <= 0) {
        failed();
        co_return;
    }
    // The file name is escaped: a "&" or "#" in it cannot change the query.
    const std::string url = engine::url_with_query(ChatReportSettings::Instance()._uploadUrlEndpoint,
                                                   {{"filename", fileName}, {"length", std::to_string(fileSize)}});
    Log("[SlackLogger.GetUploadUrl] url: " + url);
    engine::WebRequest request = engine::WebRequest::get(url);
    // The header is set by hand because ChatPost only builds JSON posts and this is a GET.
    request.set_header("Authorization", "Bearer " + ChatReportSettings::Instance()._token);
    const engine::PredicateWait sent = request.send();
    co_await sent;
    if (request.result() != engine::WebResult::Success) {
        failed();
    } else {
        Log("[SlackLogger.GetUploadUrl] response: " + request.text());
        std::string reason;
        const std::optional<nlohmann::json> response = Parse(request.text(), reason);
        // Calls done directly and not through failed(), since the parsing reason has already been
        // logged.
        if (!response) {
            Log("[SlackLogger.GetUploadUrl] response parsing failed. " + reason);
            done(false, {}, {});
        } else if (Flag(*response, "ok")) {
            done(true, Text(*response, "upload_url"), Text(*response, "file_id"));
        } else {
            failed();
        }
    }
    Log(engine::compat::format("[SlackLogger.GetUploadUrl] End. {0} {1}", fileName, fileSize));
}

// Sends the file's bytes as a multipart form to the address from Co_GetUploadUrl. It calls done
// once, with the outcome of the transfer.
engine::Routine SlackLogger::UploadFileData(std::string uploadUrl, std::string bytes, std::string fileName, Done done)
{
    Log("[SlackLogger.UploadFileData] Begin. url: " + uploadUrl + ",   file: " + fileName);
    engine::MultipartForm form;
    // The bytes are moved into the form to spare a copy of the picture, so the parameter must not
    // be read after this line.
    form.add_file("file", std::move(bytes), fileName, "image/png");
    // The upload address carries its own authorisation: no token with it.
    engine::WebRequest request = engine::WebRequest::post_form(uploadUrl, form);
    const engine::PredicateWait sent = request.send();
    co_await sent;
    Log("[SlackLogger.UploadFileData] response: " + request.text());
    // Judged by the request's result alone; the body is logged above but not parsed, unlike the
    // answers to the other calls.
    if (request.result() == engine::WebResult::Success) {
        Log("[SlackLogger.UploadFileData] Upload file success. " + fileName);
        done(true);
    } else {
        Log("[SlackLogger.UploadFileData] Upload file failed. ");
        done(false);
    }
}

// Last step of the upload: names the file by its id and ties it to a channel and thread. It must
// follow a successful UploadFileData, and done is called once on each path.
engine::Routine SlackLogger::CompleteFileUpload(std::string fileId, std::string fileName, std::string comment,
                                                std::string threadTs, Done done)
{
    Log("[SlackLogger.CompleteFileUpload] Begin. fileId: " + fileId + ", fileName: " + fileName +
        ", message: " + comment + ", threadTs: " + threadTs);
    CompleteUploadRequest body;
    // The file name doubles as the title shown for the file.
    body.files.push_back({fileId, fileName});
    // The same channel goes into both keys of the request.
    body.channel_id = BuildSetting::SLACK();
    body.channels = BuildSetting::SLACK();
    body.initial_comment = comment;
    body.thread_ts = threadTs;
    engine::WebRequest request = ChatPost(ChatReportSettings::Instance()._completeUrl, ToJson(body));
    const engine::PredicateWait sent = request.send();
    co_await sent;
    Log("[SlackLogger.CompleteFileUpload] response: " + request.text());
    if (request.result() != engine::WebResult::Success) {
        Log("[SlackLogger.CompleteFileUpload] Failed to complete file upload. " + fileName);
        done(false);
        co_return;
    }
    std::string reason;
    // As in PostMessage, a completed transfer is not enough: the body must parse as an object and
    // carry a true "ok" before done gets true.
    const std::optional<nlohmann::json> response = Parse(request.text(), reason);
    if (!response) {
        Log("[SlackLogger.CompleteFileUpload] response parsing failed. " + reason);
        done(false);
    } else if (Flag(*response, "ok")) {
        Log("[SlackLogger.CompleteFileUpload] Complete file upload success. " + fileName);
        done(true);
    } else {
        Log("[SlackLogger.CompleteFileUpload] Failed to complete file upload. " + fileName);
        done(false);
    }
}

}  // namespace Kavendro::Core
