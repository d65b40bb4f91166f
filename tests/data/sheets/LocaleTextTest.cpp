/*
 * Parses a one-row text table, switches the app language and checks which text a key then gives.
 */
#include "data/sheets/LocaleText.h"

#include "support/SheetTest.h"
#include "app/App.h"
#include "data/sheets/Locale.h"

using namespace Kavendro::Statics;

namespace {

class LocaleTextTest : public sheettest::SheetTest {};

TEST_F(LocaleTextTest, TextOfTheAppLanguage)
{
    // In the raw string the doubled backslash reaches the JSON, so the cell holds a backslash and
    // an n; the expected text has a real line break.
    DataBase::Parse<Locale>(R"([{"key":"key"},{"key":"hi","en":"Hello\\nthere {0}","ko":"안녕"}])");
    Kavendro::Core::App::Language(engine::SystemLanguage::English);
    EXPECT_EQ(ExtensionMethod::Locale("hi"), "Hello\nthere {0}");
    EXPECT_EQ(ExtensionMethod::Locale("hi", 7), "Hello\nthere 7");
    Kavendro::Core::App::Language(engine::SystemLanguage::Korean);
    EXPECT_EQ(ExtensionMethod::Locale("hi"), "안녕");
    Kavendro::Core::App::Language(engine::SystemLanguage::Dutch);
    // The row has no Dutch text, so the key itself comes back.
    EXPECT_EQ(ExtensionMethod::Locale("hi"), "hi");
    EXPECT_EQ(ExtensionMethod::Locale("missing"), "missing");
    EXPECT_TRUE(logged("<color=#FF0000>Not Found : missing</color>"));
    EXPECT_EQ(ExtensionMethod::Locale(""), "");
}

}  // namespace
