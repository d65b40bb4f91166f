#pragma once
// Places the items of a leaning column: each item at its point of the bent
// column, turned by its step of the lean on top of its own rotation.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Zuzeze::Common {

class StackableBase;

class ItemTransformer {
public:
    ItemTransformer() = default;
    explicit ItemTransformer(engine::Handle<engine::GameObject> stackTF) : _stackTF(stackTF) {}

    /// Local position `position`, local rotation `tilt` applied to the item's TargetRot.
    static void TiltItem(StackableBase& item, engine::Vector3 position, engine::Quaternion tilt);

    [[nodiscard]] const engine::Handle<engine::GameObject>& StackTF() const { return _stackTF; }

    void visit_refs(engine::RefVisitor& v) { v(_stackTF); }

private:
    engine::Handle<engine::GameObject> _stackTF;
};

}  // namespace Zuzeze::Common
