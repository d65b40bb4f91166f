#pragma once
// Resizes a texture in place, by bilinear filtering or by nearest pixel, with
// the target rows split over one slice per processor. The working state lives
// in class-wide fields for the length of one ChangeScale, so only one scaling
// may run at a time: ChangeScale must not be re-entered, from any thread.

#include <cstddef>
#include <mutex>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Texture2D;
}

namespace Kavendro::Util {

class TextureScaleUtil {
public:
    /// The half-open range of target rows one slice writes.
    struct ThreadData {
        int Start = 0;
        int End = 0;
    };

    TextureScaleUtil() = delete;

    /// Returns only when every row is written, reinitialised to the new size
    /// and applied. An absent texture or a size below 1 is an error line and
    /// no change. Bilinear filtering needs a source at least 2 pixels wide and
    /// high; a 1-pixel source logs the reads that fall past the end of it and
    /// comes out as a stretched copy.
    static void ChangeScale(engine::Texture2D* texture, int width, int height, bool bilinear = true);

private:
    static void BilinearScale(const ThreadData& obj);
    static void PointScale(const ThreadData& obj);
    static void FinishSlice();
    [[nodiscard]] static int RunningSlices();
    /// src[index], or its last pixel with an error line when index is past the end.
    [[nodiscard]] static engine::Color ReadSource(std::size_t index, std::size_t rowStart, int xFloor);

    static std::vector<engine::Color> _textureColors;
    static std::vector<engine::Color> _newColors;
    static engine::Vector2 _ratio;
    static int _orgWidth;
    static int _targetWidth;
    static int _finishCount;
    static std::mutex _mutex;
};

}  // namespace Kavendro::Util
