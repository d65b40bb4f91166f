/*
 * Reads the stage layouts and the building list from JSON text into plain structs. Both loaders go
 * through Parse, which deals with missing files and broken syntax, and then read fields with small
 * helpers that tolerate absent keys. Values of the wrong type throw instead, and each loader
 * catches that, logs it and returns nothing rather than a partial result. StageLayout's lookups
 * then search the loaded entries by name or kind.
 */
#include "world/StageLayout.h"

#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "engine/system/Log.h"
#include "engine/Runtime.h"

namespace content {

namespace {

using nlohmann::json;

// An absent key, a non-array or a length other than three gives the default vector without a log
// line. Three elements that are not numbers throw, and the loader's catch handles it.
engine::Vector3 Vec(const json& j, const char* key)
{
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 3) {
        return {};
    }
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

// The four numbers are centre x, centre z, width and depth, in that order. A missing or misshapen
// array means no rectangle, which callers can tell apart from one of zero size.
std::optional<GroundRect> Rect(const json& j, const char* key)
{
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 4) {
        return std::nullopt;
    }
    return GroundRect{(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
}

// The fallback covers only an absent key. A key that is present with the wrong type, null
// included, throws and so rejects the whole file.
template <class T>
T Get(const json& j, const char* key, T fallback)
{
    const auto it = j.find(key);
    return it == j.end() ? fallback : it->get<T>();
}

// The quiet flag silences only a missing file; text that does not parse is logged either way. The
// root must be an object, because the loaders look keys up in it.
std::optional<json> Parse(const engine::Resources& resources, const std::string& path, bool quietWhenMissing)
{
    const std::optional<engine::TextAsset> text = resources.load_text(path);
    if (!text) {
        if (!quietWhenMissing) {
            engine::log(engine::LogType::Error, "[content] no layout at " + path);
        }
        return std::nullopt;
    }
    // The last argument turns exceptions off, so bad syntax comes back as a discarded value and is
    // tested below.
    json j = json::parse(text->text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::log(engine::LogType::Error, "[content] the layout at " + path + " does not parse");
        return std::nullopt;
    }
    return j;
}

}  // namespace

// Stage 3 gives "World/Stage_3". This is the template's path; the layout file is read from
// "layouts/Stage_3".
std::string StagePath(int stage) { return "World/Stage_" + std::to_string(stage); }

// Compares the full name and returns the first match, or null. The pointer refers into objects, so
// it holds only while this layout lives and its list is unchanged.
const LayoutEntry* StageLayout::Find(const std::string& name) const
{
    for (const LayoutEntry& e : objects) {
        if (e.name == name) {
            return &e;
        }
    }
    return nullptr;
}

// Keeps the order of the file and gives an empty list when nothing matches. The pointers have the
// same lifetime limit as Find's.
std::vector<const LayoutEntry*> StageLayout::OfKind(const std::string& kind) const
{
    std::vector<const LayoutEntry*> out;
    for (const LayoutEntry& e : objects) {
        if (e.kind == kind) {
            out.push_back(&e);
        }
    }
    return out;
}

// The keys read with at() are required: stage, path and objects, then name and kind for each
// entry. The stage number kept is the one in the file, not the argument.
std::optional<StageLayout> LoadStageLayout(const engine::Resources& resources, int stage)
{
    const std::optional<json> j = Parse(resources, "layouts/Stage_" + std::to_string(stage), false);
    if (!j) {
        return std::nullopt;
    }
    try {
        StageLayout layout;
        layout.stage = j->at("stage").get<int>();
        layout.path = j->at("path").get<std::string>();
        for (const json& o : j->at("objects")) {
            LayoutEntry e;
            e.name = o.at("name").get<std::string>();
            e.kind = o.at("kind").get<std::string>();
            e.pos = Vec(o, "pos");
            e.size = Vec(o, "size");
            // The fallbacks from here on repeat the defaults in LayoutEntry; keep the two in step
            // when changing either.
            e.id = Get<std::int32_t>(o, "id", -1);
            e.building = Get<std::string>(o, "building", "");
            e.beds = Get<int>(o, "beds", 0);
            e.staff = Get<std::string>(o, "staff", "");
            e.jailer = Get<bool>(o, "jailer", false);
            e.facility = Get<std::string>(o, "facility", "");
            e.row = Get<std::int32_t>(o, "row", 0);
            e.location = Get<std::string>(o, "location", "");
            e.tag = Get<std::string>(o, "tag", "");
            e.role = Get<std::string>(o, "role", "");
            e.active = Get<bool>(o, "active", true);
            e.start = Vec(o, "start");
            e.end = Vec(o, "end");
            e.reveal = Get<int>(o, "reveal", 0);
            e.place = Rect(o, "place");
            // Anything but an array of exactly two leaves the upgrade position unset, and does not
            // reject the file.
            if (const auto u = o.find("upgrade"); u != o.end() && u->is_array() && u->size() == 2) {
                e.upgrade = std::array<float, 2>{(*u)[0].get<float>(), (*u)[1].get<float>()};
            }
            e.expand = Get<bool>(o, "expand", false);
            // The check keeps the struct's default of (1, 1, 1) when the key is absent; calling
            // Vec directly would replace it with the default vector.
            if (o.contains("fx")) {
                e.fx = Vec(o, "fx");
            }
            e.pile = Rect(o, "pile");
            e.anchors = Get<int>(o, "anchors", 0);
            if (const auto g = o.find("guards"); g != o.end()) {
                for (const json& p : *g) {
                    e.guards.push_back({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
                }
            }
            layout.objects.push_back(std::move(e));
        }
        return layout;
    } catch (const json::exception& e) {
        // The layout being filled is local to the try block, so entries already read are dropped
        // with it.
        engine::log(engine::LogType::Error, std::string("[content] a stage layout is damaged: ") + e.what());
        return std::nullopt;
    }
}

// An empty result can mean a missing list, a damaged one or one with no variants; only the damaged
// case is logged.
std::vector<BuildingVariant> LoadBuildingVariants(const engine::Resources& resources)
{
    std::vector<BuildingVariant> out;
    const std::optional<json> j = Parse(resources, "layouts/Buildings", true);
    if (!j) {
        return out;
    }
    try {
        for (const json& o : j->at("variants")) {
            BuildingVariant v;
            v.path = o.at("path").get<std::string>();
            v.name = o.at("name").get<std::string>();
            v.size = Vec(o, "size");
            // Required here, while a stage entry may leave it out.
            v.building = o.at("building").get<std::string>();
            v.beds = Get<int>(o, "beds", 0);
            v.staff = Get<std::string>(o, "staff", "");
            v.jailer = Get<bool>(o, "jailer", false);
            v.facility = Get<std::string>(o, "facility", "");
            if (o.contains("fx")) {
                v.fx = Vec(o, "fx");
            }
            v.pile = Rect(o, "pile");
            v.anchors = Get<int>(o, "anchors", 0);
            out.push_back(std::move(v));
        }
    } catch (const json::exception& e) {
        engine::log(engine::LogType::Error, std::string("[content] the building list is damaged: ") + e.what());
        // If the third variant lacks its name, the two already read are removed too, so callers
        // see the full list or none of it.
        out.clear();
    }
    return out;
}

}  // namespace content
