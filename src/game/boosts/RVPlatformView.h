#pragma once
// The HUD strip of floating boost icons, as far as the HUD uses it: made
// from its template and initialised once, shown and hidden with the HUD's
// popup buttons. The icons and their cycling come with the boost spots.

#include "framework/util/BehaviourBase.h"

namespace Zuzeze::RV {

class IRVPlatformView {
public:
    virtual ~IRVPlatformView() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class RVPlatformView : public Kavendro::Util::BehaviourBase, public IRVPlatformView {
public:
    /// Once; a second call does nothing.
    void Init();
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    /// Activates the view's object.
    void Show() override;
    /// Deactivates the view's object.
    void Hide() override;

private:
    bool _isInitialized = false;
};

}  // namespace Zuzeze::RV
