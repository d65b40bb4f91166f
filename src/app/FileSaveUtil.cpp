/*
 * Maps record names to files in the persistent data folder and reads, writes, tests or deletes
 * them through the engine's file system. Each public operation except GetFullPath first rejects an
 * empty name, then builds the path, so the same name and name flag lead to the same file
 * everywhere. Text may pass through base64 on its way in and out, while the byte variants store
 * content unchanged. Failures are logged here and come back as false, an empty string or nullopt.
 */
#include "app/FileSaveUtil.h"

#include "app/ExtensionMethod.h"
#include "engine/Runtime.h"
#include "engine/system/FileSystem.h"

namespace Kavendro::Core {

namespace {

// The engine gives no managed stack trace; the operation stands in for it.
void log_failure(std::string_view prefix, std::string_view message, std::string_view where)
{
    std::string text(prefix);
    text += message;
    text += "\n\n";
    text += "at Kavendro.Core.FileSaveUtil.";
    text += where;
    engine::log(engine::LogType::Error, std::move(text));
}

// A view without a copy: it is valid only while the bytes live. The explicit size keeps zero bytes
// inside the data from ending it early.
std::string_view as_chars(std::span<const std::uint8_t> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

// With encoding on, "abc" becomes the file "YQBiAGMA" in the data folder. The name is not checked
// here; an empty one would give the folder path with a trailing slash, which is why the callers
// test it first.
std::string FileSaveUtil::GetFullPath(std::string_view name, bool encodeName)
{
    const std::string fileName = encodeName ? ExtensionMethod::EncodeToBase64(name) : std::string(name);
    return engine::files().persistent_data_path() + "/" + fileName;
}

bool FileSaveUtil::Save(std::string_view name, std::string_view text, bool encodeName, bool encodeContent)
{
    if (name.empty()) {
        engine::log(engine::LogType::Error, "[Kavendro.Core.FileSaveUtil.Save] 파일명이 비어있습니다.");
        return false;
    }
    // Only a warning: the write goes ahead and replaces the earlier content with the empty text.
    if (text.empty()) {
        engine::log(engine::LogType::Warning, "[Kavendro.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다.");
    }
    const std::string path = GetFullPath(name, encodeName);
    const std::string content = encodeContent ? ExtensionMethod::EncodeToBase64(text) : std::string(text);
    if (!engine::files().write_atomic(path, content)) {
        log_failure("[FileSaveUtil - Save] ", "could not write " + path, "Save");
        return false;
    }
    return true;
}

bool FileSaveUtil::SaveBytes(std::string_view name, std::optional<std::span<const std::uint8_t>> bytes,
                             bool encodeName)
{
    if (name.empty()) {
        engine::log(engine::LogType::Error, "[Kavendro.Core.FileSaveUtil.Save] 파일명이 비어있습니다.");
        return false;
    }
    // Only absent bytes stop here. A present but empty span goes on and writes an empty file.
    if (!bytes.has_value()) {
        engine::log(engine::LogType::Warning, "[Kavendro.Core.FileSaveUtil.Save] 저장할 정보가 비어있습니다.");
        return false;
    }
    const std::string path = GetFullPath(name, encodeName);
    if (!engine::files().write_atomic(path, as_chars(*bytes))) {
        log_failure("[FileSaveUtil - Save] ", "could not write " + path, "SaveBytes");
        return false;
    }
    return true;
}

std::string FileSaveUtil::Load(std::string_view name, bool encodeName, bool encodeContent)
{
    if (name.empty()) {
        engine::log(engine::LogType::Error, "[Kavendro.Core.FileSaveUtil.Load] 파일명이 비어있습니다.");
        return "";
    }
    const std::string path = GetFullPath(name, encodeName);
    auto& files = engine::files();
    // Tested before reading so that a record not yet saved, a normal case, logs no error.
    if (!files.exists(path)) {
        return "";
    }
    std::optional<std::string> text = files.read_all_text(path);
    if (!text.has_value()) {
        log_failure("[FileSaveUtil - Load] ", "could not read " + path, "Load");
        return "";
    }
    if (!encodeContent) {
        // The move is explicit because *text is a reference into the optional, which a plain
        // return would copy.
        return std::move(*text);
    }
    // Content stored without encoding usually fails here and gives an empty string, which callers
    // cannot tell from a missing file without the log or Exists.
    std::optional<std::string> decoded = ExtensionMethod::DecodeFromBase64(*text);
    if (!decoded.has_value()) {
        log_failure("[FileSaveUtil - Load] ", "the content of " + path + " is not a valid base64 text", "Load");
        return "";
    }
    return std::move(*decoded);
}

std::optional<std::vector<std::uint8_t>> FileSaveUtil::LoadBytes(std::string_view name, bool encodeName)
{
    if (name.empty()) {
        engine::log(engine::LogType::Error, "[Kavendro.Core.FileSaveUtil.Load] 파일명이 비어있습니다.");
        return std::nullopt;
    }
    const std::string path = GetFullPath(name, encodeName);
    auto& files = engine::files();
    if (!files.exists(path)) {
        return std::nullopt;
    }
    std::optional<std::vector<std::uint8_t>> bytes = files.read_all_bytes(path);
    if (!bytes.has_value()) {
        log_failure("[FileSaveUtil - Load] ", "could not read " + path, "LoadBytes");
    }
    // After a failed read this is still nullopt, so the caller gets the same result as for a
    // missing file; an empty file gives an empty vector.
    return bytes;
}

bool FileSaveUtil::Exists(std::string_view name, bool encodeName)
{
    if (name.empty()) {
        engine::log(engine::LogType::Error, "[Kavendro.Core.FileSaveUtil.Exists] 파일명이 비어있습니다.");
        return false;
    }
    return engine::files().exists(GetFullPath(name, encodeName));
}

void FileSaveUtil::Delete(std::string_view name, bool encodeName)
{
    if (name.empty()) {
        engine::log(engine::LogType::Error, "[Kavendro.Core.FileSaveUtil.Delete] 파일명이 비어있습니다.");
        return;
    }
    const std::string path = GetFullPath(name, encodeName);
    if (!engine::files().delete_file(path)) {
        log_failure("[FileSaveUtil - Delete] ", "could not delete " + path, "Delete");
    }
}

}  // namespace Kavendro::Core
