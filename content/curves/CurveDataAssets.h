#pragma once

namespace engine {
class Resources;
}

/// Registers the three tween curves at "CurveData/Linear", "CurveData/EaseIn"
/// and "CurveData/EaseOut". Each runs from (0, 0) to (1, 1): a straight line,
/// t² (slow start) and 1 − (1 − t)² (slow finish).
void register_curve_data_assets(engine::Resources& resources);
