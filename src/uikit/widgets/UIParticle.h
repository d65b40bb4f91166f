#pragma once
// Draws the particle system on its own object as UI geometry: one quad per
// live particle, in the graphic's space, with texture-sheet frames. The
// system's own renderer is switched off so only the UI copy shows.
//
// The geometry is a plain function over particle and sheet data
// (UIParticle::Populate), so it can be built for any given particles; the
// live component feeds it the system's particles.

#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiVertex.h"
#include "engine/world/Material.h"
#include "engine/world/ParticleEmitter.h"

namespace engine {
class Texture;
class Transform;
}  // namespace engine

namespace Kavendro::UI::Util {

/// One particle as the system reports it.
struct UIParticleInfo {
    engine::Vector3 position{};
    engine::Vector3 size3D{1.0f, 1.0f, 1.0f};  ///< current size
    float rotation = 0.0f;                     ///< degrees about z
    engine::Color color = engine::Color::white();
    float remainingLifetime = 1.0f;
    float startLifetime = 1.0f;
};

enum class UIParticleSheetAnimation : int { WholeSheet = 0, SingleRow = 1, Other = 2 };

/// The system's texture-sheet animation settings.
struct UIParticleSheet {
    bool enabled = false;
    int numTilesX = 1;
    int numTilesY = 1;
    UIParticleSheetAnimation animation = UIParticleSheetAnimation::WholeSheet;
    int rowIndex = 0;
    engine::AnimationCurve frameOverTime;
    engine::AnimationCurve startFrame;
};

/// Where the particles' positions are and how the graphic sits.
struct UIParticleSpace {
    engine::SimulationSpace simulationSpace = engine::SimulationSpace::Local;
    engine::ScalingMode scalingMode = engine::ScalingMode::Local;
    float canvasScaleFactor = 1.0f;
    /// The graphic's transform; needed for world and custom spaces.
    const engine::Transform* graphic = nullptr;
    /// The custom simulation space, or null.
    const engine::Transform* customSpace = nullptr;
};

class UIParticle : public engine::Graphic {
public:
    static constexpr float HALF_PI = 1.5707964f;

    /// Appends one quad (four vertices) per particle. Tiles of zero or less
    /// count as one; a particle with no start lifetime is at progress 0.
    static void Populate(const std::vector<UIParticleInfo>& particles, const UIParticleSheet& sheet,
                         const UIParticleSpace& space, std::vector<engine::UiVertex>& out);
    /// The sheet frame a particle shows.
    [[nodiscard]] static int SheetFrame(const UIParticleInfo& particle, const UIParticleSheet& sheet);

    [[nodiscard]] bool WithChildren() const { return withChildren; }
    void SetWithChildren(bool value) { withChildren = value; }
    [[nodiscard]] engine::ParticleEmitter* Particle() const { return particle.get(); }
    [[nodiscard]] const std::shared_ptr<engine::Material>& Material() const { return _material; }
    /// The material's main texture; null without a material.
    [[nodiscard]] std::shared_ptr<engine::Texture> MainTexture() const;
    /// The particle buffer, sized to the system's maximum count.
    [[nodiscard]] std::size_t BufferCapacity() const { return infos.size(); }

    /// Restarts the system at time 0 and plays it.
    void Replay();

    void on_create() override;
    void late_update() override;
    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override { v(particle); }

    /// The last geometry built.
    [[nodiscard]] const std::vector<engine::UiVertex>& Geometry() const { return _geometry; }

protected:
    void populate_mesh(std::vector<engine::UiVertex>& out) override;

private:
    bool withChildren = true;
    engine::Handle<engine::ParticleEmitter> particle;
    std::vector<UIParticleInfo> infos;
    std::shared_ptr<engine::Material> _material;
    std::vector<engine::UiVertex> _geometry;
};

}  // namespace Kavendro::UI::Util
