// The waiting line's spots: rows generated behind the first row along the
// axis, the axis steps, giving spots back and reading past the end.

#include "game/facilities/WatingLine.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/world/StageTest.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Zuzeze::Common::WatingLine;

class WatingLineTest : public stagetest::StageTest {
protected:
    // Sets the first row and the axis before anything is handed out, because the line builds its
    // list of spots on first use.
    Handle<WatingLine> Line(const std::vector<Vector3>& firstRow, WatingLine::WorldAxis axis)
    {
        Handle<engine::GameObject> obj = Make("Line");
        Handle<WatingLine> line = obj->add<WatingLine>();
        for (const Vector3& at : firstRow) {
            Handle<engine::GameObject> spot = Make("Spot");
            spot->transform().set_position(at);
            line->_firstLinesTransfoms.push_back(spot);
        }
        line->_axisNewLine = axis;
        return line;
    }
};

TEST_F(WatingLineTest, ExtraRowsFollowTheFirstRowOneStepFurtherEachTime)
{
    Handle<WatingLine> line = Line({{0, 0, 0}, {2, 0, 0}}, WatingLine::WorldAxis::Left);
    std::vector<Vector3> spots;
    for (int i = 0; i < 6; ++i) spots.push_back(line->SetWatingFollowLine());
    // Left adds 1 to x per row: {0, 2} becomes {1, 3}, then {2, 4}. The spot at x = 2 appears
    // twice because the first row's spots lie two steps apart, so positions need not be unique.
    const std::vector<Vector3> expected{{0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, {2, 0, 0}, {4, 0, 0}};
    EXPECT_EQ(spots, expected) << "the third and fourth one step behind, the fifth two steps";
    EXPECT_EQ(line->CurrentPerson(), 6);
}

struct AxisCase {
    // Becomes the test's name suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    WatingLine::WorldAxis axis;
    // With the first spot at the origin, this equals the axis step itself.
    Vector3 second;
};

class WatingLineAxisTest : public WatingLineTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(WatingLineAxisTest, TheSecondRowLiesOneAxisStepFromTheFirst)
{
    // A first row of one spot puts the second person in the second row already.
    Handle<WatingLine> line = Line({{0, 0, 0}}, GetParam().axis);
    (void)line->SetWatingFollowLine();
    EXPECT_EQ(line->SetWatingFollowLine(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Axes, WatingLineAxisTest,
                         ::testing::Values(AxisCase{"ForwardIsMinusZ", WatingLine::WorldAxis::Forward, {0, 0, -1}},
                                           AxisCase{"Back", WatingLine::WorldAxis::Back, {0, 0, 1}},
                                           AxisCase{"RightIsMinusX", WatingLine::WorldAxis::Right, {-1, 0, 0}},
                                           AxisCase{"Left", WatingLine::WorldAxis::Left, {1, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WatingLineTest, GivingBackIsFlooredAtZeroAndHandsOutTheSameSpotAgain)
{
    Handle<WatingLine> line = Line({{0, 0, 0}}, WatingLine::WorldAxis::Forward);
    line->RemoveIndex();
    EXPECT_EQ(line->CurrentPerson(), 0) << "nothing handed out: stays 0";
    (void)line->SetWatingFollowLine();
    const Vector3 second = line->SetWatingFollowLine();
    // The count drops from 2 to 1, so the next call hands out index 1 again.
    line->RemoveIndex();
    EXPECT_EQ(line->SetWatingFollowLine(), second);
}

TEST_F(WatingLineTest, ReadingBeyondTheKnownSpotsGivesTheZeroVector)
{
    // Placed away from the origin so that a real spot cannot be mistaken for the zero vector.
    Handle<WatingLine> line = Line({{5, 0, 5}}, WatingLine::WorldAxis::Forward);
    EXPECT_EQ(line->GetLine(0), Vector3{}) << "no list before the first use";
    (void)line->SetWatingFollowLine();
    EXPECT_EQ(line->GetLine(0), (Vector3{5, 0, 5}));
    // The length is one past the last index, the first position out of range.
    EXPECT_EQ(line->GetLine(line->GetLineLength()), Vector3{});
    EXPECT_EQ(line->GetLine(-1), Vector3{});
}

TEST_F(WatingLineTest, ALineWithoutAFirstSpotSaysSoAndQueuesOnItsOwnPlace)
{
    Handle<WatingLine> line = Line({}, WatingLine::WorldAxis::Forward);
    // Moved after Line() but before the first use, which is when the line's own place is read as
    // the missing first spot. The second person then stands one Forward step away, at z = 2, and
    // the error is logged once for both calls.
    line->transform().set_position({3, 0, 3});
    EXPECT_EQ(line->SetWatingFollowLine(), (Vector3{3, 0, 3}));
    EXPECT_EQ(line->SetWatingFollowLine(), (Vector3{3, 0, 2}));
    EXPECT_EQ(CountLines(engine::LogType::Error, "no first spot"), 1);
}

}  // namespace
