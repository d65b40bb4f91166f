import json, os, re
# Writes the stage layouts of content/resources/layouts from the generated
# sheets: one table per stage (Stage_<n>.json) naming every object of the
# stage template with its kind, position, size and platform id, and the list
# of building variants (Buildings.json) that the content registers under
# "Objects/Room/" + each prefab path. Run after gen-static-sheets.py; edit
# the tables here, not the JSON. Later work attaches its components to the
# objects by name.
#
# Each platform also carries its purchase place ("place": x, z, width, depth
# in the platform's space), where the place moves for its upgrade look
# ("upgrade": x, z; only for objects with a second level), whether buying it
# widens the prison ("expand"), and its building's build-effect size ("fx").
# The buildings with a pile (the check-in desk's money, the release desk's
# experience) carry it as "pile": x, z, width, depth with "anchors" lines.
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "resources")
SHEETS = os.path.join(ROOT, "text", "statics")
OUT = os.path.join(ROOT, "layouts")

def rows(name):
    with open(os.path.join(SHEETS, f"{name}_1.json")) as fh:
        return json.load(fh)[1:]

# place -> (x, z, width, depth) on the stage-1 plan; other stages are scaled
PLACES = {
    "Counter": (0, -20, 6, 4), "ReleaseDesk": (20, -20, 5, 4), "ToiletPaperMaker": (-20, -5, 4, 4),
    "UpgradeRoom": (30, -5, 6, 6), "NextWorldGate": (0, 36, 8, 3),
    "Mine": (-30, 25, 6, 6), "OreSale": (-20, 25, 5, 5), "Canteen": (-8, 25, 6, 6), "Playground": (4, 25, 6, 6),
    "Hospital": (16, 25, 6, 6), "VisitingRoom": (28, 25, 6, 6), "Canteen_2": (-40, 25, 6, 6),
    "CounterStaff": (-8, -20, 2, 2), "ReleaseStaff": (26, -20, 2, 2), "Jailer_Inout_1": (-10, -10, 2, 2),
    "Jailer_Inout_2": (10, -10, 2, 2), "Miner": (-30, 18, 2, 2), "Chef": (-8, 18, 2, 2), "Trainer": (4, 18, 2, 2),
    "Doctor": (16, 18, 2, 2), "VisitStaff": (28, 18, 2, 2),
}
for n in range(1, 7):
    PLACES[f"Cell_{n}"] = (-25 + 10 * (n - 1), 10, 8, 8)
# what stands on each place: platform kind, building kind and its extras
FACILITY = {"Mine": "Mine", "OreSale": "OreSale", "Canteen": "Canteen", "Playground": "Playground",
            "Hospital": "Hospital", "VisitingRoom": "Visitation", "Canteen_2": "Canteen"}
# a second building of a kind serves on the facility row of the first ("row":
# that one's object id): the facility manager reads one row per kind. The
# stage's location for its need stays at the first, and it has no staff post
# (stage 1's second canteen has no cook of its own: the warden serves it).
SHARED_ROW = {"Canteen_2": "Canteen"}
JAILER_POSTS = {"CounterStaff", "ReleaseStaff", "Jailer_Inout_1", "Jailer_Inout_2"}
STAFF_POSTS = {"Miner": "Miner", "Chef": "RestaurantStaff", "Trainer": "Trainer", "Doctor": "Doctor",
               "VisitStaff": "Visit"}
# a jailer drops followers at their condition's location, so the release desk's is its drop zone
LOCATIONS = [("Counter", 0, 0, -16), ("Release_Zone", 16, 0, -23), ("Restaurant", -8, 0, 21),
             ("Hospital", 16, 0, 21), ("Mine", -30, 0, 21), ("Health", 4, 0, 21), ("Visit", 28, 0, 21),
             ("Exit", 42, 0, -36), ("PlayerStartPos", 0, 0, -5), ("CameraStartPos", 0, 22, -22),
             ("VisitorStartPos", 42, 0, 30), ("OpeningStartPos", 0, 0, -30),
             ("VipPrisonerCarStartPos", -42, 0, -34), ("VipPrisonerCarStayPos", -8, 0, -34),
             ("VipPrisonerCarEndPos", 42, 0, -34), ("ToiletPaperThrowPos", -20, 0, -1),
             ("ToiletPaperSpawnPos", -20, 1, -5), ("ZoomOffsetPos", 0, 15, -15)]
