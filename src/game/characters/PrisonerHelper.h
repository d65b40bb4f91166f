#pragma once
// Makes the prisoners' need statuses and knows the release desk and the ore
// sale place, which register themselves when they start. State belongs to
// the current runtime.

#include <memory>

#include "engine/Handle.h"
#include "game/characters/PrisonerConditionStatus.h"

namespace Zuzeze::Common {
class ReleaseZone;
class OreSalePlace;
}  // namespace Zuzeze::Common

namespace Zuzeze::Prisoner {

class PrisonerHelper {
public:
    /// A new, empty status.
    [[nodiscard]] static std::unique_ptr<PrisonerConditionStatus> LoadScriptableObjectData();

    static void SetReleaseZone(const engine::Handle<Zuzeze::Common::ReleaseZone>& zone);
    static void SetOreSale(const engine::Handle<Zuzeze::Common::OreSalePlace>& place);
    [[nodiscard]] static engine::Handle<Zuzeze::Common::ReleaseZone> ReleaseZone();
    [[nodiscard]] static engine::Handle<Zuzeze::Common::OreSalePlace> OreSalePlace();

    PrisonerHelper() = delete;
};

}  // namespace Zuzeze::Prisoner
