#pragma once
// The anchor points of a stage, one transform per location, set in the stage
// template and kept by the stage root. A field the template left empty
// answers none without a word; asking for a location that has no entry in the
// table (None, or a number outside 1 to 18) is a misuse: an error line, then
// an exception.

#include <map>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "framework/util/BehaviourBase.h"
#include "game/world/common/ELocation.h"

namespace Zuzeze::Common {

/// Thrown for a location without an entry in the table.
class LocationMisuse : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class WorldLocationInfo final : public Kavendro::Util::BehaviourBase {
public:
    using Transform = engine::Handle<engine::GameObject>;

    static constexpr const char* NO_ENTRY = "해당 지점 위치값이 설정되어있지 않습니다.";

    /// The first call builds the table.
    [[nodiscard]] Transform GetTryWorldLocation(ELocation location);
    [[nodiscard]] bool IsInit() const { return isInit; }

    void visit_refs(engine::RefVisitor& v) override;

    // Set in the stage template.
    Transform _centerTR;
    Transform _releaseTR;
    Transform _restaurantTR;
    Transform _hospitalTR;
    Transform _mineTR;
    Transform _healthTR;
    Transform _visitTR;
    Transform _exitTR;
    Transform _playerStartTR;
    Transform _cameraStartTR;
    Transform _visitorStartTR;
    Transform _OpeningStartTR;
    Transform _VipPrisonerCarStartTR;
    Transform _VipPrisonerCarStayTR;
    Transform _VipPrisonerCarEndTR;
    Transform _ToiletPaperThrowTR;
    Transform _ToiletPaperSpawnTR;
    Transform _ZoomOffsetTR;

    /// The field that holds a location, or null for a location without one.
    [[nodiscard]] Transform* Field(ELocation location);

private:
    void Init();

    std::map<ELocation, Transform> _locationDic;
    bool isInit = false;
};

}  // namespace Zuzeze::Common
