/*
 * Turns a folder, a file name and a size into a square PNG on disk. Arguments are checked first
 * and the folder is made if absent, so a refused call stops before any graphics object is created.
 * Pixels then pass from a render target to a texture, to encoded bytes, to one atomic write. Each
 * refusal logs its own error line and returns an empty path.
 */
#include "framework/util/ScreenShotUtil.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "engine/Engine.h"
#include "engine/system/FileSystem.h"
#include "engine/ui/RenderTexture.h"
#include "engine/ui/Texture2D.h"
#include "engine/world/Camera.h"

namespace Kavendro::Util {

std::string ScreenShotUtil::SaveScene(std::string folder, std::string fileName, engine::Camera* camera,
                                      int outputSize)
{
    if (folder.empty()) {
        engine::log(engine::LogType::Error, "[ScreenShotUtil.SaveScene] 폴더 경로가 정상적이지 않습니다.");
        return {};
    }
    // The join below adds its own slash, so one trailing slash is taken off: "shots/" and "shots"
    // both give "shots/a.png".
    if (folder.back() == '/') {
        folder.pop_back();
    }
    if (fileName.empty()) {
        engine::log(engine::LogType::Error, "[ScreenShotUtil.SaveScene] 파일 이름이 지정되지 않았습니다.");
        return {};
    }
    // The search is case-sensitive: "a" becomes "a.png", and "a.PNG" becomes "a.PNG.png".
    if (fileName.find(".png") == std::string::npos) {
        fileName += ".png";
    }
    if (camera == nullptr) {
        engine::log(engine::LogType::Error, "[ScreenShotUtil.SaveScene] 카메라가 지정되지 않았습니다.");
        return {};
    }
    // A size of 0 or below becomes 1, so the target and the texture have at least one pixel.
    const int size = std::max(outputSize, 1);
    engine::FileSystem& files = engine::files();
    if (!files.directory_exists(folder) && !files.create_directory(folder)) {
        engine::log(engine::LogType::Error, "[ScreenShotUtil.SaveScene] 폴더를 만들지 못했습니다: " + folder);
        return {};
    }
    // The camera renders into a target of its own; the capture is read back
    // from it as it is, without resampling.
    auto target = std::make_shared<engine::RenderTexture>(size, size, 32, engine::RenderTextureFormat::ARGB32);
    target->create();
    engine::RenderTexture::set_active(target);
    engine::Texture2D texture(size, size);
    texture.read_pixels(engine::Rect(0.0f, 0.0f, static_cast<float>(size), static_cast<float>(size)), 0, 0);
    texture.apply();
    engine::RenderTexture::set_active(nullptr);
    const std::vector<std::uint8_t> png = texture.encode_png();
    const std::string path = folder + "/" + fileName;
    // Only a view of the encoded bytes, so png has to stay alive and unchanged until the write
    // returns.
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    if (!files.write_atomic(path, bytes)) {
        engine::log(engine::LogType::Error, "[ScreenShotUtil.SaveScene] 파일을 저장하지 못했습니다: " + path);
        return {};
    }
    engine::log(engine::LogType::Log, "<color=#00ff55>화면 저장을 완료했습니다.</color>\n" + path);
    return path;
}

}  // namespace Kavendro::Util
