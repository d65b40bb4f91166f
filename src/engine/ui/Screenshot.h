#pragma once
// Screen captures. The screen is never drawn headless, so a capture is a
// blank image of the screen's size; requests to save one are recorded.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

class Screenshot {
public:
    /// A blank RGB24 texture the size of the screen times `super_size` (>= 1).
    [[nodiscard]] static std::shared_ptr<Texture2D> capture_as_texture(int super_size = 1);
    /// Records the request; no file is written.
    static void capture(const std::string& file_name, int super_size = 1);
    [[nodiscard]] static std::vector<std::string> captured_files();
};

}  // namespace engine
