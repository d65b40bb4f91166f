#pragma once
// What the update-notice popup view offers its helper.

#include <functional>

namespace Kavendro::Core {

enum class UpdateNotifyResult { Update = 1, NotNow = 2 };

class IUpdateNotifyPopupView {
public:
    virtual ~IUpdateNotifyPopupView() = default;
    virtual void Show(std::function<void(UpdateNotifyResult)> onClose) = 0;
    virtual void Hide() = 0;
};

}  // namespace Kavendro::Core
