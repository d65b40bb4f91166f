#pragma once
// The room that shows the character-upgrade red dot: told when an upgrade
// becomes affordable or not, and when its guide step starts or ends.

namespace Zuzeze::UI::Upgrade {

class ITargetRoomRedDot {
public:
    virtual ~ITargetRoomRedDot() = default;

    /// An upgrade is affordable.
    virtual void ON() = 0;
    virtual void OFF() = 0;
    virtual void RegistOnboard(int cost) = 0;
    virtual void UnRegist() = 0;
};

}  // namespace Zuzeze::UI::Upgrade
