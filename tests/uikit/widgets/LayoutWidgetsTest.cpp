// The safe-area fitter, rect matching, rotation, flowing texture and culling.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRect.h"
#include "support/UiTest.h"
#include "uikit/widgets/LayoutWidgets.h"

using namespace engine;
using Kavendro::UI::EMatchMode;
using Kavendro::UI::UISimpleRectMatchScaler;
using Kavendro::UI::UISimpleRotation;
using Kavendro::UI::Culling::UICuller;
using Kavendro::UI::Culling::UICullingHelper;
using Kavendro::UI::Util::AreaType;
using Kavendro::UI::Util::FlowingRawImage;
using Kavendro::UI::Util::SafeAreaFitter;

namespace {

class LayoutWidgetsTest : public uitest::UiTest {
protected:
    void SetUp() override { canvas = make_canvas(); }

    Handle<SafeAreaFitter> Fitter(const char* name, bool outer, AreaType type)
    {
        auto f = make_widget(canvas, name)->add<SafeAreaFitter>();
        f->isOuter = outer;
        f->type = type;
        return f;
    }
    static std::pair<Vector2, Vector2> Anchors(const Handle<SafeAreaFitter>& f)
    {
        const UiRect* r = f->game_object().get<UiRect>();
        return {r->anchor_min(), r->anchor_max()};
    }

