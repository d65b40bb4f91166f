#pragma once
// The loading overlays over everything on screen. The first call loads the
// settings ("Kavendro/SimpleLoadingSettings", defaults when missing) and
// makes the one view from the template "SimpleLoadingView" at the scene
// root, kept across scene loads. Without a view every call only calls its
// callback at once, and the next call tries to make the view again.
// Main thread only; state belongs to the current runtime.

#include <functional>

namespace Kavendro::Util {

class SimpleLoadingView;

class SimpleLoading {
public:
    static constexpr const char* FOLDER_SETTINGS = "Kavendro";
    static constexpr const char* FILE_SETTINGS = "SimpleLoadingSettings";
    static constexpr const char* SettingsPath = "Kavendro/SimpleLoadingSettings";
    static constexpr const char* ViewPath = "SimpleLoadingView";

    static void Init();
    /// `doneCallback` (may be empty) runs when the fade in ends, at once
    /// when the overlay is up already or there is no view.
    static void ShowFullOfScreen(std::function<void()> doneCallback = nullptr);
    static void HideFullOfScreen(std::function<void()> doneCallback = nullptr);
    static void ShowPartsOfScreen();
    static void HidePartsOfScreen();
    [[nodiscard]] static bool IsVisibleFullOfScreen();
    [[nodiscard]] static bool IsVisiblePartsOfScreen();
    /// The view, or null before one was made.
    [[nodiscard]] static SimpleLoadingView* View();

    SimpleLoading() = delete;
};

}  // namespace Kavendro::Util
