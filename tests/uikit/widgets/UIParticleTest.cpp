// Particles as UI geometry: quads, texture-sheet frames and position
// spaces over given particles, and the live component on the engine's
// emitter, which has no particles to show.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Texture2D.h"
#include "engine/world/Material.h"
#include "support/UiTest.h"
#include "uikit/widgets/UIParticle.h"

using namespace engine;
using Kavendro::UI::Util::UIParticle;
using Kavendro::UI::Util::UIParticleInfo;
using Kavendro::UI::Util::UIParticleSheet;
using Kavendro::UI::Util::UIParticleSheetAnimation;
using Kavendro::UI::Util::UIParticleSpace;

namespace {

// Position and uv allow for rounding, but the depth must be exactly 0 whatever z the particle has.
void ExpectCorner(const UiVertex& v, Vector2 xy, Vector2 uv, const std::string& what)
{
    EXPECT_NEAR(v.position.x, xy.x, 1e-4f) << what;
    EXPECT_NEAR(v.position.y, xy.y, 1e-4f) << what;
    EXPECT_EQ(v.position.z, 0.0f) << what << ": quads lie at depth 0";
    EXPECT_NEAR(v.uv.x, uv.x, 1e-5f) << what;
    EXPECT_NEAR(v.uv.y, uv.y, 1e-5f) << what;
}

TEST(UIParticleGeometry, QuadsRunFromLowerLeftClockwiseAndTurnWithTheParticle)
{
    struct Case {
        const char* what;
        float rotation;
        // Half the size is 1 by 2, so the unrotated quad spans x 9 to 11 and y 18 to 22. The
        // corners are centre - right - up, centre - right + up, centre + right + up and centre +
        // right - up; for the quarter turn the first is (10 - 0 - 1, 20 + 2 - 0) = (9, 22). The
        // half sizes belong to the fixed x and y axes, so the turned quad fills the same box and
        // only the order of its corners moves round.
        Vector2 corners[4];
    };
    // A particle of 2 x 4 at (10, 20, 5).
    const Case cases[] = {
        {"unrotated", 0.0f, {{9, 18}, {9, 22}, {11, 22}, {11, 18}}},
        // a = -90 degrees: right = (0, -2), up = (1, 0)
        {"a quarter turn", 90.0f, {{9, 22}, {11, 22}, {11, 18}, {9, 18}}},
        // a = 180 degrees: right = (-1, 0), up = (0, -2)
        {"a half turn", 180.0f, {{11, 22}, {11, 18}, {9, 18}, {9, 22}}},
    };
    // Without a sheet the quad shows the whole texture, and each uv stays with its corner as the
    // particle turns.
    const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const Case& c : cases) {
        UIParticleInfo p;
        p.position = {10.0f, 20.0f, 5.0f};
        p.size3D = {2.0f, 4.0f, 9.0f};
        p.rotation = c.rotation;
        p.color = {0.5f, 0.25f, 1.0f, 0.75f};
        std::vector<UiVertex> out;
        UIParticle::Populate({p}, UIParticleSheet{}, UIParticleSpace{}, out);
        ASSERT_EQ(out.size(), 4u) << c.what;
        for (int i = 0; i < 4; ++i) {
            ExpectCorner(out[static_cast<std::size_t>(i)], c.corners[i], uvs[i],
                         std::string(c.what) + ", corner " + std::to_string(i));
            EXPECT_EQ(out[static_cast<std::size_t>(i)].colour, p.color) << c.what;
        }
    }

    std::vector<UiVertex> out;
    UIParticle::Populate({}, UIParticleSheet{}, UIParticleSpace{}, out);
    EXPECT_TRUE(out.empty()) << "no particles, no geometry";
}

