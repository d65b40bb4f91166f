// The UI kit's shipped content: the sprite-number settings resolve every
// image of their theme and their element template, and the path tool's
// template lays segments one 1.28 step apart.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "support/game/GameTest.h"
#include "uikit/drawline/CreatorDrawLine.h"
#include "uikit/drawline/DrawPoint.h"
#include "uikit/imagetext/ImageTextModuleOnCanvas.h"
#include "uikit/imagetext/ImageTextSetting.h"

namespace {

using namespace Kavendro::UI;

// Checks the number theme by loading what its paths name, and the path template by drawing with
// it. The first test only reads content; the second builds a live creator, lays two segments and
// measures where the second one lands.
class UiKitContentTest : public testsupport::GameTest {
protected:
    void SetUp() override { rt(); }
};

TEST_F(UiKitContentTest, TheNumberThemeResolvesItsFourteenImagesAndItsElement)
{
    auto setting = rt().resources().load<ImageText::ImageTextSetting>(ImageText::ImageTextSetting::PATH);
    ASSERT_NE(setting, nullptr);
    // Exactly one theme is expected, which also makes reading entry 0 below valid.
    ASSERT_EQ(setting->_datas.size(), 1u);
    const auto& theme = setting->_datas[0];
    ASSERT_EQ(theme._characterImageMetaDatas.size(), 14u);
    for (const auto& meta : theme._characterImageMetaDatas) {
        EXPECT_NE(rt().resources().load<engine::Sprite>(meta._characterImagePaths), nullptr)
            << meta._characterImagePaths;
        // Width and height are stored beside the path and not taken from the sprite, so they need
        // their own check.
        EXPECT_GT(meta._size.x, 0.0f) << meta._characterImagePaths;
        EXPECT_GT(meta._size.y, 0.0f) << meta._characterImagePaths;
    }
    auto* element = rt().resources().load_component<ImageText::ImageTextModuleOnCanvas>(setting->_baseImageTextPrefabPath);
    ASSERT_NE(element, nullptr);
    ASSERT_TRUE(element->_imageText);
    // Compares the addresses of the two objects: the image must sit on a different object from the
    // module.
    EXPECT_NE(&element->_imageText->game_object(), &element->game_object()) << "the picture is a child";
}

TEST_F(UiKitContentTest, ThePathTemplateCarriesBothSegmentSpritesAndStepsOneSegmentLength)
{
    auto* path = rt().resources().load_component<DrawLine::DrawPoint>(DrawLine::CreatorDrawLine::PATH);
    ASSERT_NE(path, nullptr);
    ASSERT_NE(path->_sprite_forward, nullptr);
    ASSERT_NE(path->_sprite_curve, nullptr);
    // Both fields could be set to the same sprite and pass the null checks, so they are also
    // compared with each other.
    EXPECT_NE(path->_sprite_forward, path->_sprite_curve);

    auto creator = engine::create_object("Creator")->add<DrawLine::CreatorDrawLine>();
    creator->NewDrawPoint({255, 255, 255, 255});
    // Must hold before the later lines call through the bound path.
    ASSERT_NE(creator->BindDrawPoint(), nullptr);
    step();
    EXPECT_NEAR(creator->CurrentSize(), DrawLine::CreatorDrawLine::DEFAULT_SIZE, 1e-5f);
    creator->NextDrawLine({255, 255, 255, 255});
    // NewDrawPoint laid the first segment and NextDrawLine adds the second, hence a size of 2.
    ASSERT_EQ(creator->BindDrawPoint()->Size(), 2);
    // The current renderer is now the second segment. Paths grow towards negative x, so one step
    // from a start at 0 gives -1.28; a positive result would mean the direction had flipped.
    EXPECT_NEAR(creator->BindDrawPoint()->CurrentRenderer()->transform().position().x, -1.28f, 1e-5f);
}

}  // namespace
