#pragma once
// Field-display markers for the editor. They only carry their constructor's
// values; no field of the game carries one, and the headless build shows no
// inspector, so they have no effect here.

namespace Kavendro::Util {

struct MinVectorAttribute {
    float minX = 0.0f, minY = 0.0f, minZ = 0.0f, minW = 0.0f;
};

struct MinVectorIntAttribute {
    int minX = 0, minY = 0, minZ = 0, minW = 0;
};

struct RangeVectorAttribute {
    float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f, minZ = 0.0f, maxZ = 0.0f, minW = 0.0f, maxW = 0.0f;
};

struct RangeVectorIntAttribute {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
};

struct ReadOnlyAttribute {
    explicit ReadOnlyAttribute(bool runtimeOnly = false) : RuntimeOnly(runtimeOnly) {}
    bool RuntimeOnly;
};

}  // namespace Kavendro::Util
