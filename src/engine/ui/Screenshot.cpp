/*
 * Builds captures from the current rendering size and keeps save requests in UiRegistry.
 */
#include "engine/ui/Screenshot.h"

#include <algorithm>

#include "engine/ui/Screen.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

std::shared_ptr<Texture2D> Screenshot::capture_as_texture(int super_size) {
    // A factor of zero or less counts as 1.
    const int k = std::max(super_size, 1);
    return std::make_shared<Texture2D>(Screen::width() * k, Screen::height() * k, TextureFormat::RGB24);
}

// Names are kept in call order, duplicates included; the factor is unused.
void Screenshot::capture(const std::string& file_name, int) { UiRegistry::get().screenshots.push_back(file_name); }

std::vector<std::string> Screenshot::captured_files() { return UiRegistry::get().screenshots; }

}  // namespace engine
