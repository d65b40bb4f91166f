#pragma once
// The error report of developer builds (compiled into them only): the app's
// log hook hands every error and exception here. A report would be a message
// in the team channel naming the build and mentioning the developers, a
// reply in its thread with the call stack and the tester's device, and a
// screenshot uploaded into that thread. Send does nothing, so no report goes
// out; Co_Send is the report itself, started by nothing but tests.
//
// The chat service's token and endpoints come from ChatReportSettings. The
// token travels only in the authorisation header of the chat service's own
// requests: the upload address carries its own authorisation and gets none,
// and no log line shows a header.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Routine.h"
#include "engine/system/LogType.h"

namespace Kavendro::Core {

struct SlackField {
    std::string title;
    std::string value;
    bool short_ = false;
};

struct SlackAttachment {
    std::string fallback;
    std::string color;
    std::string pretext;
    std::string author_name;
    std::string author_link;
    std::string author_icon;
    std::string title;
    std::string title_link;
    std::string text;
    std::vector<SlackField> fields;
    std::string image_url;
    std::string thumb_url;
    std::string footer;
    std::string footer_icon;
    std::int64_t ts = 0;
};

struct SlackMessage {
    std::string channel;
    std::string text;
    std::string username;
    std::string icon_emoji;
    std::string thread_ts;
    std::vector<SlackAttachment> attachments;
};

struct SlackResponse {
    bool ok = false;
    std::string error;
    std::string warning;
    std::string ts;
};

struct SlackUploadUrlResponse {
    bool ok = false;
    std::string error;
    std::string upload_url;
    std::string file_id;
};

struct FileInfo {
    std::string id;
    std::string title;
};

struct CompleteUploadRequest {
    std::vector<FileInfo> files;
    std::string initial_comment;
    std::string thread_ts;
    std::string channels;
    std::string channel_id;
};

struct SlackFile {
    std::string id;
    std::string name;
    std::string title;
    std::string mimetype;
    std::int64_t size = 0;
};

struct SlackFileResponse {
    bool ok = false;
    std::string error;
    SlackFile file;
};

class SlackLogger {
public:
    using Done = std::function<void(bool success)>;
    using UploadUrlDone = std::function<void(bool success, const std::string& uploadUrl, const std::string& fileId)>;

    /// The log hook's entry: does nothing (the call is noted in the call journal).
    static void Send(engine::LogType type, const std::string& message, const std::string& stackTrace);
    static void SendErrorEvent();

    /// The whole report: message, thread reply, screenshot, upload.
    static engine::Routine Co_Send(engine::LogType type, std::string message, std::string stackTrace);
    static engine::Routine Co_GetUploadUrl(std::string fileName, std::int64_t fileSize, UploadUrlDone done);
    static engine::Routine UploadFileData(std::string uploadUrl, std::string bytes, std::string fileName, Done done);
    static engine::Routine CompleteFileUpload(std::string fileId, std::string fileName, std::string comment,
                                              std::string threadTs, Done done);

    /// The channel message's text for a build and its mentions.
    [[nodiscard]] static std::string MessageText(bool deployAll, const std::string& version,
                                                 const std::string& developerId, const std::string& mentions);
    /// The thread reply's device lines.
    [[nodiscard]] static std::string AdditionalData(const std::string& testerName, const std::string& adId,
                                                    const std::string& deviceName, const std::string& deviceModel,
                                                    const std::string& operatingSystem);
    /// "<product>_screenshot_<yyyyMMddHHmmss>.png" with every blank made "_".
    [[nodiscard]] static std::string ScreenshotName(const std::string& productName, const std::string& stamp);

    [[nodiscard]] static nlohmann::ordered_json ToJson(const SlackMessage& message);
    [[nodiscard]] static nlohmann::ordered_json ToJson(const CompleteUploadRequest& request);

    SlackLogger() = delete;
};

}  // namespace Kavendro::Core
