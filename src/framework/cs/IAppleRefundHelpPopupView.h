#pragma once
// What the iOS refund help popup offers the customer-service manager.

#include <functional>

namespace Kavendro::Core::Common::CS {

class IAppleRefundHelpPopupView {
public:
    virtual ~IAppleRefundHelpPopupView() = default;
    /// The first call only: hidden look, object inactive.
    virtual void Init() = 0;
    /// Nothing while up; the callbacks run on the OK and link buttons.
    virtual void Show(std::function<void()> onClickBtnOK, std::function<void()> onClickBtnAppleLink) = 0;
    virtual void Hide() = 0;
};

}  // namespace Kavendro::Core::Common::CS
