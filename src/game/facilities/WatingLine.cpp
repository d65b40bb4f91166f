/*
 * Hands out standing spots in a line that grows by rows. Init copies the positions of the first
 * spots, AddRow repeats them with a growing offset, and _currentPerson is the index of the next
 * spot to give. SetWatingFollowLine keeps one spot ready beyond the last given.
 */
#include "game/facilities/WatingLine.h"

#include <algorithm>

#include "app/LogClassPrinter.h"

namespace Zuzeze::Common {

namespace {

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("WatingLine", "#8FB468");
    return printer;
}

}  // namespace

bool WatingLine::AxisStep(WorldAxis axis, engine::Vector3& step)
{
    switch (axis) {
    case WorldAxis::Forward: step = {0.0f, 0.0f, -1.0f}; return true;
    case WorldAxis::Back: step = {0.0f, 0.0f, 1.0f}; return true;
    case WorldAxis::Right: step = {-1.0f, 0.0f, 0.0f}; return true;
    case WorldAxis::Left: step = {1.0f, 0.0f, 0.0f}; return true;
    }
    return false;
}

void WatingLine::Init()
{
    if (isInit) return;
    isInit = true;
    _lineList.clear();
    // At least one spot is required: with none, AddRow would add nothing and the loop in
    // SetWatingFollowLine would not end.
    if (_firstLinesTransfoms.empty()) {
        Printer().Error("Init", "the line has no first spot; its own place stands in");
        _firstLinesTransfoms.push_back(game_object_handle());
    }
    for (const auto& tr : _firstLinesTransfoms) {
        _lineList.push_back(tr ? tr->transform().position() : engine::Vector3{});
    }
    engine::Vector3 step;
    if (AxisStep(_axisNewLine, step)) {
        _addLineValue = step;
        _originAxis = step;
        _nextAxis = step;
    }
}

void WatingLine::AddRow()
{
    for (const auto& tr : _firstLinesTransfoms) {
        _lineList.push_back((tr ? tr->transform().position() : engine::Vector3{}) + _addLineValue);
    }
    // For a first spot at z = 0 and Forward, the added rows lie at z = -1, then -2.
    _addLineValue = _addLineValue + _originAxis;
}

engine::Vector3 WatingLine::SetWatingFollowLine()
{
    Init();
    const engine::Vector3 spot = _lineList[static_cast<std::size_t>(_currentPerson)];
    ++_currentPerson;
    while (_currentPerson >= GetLineLength()) {
        AddRow();
    }
    return spot;
}

// Rows stay in the list; the floor of 0 keeps the index valid for the next spot.
void WatingLine::RemoveIndex() { _currentPerson = std::max(_currentPerson - 1, 0); }

engine::Vector3 WatingLine::GetLine(int index) const
{
    if (index < 0 || index >= GetLineLength()) return {};
    return _lineList[static_cast<std::size_t>(index)];
}

void WatingLine::visit_refs(engine::RefVisitor& v)
{
    for (auto& tr : _firstLinesTransfoms) v(tr);
}

}  // namespace Zuzeze::Common
