#pragma once
// The unlock sequence of a stage: its groups, the completed ones in
// completion order, and the stage's progress.

#include <cstdint>
#include <vector>

#include "game/world/sequence/IUnlockInfo.h"
#include "game/world/sequence/OnboardInfo.h"

namespace Zuzeze {

class IUnlockSequence {
public:
    virtual ~IUnlockSequence() = default;

    /// The group of (object, level); none, with a warning, when the stage has
    /// no such group.
    [[nodiscard]] virtual const IUnlockInfo* GetUnlockInfo(std::int32_t objectId, std::int32_t level) const = 0;
    /// None, with an error line, for a group the stage lacks.
    [[nodiscard]] virtual const IUnlockInfo* GetUnlockInfoByGroupID(std::int32_t groupId) const = 0;
    /// The guide of the object's first group.
    [[nodiscard]] virtual OnboardInfo GetOnboardInfo(std::int32_t objectId) const = 0;
    [[nodiscard]] virtual OnboardInfo GetOnboardInfo(std::int32_t objectId, std::int32_t level) const = 0;
    /// Records the group as completed (a group completed twice is listed
    /// twice) and answers the groups it makes visible. A group the stage
    /// lacks records nothing and answers an empty list, with an error line.
    virtual std::vector<std::int32_t> Complete(std::int32_t groupId) = 0;
    /// A copy of the completed groups.
    [[nodiscard]] virtual std::vector<std::int32_t> CompleteSequenceIds() const = 0;
    [[nodiscard]] virtual std::int32_t LastCompleteSequenceId() const = 0;
    [[nodiscard]] virtual std::int32_t LastCompleteSequenceIndex() const = 0;
    /// Takes a stored index that is at least the current one; false, with
    /// nothing changed, for a lower one.
    virtual bool LoadLastCompleteSequenceIdex(std::int32_t index) = 0;
    /// Whether the object has a group at that level.
    [[nodiscard]] virtual bool CheckVailedNextPlatform(std::int32_t objectId, std::int32_t level) const = 0;
    /// Completed entries over the stage's groups; 0 for a stage without groups.
    [[nodiscard]] virtual float GetWorldCompleteProgress() const = 0;
    [[nodiscard]] virtual std::int32_t GetWorldCompleteCount() const = 0;
};

}  // namespace Zuzeze
