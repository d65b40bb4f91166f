/*
 * Turns particle data into textured quads and steps a particle emitter by hand. Populate and
 * SheetFrame are static and depend only on their arguments: Populate moves each particle into the
 * graphic's space, asks SheetFrame for its tile when the sheet is enabled, and appends the
 * corners. The component takes its emitter and texture in on_create, then simulates and rebuilds
 * its geometry in late_update.
 */
#include "uikit/widgets/UIParticle.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"

namespace Kavendro::UI::Util {

namespace {
// World points take one step into the graphic's space; custom ones pass through world space first.
// A missing transform leaves the point unchanged, and a custom space that is the graphic itself
// needs no conversion.
engine::Vector3 InGraphicSpace(engine::Vector3 p, const UIParticleSpace& space)
{
    switch (space.simulationSpace) {
    case engine::SimulationSpace::Local: return p;
    case engine::SimulationSpace::World:
        return space.graphic != nullptr ? space.graphic->inverse_transform_point(p) : p;
    case engine::SimulationSpace::Custom:
        if (space.customSpace == nullptr || space.customSpace == space.graphic || space.graphic == nullptr) {
            return p;
        }
        return space.graphic->inverse_transform_point(space.customSpace->transform_point(p));
    }
    return p;
}

// C++ % keeps the sign, so the remainder is lifted first: -1 by 8 gives -1, then 7. The divisor
// must not be 0, which the caller's tile clamp ensures.
int PositiveModulo(int value, int by) { return ((value % by) + by) % by; }
}  // namespace

int UIParticle::SheetFrame(const UIParticleInfo& particle, const UIParticleSheet& sheet)
{
    const int x = std::max(sheet.numTilesX, 1);
    const int y = std::max(sheet.numTilesY, 1);
    const float progress =
        particle.startLifetime > 0.0f ? 1.0f - particle.remainingLifetime / particle.startLifetime : 0.0f;
    float position = sheet.frameOverTime.evaluate(progress) + sheet.startFrame.evaluate(progress);
    // Only the fraction counts, so the sum wraps: 1.25 shows the same frame as 0.25, and exactly 1
    // returns to the first. A sum that is not finite becomes NaN here and must be replaced before
    // the cast to int.
    position = position - std::floor(position);
    if (!std::isfinite(position)) {
        position = 0.0f;
    }
    position = engine::Mathf::clamp01(position);
    int frame = 0;
    switch (sheet.animation) {
    case UIParticleSheetAnimation::WholeSheet:
        // On a 4 by 2 sheet, position 0.75 gives floor(0.75 * 8) = 6; as a single row with
        // rowIndex 1 it gives 4 + 3 = 7.
        frame = static_cast<int>(std::floor(position * static_cast<float>(x * y)));
        break;
    case UIParticleSheetAnimation::SingleRow:
        frame = sheet.rowIndex * x + static_cast<int>(std::floor(position * static_cast<float>(x)));
        break;
    case UIParticleSheetAnimation::Other: break;
    }
    // rowIndex may lie outside the sheet, so the frame is wrapped into it.
    return PositiveModulo(frame, x * y);
}

void UIParticle::Populate(const std::vector<UIParticleInfo>& particles, const UIParticleSheet& sheet,
                          const UIParticleSpace& space, std::vector<engine::UiVertex>& out)
{
    for (const UIParticleInfo& p : particles) {
        engine::Vector3 position = InGraphicSpace(p.position, space);
        if (space.scalingMode == engine::ScalingMode::Shape && space.canvasScaleFactor != 0.0f) {
            position.x /= space.canvasScaleFactor;
            position.y /= space.canvasScaleFactor;
        }
        float uMin = 0.0f, uMax = 1.0f, vMin = 0.0f, vMax = 1.0f;
        if (sheet.enabled) {
            const int x = std::max(sheet.numTilesX, 1);
            const int y = std::max(sheet.numTilesY, 1);
            const int frame = SheetFrame(p, sheet);
            uMin = static_cast<float>(frame % x) / static_cast<float>(x);
            uMax = uMin + 1.0f / static_cast<float>(x);
            // Frames count from the top row while v grows upwards: frame 5 of a 4 by 2 sheet is
            // column 1, row 1, so u is 0.25 to 0.5 and v is 0 to 0.5.
            vMax = 1.0f - static_cast<float>(frame / x) / static_cast<float>(y);
            vMin = vMax - 1.0f / static_cast<float>(y);
        }
        const float sx = p.size3D.x * 0.5f;
        const float sy = p.size3D.y * 0.5f;
        // The minus makes positive degrees turn clockwise with y up: at 90, right points down and
        // up points right.
        const float a = p.rotation * -0.017453292f;
        const engine::Vector3 right{sx * std::cos(a), sy * std::sin(a), 0.0f};
        const engine::Vector3 up{sx * std::cos(a + HALF_PI), sy * std::sin(a + HALF_PI), 0.0f};
        const engine::Vector3 centre{position.x, position.y, 0.0f};
        out.push_back({centre - right - up, p.color, {uMin, vMin}});
        out.push_back({centre - right + up, p.color, {uMin, vMax}});
        out.push_back({centre + right + up, p.color, {uMax, vMax}});
        out.push_back({centre + right - up, p.color, {uMax, vMin}});
    }
}

std::shared_ptr<engine::Texture> UIParticle::MainTexture() const
{
    return _material != nullptr ? _material->main_texture : nullptr;
}

void UIParticle::on_create()
{
    particle = game_object().get_handle<engine::ParticleEmitter>();
    if (!particle) {
        return;
    }
    const int count = std::max(particle->main.max_particles, 0);
    if (infos.size() != static_cast<std::size_t>(count)) {
        infos.assign(static_cast<std::size_t>(count), UIParticleInfo{});
    }
    // The emitter's own drawing material gives the texture; the graphic
    // draws in its place.
    if (_material == nullptr) {
        _material = std::make_shared<engine::Material>("Default UI Material");
    }
    _material->main_texture = particle->renderer_material != nullptr ? particle->renderer_material->main_texture : nullptr;
}

void UIParticle::late_update()
{
    if (engine::ParticleEmitter* p = particle.get()) {
        // The emitter's own time setting picks the clock, so an unscaled one keeps moving while
        // the time scale is 0.
        const float dt = p->main.use_unscaled_time ? engine::time::unscaled_delta_time() : engine::time::delta_time();
        p->simulate(dt, withChildren, false);
    }
    set_vertices_dirty();
    _geometry = build_mesh();
}

void UIParticle::populate_mesh(std::vector<engine::UiVertex>& out)
{
    // Cleared before the checks, so an inactive component or a lost emitter leaves no old quads
    // behind.
    out.clear();
    const engine::ParticleEmitter* p = particle.get();
    if (!is_active_and_enabled() || p == nullptr || infos.empty()) {
        return;
    }
    if (p->particle_count() <= 0) {
        return;
    }
    // The engine's emitter reports how many particles live but not their
    // state, so there is nothing to read into the buffer and draw.
}

void UIParticle::Replay()
{
    if (engine::ParticleEmitter* p = particle.get()) {
        p->simulate(0.0f, withChildren, true);
        p->play(withChildren);
    }
}

void UIParticle::on_destroy()
{
    particle = {};
    infos.clear();
    infos.shrink_to_fit();
    _material = nullptr;
}

}  // namespace Kavendro::UI::Util