TEST(UIParticleGeometry, SheetFramesCountRowsFromTheTop)
{
    struct Case {
        const char* what;
        UIParticleSheetAnimation animation;
        int tilesX, tilesY, row;
        float remaining, start, startFrame;
        // Progress is 1 - remaining / start. The whole sheet multiplies it by all 8 tiles: 0.3
        // gives 2.4, frame 2, and at 1 the 8 wraps to 0. A single row multiplies by its 4 tiles
        // and adds row x 4: 0.6 in row 1 gives 2 + 4 = 6, and row 3 of two rows counts as row 1. A
        // start frame of 0.75 at progress 0.5 makes 1.25, of which 0.25 remains, so frame 2.
        int frame;
        // Least and greatest u and v of the frame. Frame 6 is column 2 of the second row: u 0.5 to
        // 0.75 and v 0 to 0.5, since rows count down from the top while v counts up.
        Vector2 uMinMax, vMinMax;
    };
    // 4 x 2 tiles, frame over time rising 0 to 1 over the lifetime.
    const Case cases[] = {
        {"whole sheet at the start", UIParticleSheetAnimation::WholeSheet, 4, 2, 0, 1.0f, 1.0f, 0, 0, {0, .25f}, {.5f, 1}},
        {"whole sheet at 0.3", UIParticleSheetAnimation::WholeSheet, 4, 2, 0, 0.7f, 1.0f, 0, 2, {.5f, .75f}, {.5f, 1}},
        {"whole sheet at 0.5: second row", UIParticleSheetAnimation::WholeSheet, 4, 2, 0, 0.5f, 1.0f, 0, 4, {0, .25f}, {0, .5f}},
        {"whole sheet at the end wraps to 0", UIParticleSheetAnimation::WholeSheet, 4, 2, 0, 0.0f, 1.0f, 0, 0, {0, .25f}, {.5f, 1}},
        {"a start frame adds, fraction kept", UIParticleSheetAnimation::WholeSheet, 4, 2, 0, 0.5f, 1.0f, 0.75f, 2, {.5f, .75f}, {.5f, 1}},
        {"single row 1 at 0.6", UIParticleSheetAnimation::SingleRow, 4, 2, 1, 0.4f, 1.0f, 0, 6, {.5f, .75f}, {0, .5f}},
        {"single row past the sheet wraps", UIParticleSheetAnimation::SingleRow, 4, 2, 3, 0.4f, 1.0f, 0, 6, {.5f, .75f}, {0, .5f}},
        {"other modes show frame 0", UIParticleSheetAnimation::Other, 4, 2, 1, 0.4f, 1.0f, 0, 0, {0, .25f}, {.5f, 1}},
        {"no start lifetime reads progress 0", UIParticleSheetAnimation::WholeSheet, 4, 2, 0, 0.5f, 0.0f, 0, 0, {0, .25f}, {.5f, 1}},
        {"no tiles count as one", UIParticleSheetAnimation::WholeSheet, 0, -3, 0, 0.5f, 1.0f, 0, 0, {0, 1}, {0, 1}},
    };
    for (const Case& c : cases) {
        UIParticleSheet sheet;
        sheet.enabled = true;
        sheet.numTilesX = c.tilesX;
        sheet.numTilesY = c.tilesY;
        sheet.rowIndex = c.row;
        sheet.animation = c.animation;
        sheet.frameOverTime = AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
        sheet.startFrame = AnimationCurve::constant(0.0f, 1.0f, c.startFrame);
        UIParticleInfo p;
        p.remainingLifetime = c.remaining;
        p.startLifetime = c.start;
        EXPECT_EQ(UIParticle::SheetFrame(p, sheet), c.frame) << c.what;
        std::vector<UiVertex> out;
        UIParticle::Populate({p}, sheet, UIParticleSpace{}, out);
        ASSERT_EQ(out.size(), 4u);
        // A particle with default size and position is a unit quad round the origin. The opposite
        // corners 0 and 2 carry both ends of u and v, so two checks cover the tile.
        ExpectCorner(out[0], {-0.5f, -0.5f}, {c.uMinMax.x, c.vMinMax.x}, std::string(c.what) + ", lower left");
        ExpectCorner(out[2], {0.5f, 0.5f}, {c.uMinMax.y, c.vMinMax.y}, std::string(c.what) + ", upper right");
    }
}

class UIParticleTest : public uitest::UiTest {};

