/*
 * Checks the text and level of each line the class printer and its per-operation printers write,
 * by reading back the runtime's captured log. A LogClassPrinter hands out one FuncLogPrinter per
 * operation name, and that printer writes under the class name and follows the class printer's
 * Enable switch. The capture must be cleared before each measurement, because the tests count
 * lines.
 */
#include "app/LogClassPrinter.h"

#include "support/RuntimeFixture.h"

#include <functional>

namespace {

using Kavendro::Util::FuncLogPrinter;
using Kavendro::Util::LogClassPrinter;

class LogClassPrinterTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override
    {
        rt();
        // Drops whatever the runtime logged while it was being created, so the line counts start
        // from zero.
        rt().log().clear_capture();
    }

    // Returns a copy, so a list a test has taken is not changed by later writes or by clearing the
    // capture.
    std::vector<engine::LogLine> lines() { return rt().log().lines(); }
};

// `write` takes a const printer, so the table compiles only as long as the writing operations stay
// const.
struct LineCase {
    const char* name;
    std::function<void(const FuncLogPrinter&)> write;
    const char* text;
    engine::LogType type;
};

TEST_F(LogClassPrinterTest, EveryOperationWritesTheFixedLayoutAtItsLevel)
{
    LogClassPrinter printer("BuffManager", "#894613");
    const FuncLogPrinter& load = printer.GetFuncPrinter("Load");
    using engine::LogType;
    // Tagged operations join tag, name and message with " | " and drop the last part when the
    // message is empty: Call("Save", "") gives "CALL | Save". Log, Warning and Error have no tag,
    // and an empty message leaves the space after the bracket in place. The Korean text checks
    // that non-ASCII messages pass through unchanged.
    const LineCase cases[] = {
        {"begin empty", [](auto& p) { p.Begin(""); }, "[Kavendro.BuffManager.Load] BEGIN", LogType::Log},
        {"begin message", [](auto& p) { p.Begin("m"); }, "[Kavendro.BuffManager.Load] BEGIN | m", LogType::Log},
        {"end empty", [](auto& p) { p.End(); }, "[Kavendro.BuffManager.Load] END", LogType::Log},
        {"end message", [](auto& p) { p.End("done"); }, "[Kavendro.BuffManager.Load] END | done", LogType::Log},
        {"stop message", [](auto& p) { p.Stop("no data"); }, "[Kavendro.BuffManager.Load] STOP | no data", LogType::Log},
        {"proc message", [](auto& p) { p.Proc("3"); }, "[Kavendro.BuffManager.Load] PROC | 3", LogType::Log},
        {"call empty", [](auto& p) { p.Call("Save", ""); }, "[Kavendro.BuffManager.Load] CALL | Save", LogType::Log},
        {"call message", [](auto& p) { p.Call("Save", "m"); }, "[Kavendro.BuffManager.Load] CALL | Save | m",
         LogType::Log},
        {"callback message", [](auto& p) { p.Callback("OnSaved", "ok"); },
         "[Kavendro.BuffManager.Load] CALLBACK | OnSaved | ok", LogType::Log},
        {"log untagged", [](auto& p) { p.Log("plain"); }, "[Kavendro.BuffManager.Load] plain", LogType::Log},
        {"warning untagged", [](auto& p) { p.Warning("careful"); }, "[Kavendro.BuffManager.Load] careful",
         LogType::Warning},
        {"error untagged", [](auto& p) { p.Error("파싱 실패"); }, "[Kavendro.BuffManager.Load] 파싱 실패",
         LogType::Error},
        {"error empty", [](auto& p) { p.Error(""); }, "[Kavendro.BuffManager.Load] ", LogType::Error},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        rt().log().clear_capture();
        c.write(load);
        const auto written = lines();
        // Exactly one line for each operation; the size is asserted first because the next checks
        // read element 0.
        ASSERT_EQ(written.size(), 1u);
        EXPECT_EQ(written[0].text, c.text);
        EXPECT_EQ(written[0].type, c.type);
    }
}

TEST_F(LogClassPrinterTest, ClassOperationsWriteAtTheirLevelsAndNamesWithPointsStayWhole)
{
    // The class name itself contains a point. It must appear whole between the "Kavendro." prefix
    // and the operation name, not be cut at the point.
    LogClassPrinter printer("AdsHelper.Interstitial", "ff6347");
    printer.Log("Show", "a");
    printer.Warning("Show", "b");
    printer.Error("Show", "c");
    const auto written = lines();
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0].text, "[Kavendro.AdsHelper.Interstitial.Show] a");
    EXPECT_EQ(written[0].type, engine::LogType::Log);
    EXPECT_EQ(written[1].type, engine::LogType::Warning);
    EXPECT_EQ(written[2].text, "[Kavendro.AdsHelper.Interstitial.Show] c");
    EXPECT_EQ(written[2].type, engine::LogType::Error);
}

TEST_F(LogClassPrinterTest, ColourGetsOneLeadingHashAndIsNeverPrinted)
{
    LogClassPrinter without("A", "ff6347");
    LogClassPrinter with("B", "#894613");
    // The hash is added only where it is missing: "ff6347" becomes "#ff6347", while "#894613" does
    // not get a second one.
    EXPECT_EQ(without.ColorHex, "#ff6347");
    EXPECT_EQ(with.ColorHex, "#894613");
    without.GetFuncPrinter("F").Begin("x");
    with.Log("F", "y");
    for (const auto& line : lines()) {
        // Searches for the digits without the hash, so a colour printed in either form is caught.
        EXPECT_EQ(line.text.find("ff6347"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("894613"), std::string::npos) << line.text;
    }
}

TEST_F(LogClassPrinterTest, EachOperationNameHasExactlyOnePrinter)
{
    LogClassPrinter printer("C", "#000000");
    FuncLogPrinter& first = printer.GetFuncPrinter("Load");
    FuncLogPrinter& again = printer.GetFuncPrinter("Load");
    FuncLogPrinter& other = printer.GetFuncPrinter("Save");
    // Compares addresses, not contents: asking again returns the same object. `first` is read once
    // more after "Save" was added, so adding a printer must leave references handed out earlier
    // valid.
    EXPECT_EQ(&first, &again);
    EXPECT_NE(&first, &other);
    EXPECT_EQ(first.FuncName, "Load");
    EXPECT_EQ(other.FuncName, "Save");
}

TEST_F(LogClassPrinterTest, DisabledPrinterAndOrphanOperationPrinterWriteNothing)
{
    LogClassPrinter printer("D", "#111111");
    const FuncLogPrinter& f = printer.GetFuncPrinter("Op");
    // Has no class printer behind it, so each operation has to cope with the null owner and write
    // nothing.
    const FuncLogPrinter orphan(nullptr, "Op");
    // Switched off after `f` was fetched: the switch is looked up at each write, not copied into
    // the operation printer. For the same reason `f` writes again below once it is back on.
    printer.Enable = false;
    for (const FuncLogPrinter* p : {&f, &orphan}) {
        p->Begin("m");
        p->End("m");
        p->Stop("m");
        p->Proc("m");
        p->Call("X", "m");
        p->Callback("Y", "m");
        p->Log("m");
        p->Warning("m");
        p->Error("m");
    }
    printer.Log("Op", "m");
    printer.Warning("Op", "m");
    printer.Error("Op", "m");
    EXPECT_EQ(rt().log().count(), 0u);

    printer.Enable = true;
    f.Begin();
    EXPECT_EQ(rt().log().count(), 1u);
}

}  // namespace
