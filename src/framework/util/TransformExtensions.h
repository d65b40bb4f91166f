#pragma once
// Facing on the ground plane, and anchor and pivot presets of UI rectangles.
// The presets work on any rect type with set_anchor_min, set_anchor_max,
// set_pivot, set_size_delta and set_anchored_position taking 2-vectors.

#include <array>
#include <stdexcept>

#include "engine/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Kavendro::Util {

class TransformExtensions {
public:
    TransformExtensions() = delete;

    enum class AnchorType : int {
        LeftTop = 0, LeftMiddle = 1, LeftBottom = 2, CenterTop = 3, CenterMiddle = 4, CenterBottom = 5,
        RightTop = 6, RightMiddle = 7, RightBottom = 8, LeftStretch = 9, CenterStretch = 10, RightStretch = 11,
        TopStretch = 12, MiddleStretch = 13, BottomStretch = 14, FullStretch = 15,
    };
    enum class PivotType : int {
        LeftTop = 0, LeftMiddle = 1, LeftBottom = 2, CenterTop = 3, CenterMiddle = 4, CenterBottom = 5,
        RightTop = 6, RightMiddle = 7, RightBottom = 8,
    };

    static constexpr engine::Vector2 ZeroHalf{0.0f, 0.5f};
    static constexpr engine::Vector2 HalfOne{0.5f, 1.0f};
    static constexpr engine::Vector2 Half{0.5f, 0.5f};
    static constexpr engine::Vector2 HalfZero{0.5f, 0.0f};
    static constexpr engine::Vector2 OneHalf{1.0f, 0.5f};

    struct AnchorBox {
        engine::Vector2 min;
        engine::Vector2 max;
    };
    /// The anchor box of each AnchorType, by value.
    static constexpr std::array<AnchorBox, 16> AnchorJob = {{
        {{0.0f, 1.0f}, {0.0f, 1.0f}}, {ZeroHalf, ZeroHalf},           {{0.0f, 0.0f}, {0.0f, 0.0f}},
        {HalfOne, HalfOne},           {Half, Half},                   {HalfZero, HalfZero},
        {{1.0f, 1.0f}, {1.0f, 1.0f}}, {OneHalf, OneHalf},             {{1.0f, 0.0f}, {1.0f, 0.0f}},
        {{0.0f, 0.0f}, {0.0f, 1.0f}}, {HalfZero, HalfOne},            {{1.0f, 0.0f}, {1.0f, 1.0f}},
        {{0.0f, 1.0f}, {1.0f, 1.0f}}, {ZeroHalf, OneHalf},            {{0.0f, 0.0f}, {1.0f, 0.0f}},
        {{0.0f, 0.0f}, {1.0f, 1.0f}},
    }};
    /// The pivot of each PivotType: the single point of the anchor row of that value.
    static constexpr std::array<engine::Vector2, 9> PivotJob = {{
        {0.0f, 1.0f}, ZeroHalf, {0.0f, 0.0f}, HalfOne, Half, HalfZero, {1.0f, 1.0f}, OneHalf, {1.0f, 0.0f},
    }};

    /// Degrees from tf to the target on the ground plane: 0 along +z, 90 along
    /// +x, -180..180; height is ignored and a target straight above gives 0.
    [[nodiscard]] static float LookAngle_OnlyYAxis(const engine::Transform& tf, engine::Vector3 lookTarget);
    [[nodiscard]] static float LookAngle_OnlyYAxis(const engine::Transform& tf, const engine::Transform& lookTarget)
    {
        return LookAngle_OnlyYAxis(tf, lookTarget.position());
    }
    /// Turns tf about the vertical axis only, dropping any tilt and roll.
    static void LookAt_OnlyYAxis(engine::Transform& tf, engine::Vector3 lookTarget);
    static void LookAt_OnlyYAxis(engine::Transform& tf, const engine::Transform& lookTarget)
    {
        LookAt_OnlyYAxis(tf, lookTarget.position());
    }

    template <class Rect>
    static void SetFullStretch(Rect& src)
    {
        src.set_anchor_min(engine::Vector2{0.0f, 0.0f});
        src.set_anchor_max(engine::Vector2{1.0f, 1.0f});
        src.set_size_delta(engine::Vector2{0.0f, 0.0f});
        src.set_anchored_position(engine::Vector2{0.0f, 0.0f});
    }
    /// The anchor box only; throws std::out_of_range for a value outside 0..15.
    template <class Rect>
    static void SetAnchor(Rect& src, AnchorType type)
    {
        const AnchorBox& box = AnchorJob.at(static_cast<std::size_t>(static_cast<int>(type)));
        src.set_anchor_min(box.min);
        src.set_anchor_max(box.max);
    }
    /// From a rectangle (x, y, width, height) in parent fractions.
    template <class Rect>
    static void SetAnchor(Rect& src, float x, float y, float width, float height)
    {
        src.set_anchor_min(engine::Vector2{x, y});
        src.set_anchor_max(engine::Vector2{x + width, y + height});
    }
    /// Throws std::out_of_range for a value outside 0..8.
    template <class Rect>
    static void SetPivot(Rect& src, PivotType type)
    {
        src.set_pivot(PivotJob.at(static_cast<std::size_t>(static_cast<int>(type))));
    }
};

}  // namespace Kavendro::Util