TEST_F(UIParticleTest, PositionsComeIntoTheGraphicsSpaceAndShapeScalingUndoesTheCanvas)
{
    auto graphic = rt().create_object("Graphic");
    // The offset and scale of the graphic are undone for world positions: (104 - 100) / 2 = 2 and
    // 6 / 2 = 3. A custom space goes to the world first: (2, 4) moves to (2, 54), then becomes
    // (-49, 27).
    graphic->transform().set_position({100.0f, 0.0f, 0.0f});
    graphic->transform().set_local_scale({2.0f, 2.0f, 2.0f});
    auto custom = rt().create_object("Custom");
    custom->transform().set_position({0.0f, 50.0f, 0.0f});

    struct Case {
        const char* what;
        SimulationSpace space;
        ScalingMode scaling;
        const Transform* customSpace;
        Vector3 position;
        Vector2 centre;
    };
    const Case cases[] = {
        {"local as is", SimulationSpace::Local, ScalingMode::Local, nullptr, {3, 4, 0}, {3, 4}},
        {"world into the graphic", SimulationSpace::World, ScalingMode::Local, nullptr, {104, 6, 0}, {2, 3}},
        {"custom without a space as is", SimulationSpace::Custom, ScalingMode::Local, nullptr, {3, 4, 0}, {3, 4}},
        {"custom in the graphic's own space as is", SimulationSpace::Custom, ScalingMode::Local, &graphic->transform(),
         {3, 4, 0}, {3, 4}},
        {"custom through the world", SimulationSpace::Custom, ScalingMode::Local, &custom->transform(), {2, 4, 0},
         {-49, 27}},
        {"shape scaling divides by the canvas factor", SimulationSpace::Local, ScalingMode::Shape, nullptr, {3, 4, 7},
         {1.5f, 2}},
    };
    for (const Case& c : cases) {
        UIParticleSpace space;
        space.simulationSpace = c.space;
        space.scalingMode = c.scaling;
        // Set to 2 in each case, but only shape scaling divides by it: the local case keeps (3,
        // 4), the shape case gets (1.5, 2).
        space.canvasScaleFactor = 2.0f;
        space.graphic = &graphic->transform();
        space.customSpace = c.customSpace;
        UIParticleInfo p;
        p.position = c.position;
        // A size of zero brings all four corners onto the centre, so the first corner alone gives
        // the position.
        p.size3D = {0.0f, 0.0f, 0.0f};
        std::vector<UiVertex> out;
        UIParticle::Populate({p}, UIParticleSheet{}, space, out);
        ASSERT_EQ(out.size(), 4u);
        ExpectCorner(out[0], c.centre, {0, 0}, c.what);
    }
}

TEST_F(UIParticleTest, TheLiveEmitterIsAdvancedAndYieldsNoGeometry)
{
    auto canvas = make_canvas();
    auto obj = make_widget(canvas, "Sparks");
    auto emitter = obj->add<ParticleEmitter>();
    emitter->main.max_particles = 50;
    emitter->renderer_material = std::make_shared<Material>("Sparks");
    emitter->renderer_material->main_texture = std::make_shared<Texture2D>(4, 4);
    // Added after the emitter and its material are in place: the checks below read the buffer
    // size, material and texture before any frame has run.
    auto ui = obj->add<UIParticle>();
    EXPECT_EQ(ui->Particle(), emitter.get());
    EXPECT_EQ(ui->BufferCapacity(), 50u);
    ASSERT_NE(ui->Material(), nullptr);
    EXPECT_NE(ui->Material(), emitter->renderer_material) << "the graphic draws with its own material";
    EXPECT_EQ(ui->MainTexture(), emitter->renderer_material->main_texture);

    emitter->play();
    step();
    EXPECT_TRUE(ui->Geometry().empty());
    ASSERT_FALSE(emitter->simulate_calls().empty());
    // The component drives the emitter itself, by the frame's time and without a restart, so the
    // effect goes on from where it was.
    const SimulateCall advance = emitter->simulate_calls().back();
    EXPECT_FLOAT_EQ(advance.dt, time::delta_time());
    EXPECT_TRUE(advance.with_children);
    EXPECT_FALSE(advance.restart);

    ui->SetWithChildren(false);
    // The count is taken first because play() has already been called above. Replay simulates 0
    // seconds with a restart and adds one play; the children are left out as SetWithChildren
    // asked.
    const int plays = emitter->play_calls();
    ui->Replay();
    EXPECT_EQ(emitter->simulate_calls().back().dt, 0.0f);
    EXPECT_FALSE(emitter->simulate_calls().back().with_children);
    EXPECT_TRUE(emitter->simulate_calls().back().restart);
    EXPECT_EQ(emitter->play_calls(), plays + 1);

    // Without an emitter there is nothing to advance or draw.
    auto bare = make_widget(canvas, "Bare")->add<UIParticle>();
    step();
    EXPECT_EQ(bare->Particle(), nullptr);
    EXPECT_TRUE(bare->Geometry().empty());
    EXPECT_EQ(bare->MainTexture(), nullptr);
}

}  // namespace
