#pragma once
// The prisoner's body anchors. The onboarding arrow's anchor is turned to a
// fixed rotation whenever it is asked for, so the arrow above every prisoner
// points the same way.

#include <map>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/characters/EPartsType.h"

namespace Zuzeze::Prisoner {

class PrisonerTransform {
public:
    using Transform = engine::Handle<engine::GameObject>;

    static constexpr engine::Vector3 ONBOARD_ARROW_PRISONER_ROT{0.0f, 90.0f, 45.0f};
    static const engine::Quaternion& OboardQuat();

    /// Once per object.
    void Init();
    /// None, with an error line, for a part the object lacks.
    [[nodiscard]] Transform GetPartsType(EPartsType type);
    /// The onboarding anchor back to its fixed rotation.
    void ApplyOnboardRotation();

    void visit_refs(engine::RefVisitor& v);

    /// Set on the template.
    Transform TF_Uniform;
    Transform TF_Hand;
    Transform TF_Head;
    Transform TF_Body;
    Transform TF_Shoulder;
    Transform TF_Onboard;
    Transform TF_Foot;

private:
    std::map<EPartsType, Transform> _partsDic;
};

}  // namespace Zuzeze::Prisoner
