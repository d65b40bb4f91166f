/*
 * Resizes by copying the source pixels into one shared array and letting each slice fill its own
 * rows of a second one, which then goes back into the texture. The slices use both arrays without
 * a lock: the source is only read, and the row ranges do not overlap. The mutex guards only the
 * count of unfinished slices. The calling thread does the last slice itself, polls that count down
 * to 0, joins the workers and only then changes the texture.
 */
#include "framework/util/TextureScaleUtil.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <thread>

#include "engine/Runtime.h"
#include "engine/system/Platform.h"
#include "engine/ui/Texture2D.h"

namespace Kavendro::Util {

std::vector<engine::Color> TextureScaleUtil::_textureColors;
std::vector<engine::Color> TextureScaleUtil::_newColors;
// Source pixels to advance per target pixel, for each axis.
engine::Vector2 TextureScaleUtil::_ratio;
int TextureScaleUtil::_orgWidth = 0;
int TextureScaleUtil::_targetWidth = 0;
// Slices still running: it starts at the slice count and falls to 0.
int TextureScaleUtil::_finishCount = 0;
std::mutex TextureScaleUtil::_mutex;

namespace {
void LogError(const std::string& text) { engine::log(engine::LogType::Error, text); }
}  // namespace

void TextureScaleUtil::ChangeScale(engine::Texture2D* texture, int width, int height, bool bilinear)
{
    if (texture == nullptr) {
        LogError("[TextureScaleUtil.ChangeScale] 텍스쳐가 정상적이지 않습니다.");
        return;
    }
    // A negative size would make the target array size wrap, so it is refused like 0.
    if (width <= 0 || height <= 0) {
        LogError(std::string("[TextureScaleUtil.ChangeScale] ") + (width <= 0 ? "width" : "height") +
                 " 가 정상적이지 않습니다.");
        return;
    }

    const int sourceWidth = texture->width();
    const int sourceHeight = texture->height();
    _textureColors = texture->get_pixels();
    _newColors.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), engine::Color{});

    if (bilinear) {
        // A 1-pixel source has no neighbour to blend towards; a ratio of 0
        // is what the division gives in the limit, without dividing by zero.
        const auto ratioOf = [](int target, int source) {
            // Dividing source - 1 by the target size keeps the last sample short of the last
            // source pixel, so the neighbour at floor + 1 still exists. With source 3 and target 4
            // the ratio is 0.5, and the samples fall at 0, 0.5, 1 and 1.5.
            return source > 1 ? 1.0f / (static_cast<float>(target) / static_cast<float>(source - 1)) : 0.0f;
        };
        _ratio = {ratioOf(width, sourceWidth), ratioOf(height, sourceHeight)};
    } else {
        // Plain size quotient: 4 source pixels to 2 target pixels gives 2, so pixels 0 and 2 are
        // picked.
        _ratio = {static_cast<float>(sourceWidth) / static_cast<float>(width),
                  static_cast<float>(sourceHeight) / static_cast<float>(height)};
    }
    _orgWidth = sourceWidth;
    _targetWidth = width;

    const int processors = std::max(1, engine::platform().device().processor_count);
    // No more slices than rows, otherwise rowsPerSlice would be 0 and some slices would have
    // nothing to write.
    const int slices = std::min(processors, height);
    const auto scale = bilinear ? &TextureScaleUtil::BilinearScale : &TextureScaleUtil::PointScale;

    {
        // The count must be set before the first worker starts; set later, it would overwrite
        // decrements already made and the wait below would not end.
        const std::lock_guard<std::mutex> lock(_mutex);
        _finishCount = slices;
    }
    if (slices < 2) {
        const ThreadData all{0, height};
        scale(all);
    } else {
        // The division rounds down and the last slice takes the remainder: 10 rows in 4 slices
        // give 0-2, 2-4, 4-6 and 6-10.
        const int rowsPerSlice = height / slices;
        std::vector<ThreadData> ranges;
        ranges.reserve(static_cast<std::size_t>(slices));
        for (int i = 0; i < slices - 1; ++i) {
            ranges.push_back({i * rowsPerSlice, (i + 1) * rowsPerSlice});
        }
        ranges.push_back({(slices - 1) * rowsPerSlice, height});

        std::vector<std::thread> workers;
        workers.reserve(static_cast<std::size_t>(slices - 1));
        for (int i = 0; i < slices - 1; ++i) {
            // std::cref hands over a reference, not a copy, so ranges must be complete before the
            // first thread starts and must outlive the joins.
            workers.emplace_back(scale, std::cref(ranges[static_cast<std::size_t>(i)]));
        }
        scale(ranges.back());

        engine::log(engine::LogType::Log, "Scaleing Process Begin.");
        while (RunningSlices() > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        engine::log(engine::LogType::Log, "Scaleing Process End.");
        // A count of 0 does not replace the join: destroying a std::thread that is still joinable
        // terminates the program.
        for (std::thread& worker : workers) {
            worker.join();
        }
    }

    texture->reinitialize(width, height);
    texture->set_pixels(_newColors);
    texture->apply();
    // Swapping with an empty vector gives the memory back, whereas clear() would keep the capacity
    // in the static field.
    std::vector<engine::Color>().swap(_textureColors);
    std::vector<engine::Color>().swap(_newColors);
}

