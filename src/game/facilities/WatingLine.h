#pragma once
// Standing spots of a queue: a first row placed in the scene, and rows
// generated behind it along an axis whenever more people queue than there
// are spots. Spots are only ever added; giving one back lowers the count of
// spots handed out, so the next one handed out is the one just given back.

#include <cstdint>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Vector3.h"
#include "framework/util/BehaviourBase.h"

namespace Zuzeze::Common {

class WatingLine : public Kavendro::Util::BehaviourBase {
public:
    enum class WorldAxis : std::int32_t { Forward = 0, Back = 1, Right = 2, Left = 3 };

    /// The step of an axis; Forward is (0, 0, -1). Out of range: none.
    [[nodiscard]] static bool AxisStep(WorldAxis axis, engine::Vector3& step);

    /// Hands out and reserves the next spot.
    engine::Vector3 SetWatingFollowLine();
    /// Gives one spot back; never below zero.
    void RemoveIndex();
    /// The spot of `index`; the zero vector when it is not known.
    [[nodiscard]] engine::Vector3 GetLine(int index) const;
    [[nodiscard]] engine::Vector3 FirstLine() const { return GetLine(0); }
    [[nodiscard]] int GetLineLength() const { return static_cast<int>(_lineList.size()); }
    [[nodiscard]] int CurrentPerson() const { return _currentPerson; }

    void on_start() override { Init(); }
    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the scene ---------------------------------------------------------------
    WorldAxis _axisNewLine = WorldAxis::Forward;
    std::vector<engine::Handle<engine::GameObject>> _firstLinesTransfoms;
    engine::Vector3 _addLineValue{};
    engine::Vector3 _originAxis{};

private:
    void Init();
    void AddRow();

    engine::Vector3 _nextAxis{};
    std::vector<engine::Vector3> _lineList;
    int _currentPerson = 0;
    bool isInit = false;
};

}  // namespace Zuzeze::Common
