// The preview pools: nothing until Init, a hidden root that is never saved,
// the missing-theme line, and the finaliser's line at release.

#include "uikit/imagetext/ImageTextManagerOnEditor.h"

#include <gtest/gtest.h>

#include "ImageTextFixture.h"
#include "support/UiTest.h"

namespace {

using engine::GameObject;
using Kavendro::UI::ImageText::ImageTextManagerOnEditor;
using Kavendro::UI::ImageText::ImageTextTheme;

class ImageTextManagerOnEditorTest : public uitest::UiTest {};

TEST_F(ImageTextManagerOnEditorTest, PoolsAreBuiltOnlyOnInitUnderAHiddenUnsavedRoot)
{
    // The settings must be registered before Init, which builds the pools from them; fourteen
    // pictures give indices 0 to 13, so Theme01/13 below is the last pool.
    imagetexttest::Register(rt().resources());
    ImageTextManagerOnEditor& editor = ImageTextManagerOnEditor::Instance();
    EXPECT_FALSE(editor.Root()) << "nothing before Init";
    EXPECT_EQ(rt().find_root(ImageTextManagerOnEditor::ROOT_NAME), nullptr);

    editor.Init();
    GameObject* root = editor.Root().get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "ImageTextManagerOnEditor");
    EXPECT_EQ(root->hide_flags(), GameObject::kHideInHierarchy | GameObject::kDontSave);
    ASSERT_NE(root->find("Theme01/13"), nullptr);

    auto parent = rt().create_object("Preview");
    auto element = editor.GetImageTextFromObjectPool(ImageTextTheme::Theme01, 3, parent);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->game_object().parent(), parent.get());

    // Both failures give an empty handle and differ only in the logged line: Theme02 was never
    // registered, and 14 is one past the last picture of Theme01.
    EXPECT_FALSE(editor.GetImageTextFromObjectPool(ImageTextTheme::Theme02, 0, parent));
    EXPECT_TRUE(logged_fragment("there is no type : Theme02"));
    EXPECT_FALSE(editor.GetImageTextFromObjectPool(ImageTextTheme::Theme01, 14, parent));
    EXPECT_TRUE(logged_fragment("GetImageTextFromObjectPool error, out of length"));

    // Release ends the instance that `editor` refers to, so nothing below may use that reference;
    // the last check calls Instance() again and finds an object with no root until Init runs.
    ImageTextManagerOnEditor::Release();
    EXPECT_TRUE(logged_fragment("소멸자 발동"));
    EXPECT_FALSE(ImageTextManagerOnEditor::Instance().Root()) << "a fresh instance after the release";
}

}  // namespace
