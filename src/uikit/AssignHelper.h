#pragma once
// A slot for one mounted view. Mounting another view replaces it; a mounted
// component that is destroyed reads as none. State belongs to the current
// runtime.

#include "uikit/UIBase.h"

namespace Kavendro::UIv2 {

class AssignHelper {
public:
    static constexpr const char* MOUNT_ERROR =
        "[Kavendro.UIv2.AssignHelper.MountUI] UI 가 null 이거나 gameobject 가 null 입니다.";

    /// False, with MOUNT_ERROR, for no view (or a destroyed one); the mounted view stays.
    static bool MountUI(IClickEventable* ui);
    /// Clears the slot only when `ui` is the mounted view.
    static void UnmountUI(IClickEventable* ui);
    [[nodiscard]] static IClickEventable* MountedUI();

    AssignHelper() = delete;
};

}  // namespace Kavendro::UIv2
