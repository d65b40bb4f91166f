#pragma once

namespace engine {
class GameObject;
}

/// "UI/FacilityView": the full-screen layer with the facility indicator and
/// the release desk's experience indicator, both hidden until a look finds
/// something.
void build_facility_view(engine::GameObject& root);
