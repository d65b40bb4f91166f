#pragma once
// A stage's layout table (content/resources/layouts/Stage_<n>.json, written
// by scripts/gen-stage-layouts.py): every object of the stage template by
// name, with its kind, position relative to its parent, size and platform id.
// The stage builders read it; tests read it to find objects by name.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class Resources;
}

namespace content {

/// A rectangle on the ground in its owner's space: centre x, z, width, depth.
struct GroundRect {
    float x = 0.0f;
    float z = 0.0f;
    float width = 0.0f;
    float depth = 0.0f;
};

struct LayoutEntry {
    std::string name;  ///< path under the stage root, "Platforms/Cell_1"
    std::string kind;
    engine::Vector3 pos{};
    engine::Vector3 size{};
    std::int32_t id = -1;
    std::string building;  ///< what stands on a platform: cell, post, facility, ...
    int beds = 0;
    std::string staff;     ///< a post's character kind
    bool jailer = false;   ///< a post employs a jailer (rather than facility staff)
    std::string facility;
    /// A second building of a facility kind: the object id of the first,
    /// whose facility row it serves on (0: its own row).
    std::int32_t row = 0;
    std::string location;
    std::string tag;
    std::string role;
    bool active = true;
    engine::Vector3 start{};
    engine::Vector3 end{};
    int reveal = 0;
    std::vector<engine::Vector3> guards;
    std::optional<GroundRect> place;  ///< a platform's purchase place
    std::optional<std::array<float, 2>> upgrade;  ///< where its upgrade look stands (x, z)
    bool expand = false;  ///< buying it widens the prison
    engine::Vector3 fx{1.0f, 1.0f, 1.0f};  ///< the build effect's size
    std::optional<GroundRect> pile;  ///< the building's money or experience pile
    int anchors = 0;  ///< the pile's lines
};

struct StageLayout {
    int stage = 0;
    std::string path;  ///< the stage template's resource path
    std::vector<LayoutEntry> objects;

    [[nodiscard]] const LayoutEntry* Find(const std::string& name) const;
    [[nodiscard]] std::vector<const LayoutEntry*> OfKind(const std::string& kind) const;
};

/// A building variant of "Objects/Room/" + path.
struct BuildingVariant {
    std::string path;
    std::string name;
    engine::Vector3 size{};
    std::string building;
    int beds = 0;
    std::string staff;
    bool jailer = false;
    std::string facility;
    engine::Vector3 fx{1.0f, 1.0f, 1.0f};
    std::optional<GroundRect> pile;
    int anchors = 0;
};

inline constexpr int kStageCount = 5;

/// The resource path of stage `stage`'s template ("World/Stage_<n>"; the
/// sheets' stage paths name the same).
[[nodiscard]] std::string StagePath(int stage);

/// The layout of stage `stage` (1 to 5) from the content root; nothing, with
/// an error line, when the file is missing or does not parse.
[[nodiscard]] std::optional<StageLayout> LoadStageLayout(const engine::Resources& resources, int stage);
/// The building variants from the content root; none when the list is
/// missing (a runtime on another content root), with an error line when it
/// is damaged.
[[nodiscard]] std::vector<BuildingVariant> LoadBuildingVariants(const engine::Resources& resources);

}  // namespace content
