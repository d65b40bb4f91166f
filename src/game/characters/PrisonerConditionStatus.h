#pragma once
// A prisoner's need status for one life (from its set-up until it is
// pooled): its need, the need it was last served for, the services it still
// takes and the need draws refused so far. Refused draws are never lowered:
// at the drawn limit the prisoner's need becomes Release.

#include <array>

#include "game/characters/EPrisonerCondition.h"

namespace Zuzeze::Prisoner {

class PrisonerConditionStatus {
public:
    /// Release limits by user level, level 1 first; later levels take the last.
    static constexpr std::array<int, 7> _max_releaseTime{2, 2, 3, 3, 4, 5, 5};

    /// The limit of a user level. A damaged level below 1 takes the first
    /// entry instead of reading before the table.
    [[nodiscard]] static int ReleaseLimit(int userLevel);

    /// Draws the limit (by the stage's user level) and the action count
    /// (uniform over the facilities' range, both ends, while any is open).
    void SetActionCount();
    /// One need draw: `stat` becomes the need when `isInit`, or when it is a
    /// need, services are left and its facility has room; otherwise the
    /// draw is refused and counts towards release.
    void DiminishCodntion(EPrisonerCondition stat, bool isInit);
    /// A service has ended: counted at its facility, need None, release
    /// condition as given, one service fewer.
    void RecoverStatus(EPrisonerCondition releaseCondition);

    [[nodiscard]] EPrisonerCondition Condition() const { return _condition; }
    void Condition(EPrisonerCondition value) { _condition = value; }
    [[nodiscard]] EPrisonerCondition ReleaseCondition() const { return _releaseCondition; }
    void ReleaseCondition(EPrisonerCondition value) { _releaseCondition = value; }
    [[nodiscard]] bool IsRegistActionCount() const { return _isRegistActionCount; }
    [[nodiscard]] int ActionCount() const { return _actionCount; }
    [[nodiscard]] int MaxRelease() const { return _max_Release; }
    [[nodiscard]] int ReleaseTime() const { return _releaseTime; }

private:
    EPrisonerCondition _condition = EPrisonerCondition::None;
    EPrisonerCondition _releaseCondition = EPrisonerCondition::None;
    int _actionCount = 0;
    bool _isRegistActionCount = false;
    int _max_Release = 0;
    int _releaseTime = 0;
};

}  // namespace Zuzeze::Prisoner