// Each slice must call this exactly once, after its last row; a missed call leaves ChangeScale
// polling forever.
void TextureScaleUtil::FinishSlice()
{
    const std::lock_guard<std::mutex> lock(_mutex);
    --_finishCount;
}

int TextureScaleUtil::RunningSlices()
{
    // Reading needs the lock too, since workers may be decrementing the count at the same moment.
    const std::lock_guard<std::mutex> lock(_mutex);
    return _finishCount;
}

engine::Color TextureScaleUtil::ReadSource(std::size_t index, std::size_t rowStart, int xFloor)
{
    if (index >= _textureColors.size()) {
        LogError(std::to_string(_textureColors.size()) + ", " + std::to_string(rowStart) + ", " +
                 std::to_string(xFloor));
        // Only a 1-pixel source reads past the end, and there the read's
        // blend weight is 0, so any pixel gives the right result.
        return _textureColors.back();
    }
    return _textureColors[index];
}

void TextureScaleUtil::BilinearScale(const ThreadData& obj)
{
    const auto w = static_cast<std::size_t>(_orgWidth);
    const auto w2 = static_cast<std::size_t>(_targetWidth);
    for (int y = obj.Start; y < obj.End; ++y) {
        const float yRatio = static_cast<float>(y) * _ratio.y;
        const int yFloor = static_cast<int>(std::floor(yRatio));
        const std::size_t row = static_cast<std::size_t>(yFloor) * w;
        const std::size_t nextRow = static_cast<std::size_t>(yFloor + 1) * w;
        for (std::size_t x = 0; x < w2; ++x) {
            const float xRatio = static_cast<float>(x) * _ratio.x;
            const int xFloor = static_cast<int>(std::floor(xRatio));
            const float xLerp = xRatio - static_cast<float>(xFloor);
            const auto col = static_cast<std::size_t>(xFloor);
            const engine::Color a = engine::Color::lerp_unclamped(ReadSource(row + col, row, xFloor),
                                                                  ReadSource(row + col + 1, row, xFloor), xLerp);
            const engine::Color b = engine::Color::lerp_unclamped(
                ReadSource(nextRow + col, nextRow, xFloor), ReadSource(nextRow + col + 1, nextRow, xFloor), xLerp);
            // a is the blend along the source row at yFloor and b along the row below it. A yRatio
            // of 1.25 mixes rows 1 and 2 as three quarters a and one quarter b.
            _newColors[static_cast<std::size_t>(y) * w2 + x] =
                engine::Color::lerp_unclamped(a, b, yRatio - static_cast<float>(yFloor));
        }
    }
    FinishSlice();
}

void TextureScaleUtil::PointScale(const ThreadData& obj)
{
    const auto w2 = static_cast<std::size_t>(_targetWidth);
    const std::size_t last = _textureColors.size() - 1;
    for (int y = obj.Start; y < obj.End; ++y) {
        // The row is truncated before it is multiplied by the width, so the result is the start of
        // a whole row. With ratio 1.5, y 1 and width 4 it is 4; multiplying first would give 6, in
        // the middle of a row.
        const int rowStart = static_cast<int>(_ratio.y * static_cast<float>(y)) * _orgWidth;
        for (std::size_t x = 0; x < w2; ++x) {
            const auto index =
                static_cast<std::size_t>(static_cast<float>(rowStart) + _ratio.x * static_cast<float>(x));
            // The clamp holds an index that float rounding carries past the end on the last source
            // pixel.
            _newColors[static_cast<std::size_t>(y) * w2 + x] = _textureColors[std::min(index, last)];
        }
    }
    FinishSlice();
}

}  // namespace Kavendro::Util
