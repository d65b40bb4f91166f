#pragma once
// The static-data loader: reads the index "text/statics/versions" and hands
// every sheet it names, in the index's order, to the parser. The built-in
// load runs synchronously inside one call. The server variant fetches the
// index and missing sheets from the build configuration's https address;
// it asks only for the sheets the parser knows, gives each request a time
// budget and writes only its own index copy in the persistent data folder.
// One loader per runtime.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/IParser.h"
#include "data/IStaticsRequester.h"
#include "engine/Routine.h"

namespace Kavendro::Statics {

class Helper : public std::enable_shared_from_this<Helper> {
public:
    using LoadingListener = std::function<void(bool isSuccess)>;

    static constexpr std::string_view POST_FIX = ".json";
    static constexpr std::string_view VERSION = "versions";
    static constexpr std::string_view DATA = "data";
    static constexpr std::string_view SEP = "/";
    static constexpr std::string_view INDEX_PATH = "text/statics/versions";
    /// Budget of each server request, counted down in unscaled frame time,
    /// so a paused game (time scale 0) still gives up on a silent server.
    static constexpr double SERVER_TIMEOUT_SECONDS = 15.0;
    /// The server index's copy, in the persistent data folder: the index as
    /// parsed and written back, never the server's bytes as they came.
    static constexpr std::string_view LOCAL_INDEX_FILE = "versions.txt";
    /// A server index longer than this is refused (the shipped one is under
    /// 1 KiB); the built-in sheets load instead.
    static constexpr std::size_t MAX_SERVER_INDEX_BYTES = 64 * 1024;

    explicit Helper(std::shared_ptr<IParser> parser);

    /// A new loader holding the parser becomes the singleton.
    static void Init(std::shared_ptr<IParser> parser);
    [[nodiscard]] static std::shared_ptr<Helper> singleton();
    /// The last loaded index as JSON text; "" before the first load.
    [[nodiscard]] static std::string staticVersions();

    /// Loads every sheet of the built-in index, then calls `callback` (when
    /// given) with the result: false only for a missing index or one that is
    /// not a JSON object; missing sheets are skipped.
    void Load(const LoadingListener& callback);
    /// The built-in asset of one sheet; `loadedString` is untouched when there is none.
    [[nodiscard]] static bool LoadData(std::string_view fileName, int version, std::string& loadedString);
    static void SaveToLocal(std::string_view fileName, int version, std::string_view loadedString) {}
    /// "text/statics/<name>_<version>".
    [[nodiscard]] static std::string SheetPath(std::string_view fileName, int version);

    /// The transport of the server variant; without one it falls back to the built-in load.
    void SetRequester(std::shared_ptr<IStaticsRequester> requester) { _requester = std::move(requester); }
    /// The build configuration's address and build code, only when it is an
    /// https address and the code is a plain path segment.
    [[nodiscard]] static std::optional<std::string> ServerBaseAddress();
    /// The check behind ServerBaseAddress, for a given address and build code.
    [[nodiscard]] static std::optional<std::string> ServerBaseAddressFrom(std::string_view url, std::string_view code);
    /// The server variant as a timed routine; the caller hosts it.
    [[nodiscard]] engine::Routine Co_LoadFromServer(LoadingListener callback);

private:
    [[nodiscard]] bool LoadFromBuiltIn();
    void ParseIndexMembers();
    static engine::Routine Co_LoadFromServerOf(std::shared_ptr<Helper> self, std::optional<std::string> base,
                                               LoadingListener callback);
    friend struct HelperTestAccess;

    std::shared_ptr<IParser> _parser;
    std::shared_ptr<IStaticsRequester> _requester;
};

}  // namespace Kavendro::Statics