    Handle<GameObject> canvas;
};

TEST_F(LayoutWidgetsTest, FittersCoverTheSafeAreaOrTheBandBesideItAndRefitAfterAChange)
{
    Screen::set_device(1000, 2000);
    // A safe area 1900 high on the 2000 high screen puts its top edge at anchor 0.95; its other
    // sides touch the screen's edges.
    Screen::set_safe_area({0.0f, 0.0f, 1000.0f, 1900.0f});
    auto inner = Fitter("Inner", false, AreaType::Vertical);
    auto outerTop = Fitter("OuterTop", true, AreaType::Top);
    auto outerVertical = Fitter("OuterVertical", true, AreaType::Vertical);
    step();
    EXPECT_EQ(Anchors(inner), (std::pair{Vector2{0.0f, 0.0f}, Vector2{1.0f, 0.95f}}));
    EXPECT_EQ(Anchors(outerTop), (std::pair{Vector2{0.0f, 0.95f}, Vector2{1.0f, 1.0f}}));
    // With Vertical, an outer fitter ends on the same anchors as an inner one; with Top it gets
    // the band above the safe area, 0.95 to 1.
    EXPECT_EQ(Anchors(outerVertical), (std::pair{Vector2{0.0f, 0.0f}, Vector2{1.0f, 0.95f}}));

    // The odd anchor is a marker: a refit would write 0 over it, so finding it after a frame shows
    // that the fitter acts on a change of screen and not on every frame.
    inner->game_object().get<UiRect>()->set_anchor_min({0.3f, 0.3f});
    step();
    EXPECT_EQ(inner->game_object().get<UiRect>()->anchor_min(), (Vector2{0.3f, 0.3f})) << "no change, no refit";

    // Turned: the screen is 2000 wide, the same safe area now ends at 0.5 across.
    Screen::set_device(2000, 1000);
    // The anchors are not clamped: 1900 over the new height of 1000 gives 1.9 for the vertical
    // fitter, while the horizontal one gets 1000 / 2000 = 0.5. Each leaves its other axis at the
    // full 0 to 1.
    Screen::set_safe_area({0.0f, 0.0f, 1000.0f, 1900.0f});
    auto sides = Fitter("Sides", false, AreaType::Horizontal);
    step();
    EXPECT_EQ(Anchors(inner), (std::pair{Vector2{0.0f, 0.0f}, Vector2{1.0f, 1.9f}}));
    EXPECT_EQ(Anchors(sides), (std::pair{Vector2{0.0f, 0.0f}, Vector2{0.5f, 1.0f}}));
}

TEST(UISimpleRectMatchScalerFactor, ModesPickTheirSide)
{
    struct Case {
        EMatchMode mode;
        Vector2 parent, own;
        float factor;
    };
    // Expand takes the smaller ratio of parent to own side: 1080 / 1000 = 1.08 against 1920 / 2000
    // = 0.96 gives 0.96, and 1080 / 1200 = 0.9 wins over 1.92. Width and Height use their own side
    // alone. The unknown mode gives 1 although both ratios are 2, so it measures nothing.
    const Case cases[] = {
        {EMatchMode::Expand, {1080, 1920}, {1000, 2000}, 0.96f},
        {EMatchMode::Expand, {1080, 1920}, {1200, 1000}, 0.9f},
        {EMatchMode::Width, {1080, 1920}, {540, 2000}, 2.0f},
        {EMatchMode::Height, {1080, 1920}, {540, 960}, 2.0f},
        {static_cast<EMatchMode>(7), {1080, 1920}, {540, 960}, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(UISimpleRectMatchScaler::Factor(c.mode, c.parent, c.own), c.factor)
            << "mode " << static_cast<int>(c.mode);
    }
}

TEST_F(LayoutWidgetsTest, TheRectMatchScalesAtStartAndNamesWhatIsMissing)
{
    auto parent = make_widget(canvas, "Parent", {1080, 1920});
    auto child = make_widget(parent, "Child", {1000, 2000});
    child->add<UISimpleRectMatchScaler>();
    // Two ways to fail, told apart by the log: Loose has no parent at all, while the parent of
    // Orphan has no UiRect. Neither stops the child above from being scaled.
    auto loose = rt().create_object("Loose");
    loose->add<UISimpleRectMatchScaler>();
    auto plain = rt().create_object("Plain");
    auto orphan = plain->create_child("Orphan");
    orphan->add<UISimpleRectMatchScaler>();
    step();
    EXPECT_NEAR(child->transform().local_scale().x, 0.96f, 1e-6f);
    EXPECT_NEAR(child->transform().local_scale().z, 0.96f, 1e-6f);
    EXPECT_TRUE(logged("[UISimpleRectMatchScaler.Start] 부모를 찾을 수 없습니다. name: Loose"));
    EXPECT_TRUE(logged("[UISimpleRectMatchScaler.Start] 부모가 RectTransform 을 가지고 있지 않습니다. name: Orphan"));
}

TEST_F(LayoutWidgetsTest, RotationWrapsAndTheTextureFlows)
{
    auto spinner = make_widget(canvas, "Spinner");
    auto rotation = spinner->add<UISimpleRotation>();
    rotation->SetRotationSpeed(-90.0f);
    auto raw = make_widget(canvas, "Raw")->add<RawImage>();
    raw->uv_rect = {0.5f, 0.0f, 2.0f, 3.0f};
    auto flow = raw->game_object().add<FlowingRawImage>();
    flow->_rawImage = raw;
    // One second at -90 degrees a second gives -90, kept as 270. The texture offset moves by -0.1
    // in x and 0.1 in y in that second with the flow speeds left at their defaults, and the size
    // of uv_rect stays.
    run_for(1.0);
    EXPECT_NEAR(rotation->Angle(), 270.0f, 0.01f);
    EXPECT_NEAR(raw->uv_rect.x, 0.4f, 1e-3f);
    EXPECT_NEAR(raw->uv_rect.y, 0.1f, 1e-3f);
    EXPECT_FLOAT_EQ(raw->uv_rect.width, 2.0f);
    EXPECT_FLOAT_EQ(raw->uv_rect.height, 3.0f);
}

class CountingCuller : public UICuller {
public:
    Handle<UiRect> element, viewport;
    std::vector<bool> changes;
    [[nodiscard]] UiRect* RTF() const override { return element.get(); }
    [[nodiscard]] UiRect* Viewport() const override { return viewport.get(); }
    void OnChangeVisible(bool visible) override { changes.push_back(visible); }
};

TEST_F(LayoutWidgetsTest, CullingNeedsAPositiveOverlapAndReportsOnlyChanges)
{
    auto view = make_widget(canvas, "View", {200, 200})->get_handle<UiRect>();
    auto item = make_widget(canvas, "Item", {100, 100})->get_handle<UiRect>();
    // The 200 wide view starts at x = -100, and the item, 100 wide and centred on -150, ends
    // there; moved one unit to the right it overlaps by one.
    item->set_anchored_position({-150.0f, 0.0f});  // right edge on the view's left edge
    EXPECT_FALSE(UICullingHelper::CalculateVisibility(item.get(), view.get())) << "touching is no overlap";
    item->set_anchored_position({-149.0f, 0.0f});
    EXPECT_TRUE(UICullingHelper::CalculateVisibility(item.get(), view.get()));
    item->set_size_delta({100.0f, 0.0f});
    EXPECT_FALSE(UICullingHelper::CalculateVisibility(item.get(), view.get())) << "zero height";
    EXPECT_FALSE(UICullingHelper::CalculateVisibility(nullptr, view.get()));

    auto culler = item->game_object().add<CountingCuller>();
    culler->element = item;
    culler->viewport = view;
    // The item still has zero height from above, so it starts invisible.
    step();
    EXPECT_TRUE(culler->changes.empty()) << "invisible from the start: never reported";
    item->set_size_delta({100.0f, 100.0f});
    // Two frames with the item in view give a single report: the second finds nothing changed.
    step();
    step();
    item->set_anchored_position({500.0f, 0.0f});
    step();
    EXPECT_EQ(culler->changes, (std::vector<bool>{true, false}));
}

}  // namespace
