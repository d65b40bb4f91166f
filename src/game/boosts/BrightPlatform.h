#pragma once
// The consent kind's pad: the reward it offers ("+ {0}" with "BRIGHT_RWD")
// and, on the first two stages, that stage's mesh; later stages keep the
// template's mesh.

#include <functional>
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "engine/ui/RichLabel.h"
#include "game/boosts/PlatformBase.h"

namespace engine {
class Mesh;
class MeshFilter;
}  // namespace engine

namespace Zuzeze::RV {

class BrightPlatform : public PlatformBase {
public:
    /// The last stage with a mesh of its own.
    static constexpr int maxStage = 2;

    // --- set in the template ---------------------------------------------
    engine::Handle<engine::RichLabel> _tmpAmount;
    engine::Handle<engine::MeshFilter> _meshFilter;
    std::vector<std::shared_ptr<engine::Mesh>> _meshs;

    void SetMoneyEvent(std::function<int()> onGetMoneyAmount) { _onGetMoneyAmount = std::move(onGetMoneyAmount); }
    void Refresh() override;

    void visit_refs(engine::RefVisitor& v) override;

private:
    std::function<int()> _onGetMoneyAmount;
};

}  // namespace Zuzeze::RV