RV_TAGS = ["RVPlatform_Money", "RVPlatform_PlayerCapacity", "RVPlatform_WorkerSpeed", "RVPlatform_Vehicle",
           "RVPlatform_EventGuard", "RVPlatform_Bright", "RVPlatform_VipPrisoner", "RVPlatform_Cleaner"]
BEDS = {1: 3, 2: 4}
# the buildings whose desk keeps a pile, and how many lines it lays coins on
PILES = {"Counter": 4, "ReleaseDesk": 4}
# platforms whose purchase widens the prison (none on the shipped stages)
EXPANDING = set()

def base_name(prefab):
    return re.sub(r"_Lv\d+_\d+$", "", prefab.split("/")[-1])

def pile_of(name, w, d):
    """The pile beside the place, on the other half of the footprint."""
    if name not in PILES:
        return {}
    side = min(2.0, w / 2 - 0.5)
    return {"pile": [r2(w / 4), 0, r2(side), r2(min(side, d - 0.5))], "anchors": PILES[name]}

def place_of(w, d):
    """The purchase place: the left half of a wide footprint, else its middle."""
    if w >= 4:
        side = min(2.5, w / 2 - 0.25)
        return [r2(-w / 4), 0, r2(side), r2(min(side, d - 0.5))]
    return [0, 0, r2(w - 0.25), r2(d - 0.25)]

def building_of(name, level):
    if name.startswith("Cell_"):
        return {"building": "cell", "beds": BEDS.get(level, 3)}
    if name in JAILER_POSTS:
        return {"building": "post", "staff": "Jailer", "jailer": True}
    if name in STAFF_POSTS:
        # the mine's post holds the jailer that leads miners to and from the mine
        return {"building": "post", "staff": STAFF_POSTS[name], "jailer": name == "Miner"}
    if name in FACILITY:
        return {"building": "facility", "facility": FACILITY[name]}
    return {"building": {"Counter": "counter", "ReleaseDesk": "release", "ToiletPaperMaker": "tpmaker",
                         "UpgradeRoom": "upgraderoom", "NextWorldGate": "gate"}[name]}

def platform_kind(name):
    if name.startswith("Cell_"):
        return "cell"
    if name in JAILER_POSTS or name in STAFF_POSTS:
        return "post"
    if name in FACILITY:
        return "facility"
    return {"Counter": "counter", "ReleaseDesk": "release", "ToiletPaperMaker": "tpmaker",
            "UpgradeRoom": "upgraderoom", "NextWorldGate": "gate"}[name]

def r2(v):
    return round(v, 3)

