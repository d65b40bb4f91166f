#pragma once
// The unlock sequence of the current stage, built from the stage's rows of
// the UnlockSeqData sheet (those whose map_id is the stage's
// object_data_group). One per world build; only Complete and
// LoadLastCompleteSequenceIdex change it.

#include <cstdint>
#include <memory>
#include <vector>

#include "app/LogClassPrinter.h"
#include "engine/compat/OrderedMap.h"
#include "game/world/sequence/IUnlockSequence.h"

namespace Kavendro::Statics {
class UnlockSeqData;
}

namespace Zuzeze {

class WorldSequencer final : public IUnlockSequence {
public:
    class PlatformInfo final : public IUnlockInfo {
    public:
        /// All fields 0.
        PlatformInfo() = default;
        explicit PlatformInfo(const Kavendro::Statics::UnlockSeqData& row);

        [[nodiscard]] ECurrnecyType Purchase_Type() const override { return _purchaseType; }
        [[nodiscard]] std::int32_t Platform_ID() const override { return _platformId; }
        [[nodiscard]] std::int32_t Expand_Level() const override { return _expandLevel; }
        [[nodiscard]] std::int32_t Unlock_Level() const override { return _unlockLevel; }
        [[nodiscard]] std::int32_t UnlockCost() const override { return _unlockCost; }
        /// The group whose completion makes this one visible.
        [[nodiscard]] std::int32_t LookAtView_ID() const { return _lookAtViewId; }
        [[nodiscard]] std::int32_t SequenceIdx() const { return _sequenceIdx; }
        /// The groups whose LookAtView_ID is this group, in sheet order.
        [[nodiscard]] const std::vector<std::int32_t>& LookatViewIds() const { return _lookatViewIds; }
        void AddLookatViewId(std::int32_t id) { _lookatViewIds.push_back(id); }

    private:
        ECurrnecyType _purchaseType = ECurrnecyType::Unknown;
        std::int32_t _platformId = 0;
        std::int32_t _expandLevel = 0;
        std::int32_t _unlockLevel = 0;
        std::int32_t _unlockCost = 0;
        std::int32_t _lookAtViewId = 0;
        std::int32_t _sequenceIdx = 0;
        std::vector<std::int32_t> _lookatViewIds;
    };

    /// Builds the sequence of the current stage (UserData.Stage).
    WorldSequencer();

    [[nodiscard]] const IUnlockInfo* GetUnlockInfo(std::int32_t objectId, std::int32_t level) const override;
    [[nodiscard]] const IUnlockInfo* GetUnlockInfoByGroupID(std::int32_t groupId) const override;
    [[nodiscard]] OnboardInfo GetOnboardInfo(std::int32_t objectId) const override;
    [[nodiscard]] OnboardInfo GetOnboardInfo(std::int32_t objectId, std::int32_t level) const override;
    std::vector<std::int32_t> Complete(std::int32_t groupId) override;
    [[nodiscard]] std::vector<std::int32_t> CompleteSequenceIds() const override { return _completeSequenceIds; }
    [[nodiscard]] std::int32_t LastCompleteSequenceId() const override { return _lastCompleteSequenceId; }
    [[nodiscard]] std::int32_t LastCompleteSequenceIndex() const override { return _lastCompleteSequenceIndex; }
    bool LoadLastCompleteSequenceIdex(std::int32_t index) override;
    [[nodiscard]] bool CheckVailedNextPlatform(std::int32_t objectId, std::int32_t level) const override;
    [[nodiscard]] float GetWorldCompleteProgress() const override;
    [[nodiscard]] std::int32_t GetWorldCompleteCount() const override;

    /// The groups of the stage, in sheet order.
    [[nodiscard]] int GroupCount() const { return static_cast<int>(_sequenceDic->size()); }

private:
    [[nodiscard]] const PlatformInfo* Find(std::int32_t groupId) const;

    std::unique_ptr<engine::compat::OrderedMap<std::int32_t, PlatformInfo>> _sequenceDic;
    std::vector<std::int32_t> _completeSequenceIds;
    std::int32_t _lastCompleteSequenceId = 0;
    std::int32_t _lastCompleteSequenceIndex = 0;
};

}  // namespace Zuzeze
