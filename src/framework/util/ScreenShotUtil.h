#pragma once
// Saves what a camera sees as a square PNG file, for developer captures. A
// name without ".png" gets it appended; the file is replaced whole or not at
// all.

#include <string>

namespace engine {
class Camera;
}

namespace Kavendro::Util {

class ScreenShotUtil {
public:
    enum class EOutputPostProcessing : int { None = 0, ChangeScale = 1 };

    /// The path written, or empty after an error line.
    static std::string SaveScene(std::string folder, std::string fileName, engine::Camera* camera, int outputSize);

    ScreenShotUtil() = delete;
};

/// Marks objects with icons in the authoring tool; nothing in the app.
class SelectIconUtil {
public:
    enum class LabelIcon : int { Gray = 0, Blue, Teal, Green, Yellow, Orange, Red, Purple };
    enum class Icon : int {
        CircleGray = 0, CircleBlue, CircleTeal, CircleGreen, CircleYellow, CircleOrange, CircleRed, CirclePurple,
        DiamondGray, DiamondBlue, DiamondTeal, DiamondGreen, DiamondYellow, DiamondOrange, DiamondRed, DiamondPurple,
    };

    template <class Object>
    static void SetIcon(const Object& /*obj*/, LabelIcon /*icon*/) {}
    template <class Object>
    static void SetIcon(const Object& /*obj*/, Icon /*icon*/) {}
    template <class Object>
    static void SetIcon(const Object& /*obj*/, const std::string& /*contentName*/) {}
    template <class Object>
    static void RemoveIcon(const Object& /*obj*/) {}
    template <class Object, class Picture>
    static void SetIconForObject(const Object& /*obj*/, const Picture& /*icon*/) {}

    SelectIconUtil() = delete;
};

}  // namespace Kavendro::Util