def main():
    maps = rows("MapData")
    # in unlock order: a row added later to a stage stands at its place in it
    upgrades = sorted(rows("UpgradeData"), key=lambda u: (int(u["group_id"]), int(u["id"])))
    buildings = {r["id"]: r for r in rows("BuildingData")}
    os.makedirs(OUT, exist_ok=True)
    variants = []
    for m in maps:
        stage, group = int(m["id"]), int(m["object_data_group"])
        first = stage == 1
        s = 1.0 if first else 0.8
        def at(x, y, z):
            return [r2(x * s), r2(y), r2(z * s)]
        objects = [{"name": "Locations", "kind": "group", "pos": [0, 0, 0]}]
        for (loc, x, y, z) in LOCATIONS:
            objects.append({"name": f"Locations/{loc}", "kind": "location", "location": loc, "pos": at(x, y, z)})
        objects.append({"name": "Surface", "kind": "surface", "pos": [0, 0, 0], "size": [r2(92 * s), 0, r2(80 * s)]})
        objects.append({"name": "NoSeatIcon", "kind": "noseaticon", "pos": at(0, 4, 8)})
        objects.append({"name": "PickupZone", "kind": "pickup", "pos": at(0, 0, -12), "size": [r2(4 * s), 2, r2(3 * s)]})
        objects.append({"name": "Car", "kind": "car", "pos": at(-42, 0, -28)})
        for role, (x, z) in [("Spawn", (-42, -28)), ("Stop", (-6, -28)), ("Finish", (42, -28)), ("Door", (-6, -26))]:
            objects.append({"name": f"CarRoute/{role}", "kind": "carpoint", "role": role, "pos": at(x, 0, z)})
        # one platform per object of the stage's unlock rows, in unlock order
        objects.append({"name": "Platforms", "kind": "group", "pos": [0, 0, 0]})
        seen = set()
        ids = {base_name(buildings[u["resource_index"]]["prefab_path"]): int(u["object_id"])
               for u in upgrades if int(u["group_id"]) // 1000 == group}
        for u in upgrades:
            gid, oid = int(u["group_id"]), int(u["object_id"])
            if gid // 1000 != group:
                continue
            prefab = buildings[u["resource_index"]]["prefab_path"]
            name = base_name(prefab)
            _, _, w, d = PLACES[name]
            variants.append(dict({"path": prefab, "name": name, "size": [r2(w * s), 3, r2(d * s)],
                                  "fx": [r2(w * s / 4), 1, r2(d * s / 4)]},
                                 **building_of(name, int(u["level_of_group"])), **pile_of(name, w * s, d * s)))
            if oid in seen:
                continue
            seen.add(oid)
            x, z, w, d = PLACES[name]
            entry = {"name": f"Platforms/{name}", "kind": platform_kind(name), "id": oid, "pos": at(x, 0, z),
                     "size": [r2(w * s), 3, r2(d * s)]}
            entry.update(building_of(name, 1))
            if name in SHARED_ROW:
                entry["row"] = ids[SHARED_ROW[name]]
            entry["place"] = place_of(w * s, d * s)
            if any(int(v["object_id"]) == oid and int(v["level_of_group"]) > 1 for v in upgrades):
                entry["upgrade"] = [r2(w * s / 4), 0]
            entry["expand"] = name in EXPANDING
            entry["fx"] = [r2(w * s / 4), 1, r2(d * s / 4)]
            entry.update(pile_of(name, w * s, d * s))
            objects.append(entry)
        objects.append({"name": "RVPoints", "kind": "group", "pos": [0, 0, 0]})
        per_tag = 2 if first else 1
        i = 0
        for tag in RV_TAGS:
            for k in range(1, per_tag + 1):
                objects.append({"name": f"RVPoints/{tag}_{k}", "kind": "rvpoint", "tag": tag,
                                "pos": at(-36 + 4.5 * i, 0, 2)})
                i += 1
        routes = [("Route_1", -36, True), ("Route_2", 36, False)] if first else [("Route_1", -36, True)]
        for (route, x, active) in routes:
            objects.append({"name": f"GuardRoutes/{route}", "kind": "guardroute", "pos": at(x, 0, 0),
                            "active": active, "start": at(0, 0, -10), "end": at(0, 0, 30)})
        objects.append({"name": "Jailers/Guard", "kind": "guard", "pos": at(-34, 0, -8)})
        objects.append({"name": "Jailers/Cleaner", "kind": "cleaner", "pos": at(34, 0, -8)})
        figures = [(-5, 38), (5, 38), (0, -25)] if first else [(0, 38)]
        for k, (x, z) in enumerate(figures, start=1):
            objects.append({"name": f"Security/Security_{k}", "kind": "security", "pos": at(x, 0, z)})
        if first:
            objects.append({"name": "Opening", "kind": "opening", "pos": [0, 0, 0], "reveal": 6,
                            "guards": [at(-6, 0, 34), at(6, 0, 34)]})
        with open(os.path.join(OUT, f"Stage_{stage}.json"), "w") as fh:
            fh.write(f'{{"stage": {stage}, "path": {json.dumps(m["stage_path"])}, "objects": [\n  ')
            fh.write(",\n  ".join(json.dumps(o, ensure_ascii=False) for o in objects))
            fh.write("\n]}\n")
        print("stage", stage, len(objects), "objects")
    with open(os.path.join(OUT, "Buildings.json"), "w") as fh:
        fh.write('{"variants": [\n  ')
        fh.write(",\n  ".join(json.dumps(v, ensure_ascii=False) for v in variants))
        fh.write("\n]}\n")
    print("building variants", len(variants))

main()
