import json, os
# Writes the balance sheets of content/resources/text/statics (all but
# RemoteConfig, which is kept by hand). Run from anywhere; edit the tables
# here, not the JSON, so the links between sheets stay whole.
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "resources", "text", "statics")
W = 12          # prisoner service rounds played between two purchases
SPEND = 0.8     # share of the savings a purchase is priced at

STAGES = [  # id, group, theme, name, factor
    (1, 1000, 1000, "Vezaraze Prison", 1),
    (2, 2000, 2000, "Soviet Prison", 3),
    (3, 3000, 4000, "Quellor Prison", 8),
    (4, 4000, 3000, "Wasteland Prison", 20),
    (5, 5000, 5000, "JunkTown Prison", 50),
]
# facility kinds: code, name, character type (staff kind), base money, need order index
FAC = {"counter": (101, "Counter", 1), "release": (102, "ReleaseDesk", 1), "mine": (400, "Mine", 2),
       "canteen": (500, "Canteen", 3), "playground": (600, "Playground", 4), "hospital": (700, "Hospital", 5),
       "visit": (800, "VisitingRoom", 6)}
MONEY = {"counter": 5, "mine": 8, "canteen": 6, "playground": 7, "hospital": 9, "visit": 10}
OTHER = {"tpmaker": (103, "ToiletPaperMaker"), "upgraderoom": (104, "UpgradeRoom"), "gate": (105, "NextWorldGate"),
         "orsale": (401, "OreSale"), "s_counter": (152, "CounterStaff"), "s_release": (151, "ReleaseStaff"),
         "s_inout1": (153, "Jailer_Inout_1"), "s_inout2": (154, "Jailer_Inout_2"), "s_mine": (451, "Miner"),
         "s_canteen": (551, "Chef"), "s_playground": (651, "Trainer"), "s_hospital": (751, "Doctor"),
         "s_visit": (851, "VisitStaff"),
         # a second canteen: it serves on the first one's facility row (the
         # facility manager reads one row per kind), so it has none of its own
         "canteen2": (501, "Canteen_2")}
# unlock order: (place, level, designed unlock level, view condition as a seq index or 0)
S1 = [("counter",1,1,0), ("cell1",1,1,1), ("release",1,1,2), ("cell2",1,1,3), ("s_counter",1,2,3),
      ("canteen",1,2,4), ("s_canteen",1,2,6), ("cell3",1,2,4), ("tpmaker",1,2,8), ("s_inout1",1,3,5),
      ("mine",1,3,6), ("orsale",1,3,11), ("s_mine",1,3,12), ("cell4",1,3,8), ("upgraderoom",1,3,10),
      ("s_release",1,4,10), ("playground",1,4,11), ("s_playground",1,4,17), ("cell5",1,4,14), ("cell1",2,5,14),
      ("hospital",1,5,17), ("s_hospital",1,5,21), ("cell2",2,5,20), ("s_inout2",1,6,16), ("visit",1,6,21),
      ("s_visit",1,6,25), ("cell6",1,6,19), ("cell3",2,7,23), ("canteen2",1,7,28), ("gate",1,7,25)]
# Rows added to a finished order: each is priced from the row before it (one
# step of the stage's growth) and takes that row's open reward, outside the
# cost search, so the other rows keep their costs and rewards; their upgrade
# and building rows are numbered after every stage's, so other stages keep
# their ids.
EXTRA = {"canteen2"}
SN = [("counter",1,1,0), ("cell1",1,1,1), ("release",1,1,2), ("cell2",1,1,3), ("canteen",1,2,4),
      ("s_counter",1,2,3), ("cell3",1,2,5), ("mine",1,3,5), ("orsale",1,3,8), ("tpmaker",1,3,7),
      ("playground",1,3,8), ("cell4",1,4,7), ("hospital",1,4,11), ("upgraderoom",1,4,6), ("visit",1,5,13),
      ("cell1",2,5,12), ("gate",1,6,15)]
REQ = [0, 20, 35, 55, 80, 110, 150, 200, 260, 330, 410, 500, 600, 720, 850]
LVMONEY = [200, 100, 150, 200, 300, 400, 500, 650, 800, 1000, 1200, 1500, 1800, 2200, 2600]

def nice(v):
    if v < 100: step = 5
    elif v < 1000: step = 10
    elif v < 10000: step = 50
    else: step = 500
    return max(step, int(v // step) * step)

def obj_id(stage, group, place):
    if place.startswith("cell"):
        n = int(place[4:])
        return 5010000 + n * 100 + 1 if stage == 5 else group * 1000 + 300 + n
    if place in FAC: return group * 1000 + FAC[place][0]
    return group * 1000 + OTHER[place][0]

def name_of(place):
    if place.startswith("cell"): return "Cell_" + place[4:]
    return FAC[place][1] if place in FAC else OTHER[place][1]

def cell_drop(level, variant, f):
    return f * (4 if level == 1 else 6 + variant)

sheets = {k: [] for k in ["MapData", "UnlockSeqData", "ObjectData", "ObjectGuideData", "StageCompleteRewardData",
                          "UpgradeData", "BuildingData", "ShopProductData", "FacilityData", "CharUpgradeData",
                          "ActionCountData", "PrisonEventData", "VipRewardData", "VipSpawnData", "UserLevelData",
                          "UserLevelUnlockData", "DISWPData"]}
up_id = 0
bld_id = 0
late = []  # the upgrade rows of EXTRA places, numbered after every stage's
def add_upgrade(row, path, thumbnail):
    global up_id, bld_id
    up_id += 1
    bld_id += 1
    sheets["UpgradeData"].append(dict(id=up_id, object_id=row["object_id"], level_of_group=row["level_of_group"],
        index_of_level=row["index_of_level"], group_id=row["group_id"], purchase_amount=row["purchase_amount"],
        purchase_type=1, resource_index=bld_id, prisoner_drop_money=row["prisoner_drop_money"],
        tpaper_start_amount=row["tpaper_start_amount"], tpaper_charge_amount=row["tpaper_charge_amount"],
        open_reward_star=row["open_reward_star"]))
    sheets["BuildingData"].append(dict(id=bld_id, resource_group=1000, resource_index=bld_id,
        prefab_path=path, preview_path=path + "_Preview", thumnail_path=thumbnail))
for (sid, group, theme, sname, f) in STAGES:
    order = S1 if sid == 1 else SN
    sheets["MapData"].append(dict(id=sid, stage_group=group, stage_name=sname, stage_path=f"World/Stage_{sid}",
        object_data_group=group, facility_data_group=theme, action_count_data_group=group,
        character_upgrade_data_group=theme, user_level_data_group=group, user_level_unlock_group=group,
        prison_event_group=theme))
    start = LVMONEY[0] * f
    for i in range(15):
        sheets["UserLevelData"].append(dict(id=sid * 100 + i + 1, map_id=group, user_level=i, require_exp=REQ[i],
                                            reward_type=1, reward_value=LVMONEY[i] * f))
    regular = [row for row in order if row[0] not in EXTRA]
    def earn(rate, place, level):
        if place.startswith("cell"):
            return rate + cell_drop(level, 1, f) - (cell_drop(1, 1, f) if level == 2 else 0)
        return rate + MONEY[place] * f if place in MONEY else rate
    def costs_for(g):
        money, rate, prev, out = start, 0, 0, []
        for k, (place, level, lvl, view) in enumerate(regular, start=1):
            cost = nice(40 * f * g ** (k - 1))
            if cost <= prev:
                cost = prev + (5 if prev < 100 else 10 if prev < 1000 else 50 if prev < 10000 else 500)
            if cost > money:
                return None
            prev = cost
            money -= cost
            out.append(cost)
            rate = earn(rate, place, level)
            money += W * rate
        return out
    g = 1.40
    while costs_for(g) is None:
        g -= 0.01
    base = iter(costs_for(g))
    costs, stars, prev, kr = [], [], 0, 0
    for (place, level, lvl, view) in order:
        if place in EXTRA:
            step = 5 if prev < 100 else 10 if prev < 1000 else 50 if prev < 10000 else 500
            costs.append(max(nice(prev * g), prev + step))
            stars.append(stars[-1])
        else:
            kr += 1
            costs.append(next(base))
            stars.append(5 + kr // 2)
        prev = costs[-1]
    # the whole order, extras included, stays rising and affordable
    money, rate = start, 0
    for (place, level, lvl, view), cost, later in zip(order, costs, costs[1:] + [None]):
        if later is not None and later <= cost or cost > money:
            raise SystemExit(f"stage {sid}: {place} at {cost} does not fit the order")
        money += W * (rate := earn(rate, place, level)) - cost
    print("stage", sid, "growth", round(g, 2), "costs", costs[0], "..", costs[-1])
    for k, (place, level, lvl, view) in enumerate(order, start=1):
        gid = group * 1000 + k
        cost = costs[k - 1]
        oid = obj_id(sid, group, place)
        sheets["UnlockSeqData"].append(dict(id=gid, map_id=group, seq_idx=k, unlock_cost=cost, unlock_level=lvl,
            unlock_type=1, view_condition=(group * 1000 + view) if view else 0, expand_level=1))
        sheets["ObjectData"].append(dict(id=gid, map_id=group, unlock_cost=cost, unlock_level=lvl, unlock_type=1,
            view_condition=(group * 1000 + view) if view else 0, expand_level=1))
        variants = 2 if level == 2 else 1
        for v in range(1, variants + 1):
            cell = place.startswith("cell")
            drop = cell_drop(level, v, f) if cell else 0
            path = f"Building/Stage{sid}/{name_of(place)}_Lv{level}_{v}"
            row = dict(object_id=oid, level_of_group=level, index_of_level=v, group_id=gid,
                purchase_amount=cost, prisoner_drop_money=drop, tpaper_start_amount=10 if cell else 0,
                tpaper_charge_amount=5 if cell else 0, open_reward_star=stars[k - 1])
            if place in EXTRA:
                late.append((row, path, f"Thumbnail/{name_of(place)}_Lv{level}_{v}"))
            else:
                add_upgrade(row, path, f"Thumbnail/{name_of(place)}_Lv{level}_{v}")
    # guides for the first purchases
    for k in range(1, 7 if sid == 1 else 3):
        sheets["ObjectGuideData"].append(dict(id=sid * 100 + k, open_object=group * 1000 + k,
            next_object_camera=group * 1000 + k + 1, enabled_arrow_onboard="true" if k <= 4 else "false",
            text_with_arrow=f"Build the {name_of(order[k - 1][0]).replace('_', ' ')}",
            unlcok_tracking="true"))
    # facilities, in the need order of the rows: arrest, release, mining, hungry, health, sick, visit
    forder = {"canteen": 1, "mine": 2, "playground": 3, "hospital": 4, "visit": 5}
    times = {"counter": "2", "release": "2", "mine": "5", "canteen": "6", "playground": "4,5,3,3",
             "hospital": "7", "visit": "8"}
    shares = {"counter": 100, "release": 100, "mine": 30, "canteen": 40, "playground": 30, "hospital": 20, "visit": 20}
    for i, place in enumerate(["counter", "release", "mine", "canteen", "playground", "hospital", "visit"], start=1):
        code, _, ctype = FAC[place]
        fac = place not in ("counter", "release")
        sheets["FacilityData"].append(dict(id=sid * 1000 + i, object_id=obj_id(sid, group, place), map_id=theme,
            character_type=ctype, order=forder.get(place, -1), occupancy=shares[place], action_time=times[place],
            action_weight=shares[place] if fac else 0, vip_action_weight=shares[place] if fac else 0,
            action_count_min=2 if fac else 1, action_count_max=3 if fac else 1,
            reward_type=2 if place == "release" else 1,
            reward_value=(3 * f if place == "release" else MONEY[place] * f),
            vip_reward_value=(9 * f if place == "release" else 3 * MONEY[place] * f)))
    cu = 0
    def addcu(ctype, utype, abilities, base_cost, levels):
        global cu_rows
        for j, ab in enumerate(abilities):
            sheets["CharUpgradeData"].append(dict(id=sid * 1000 + len([r for r in sheets["CharUpgradeData"] if r["map_id"] == theme]) + 1,
                character_type=ctype, map_id=theme, upgrade_type=utype,
                upgrade_cost=0 if j == 0 else base_cost * f * j * j, upgrade_cost_type=1,
                upgrade_ability=ab, upgrade_unlock_level=levels[j]))
    addcu(0, 0, [1.0, 1.1, 1.2, 1.3, 1.4], 60, [1, 2, 3, 4, 5])
    addcu(0, 1, [3, 4, 5, 6, 7], 80, [1, 2, 3, 5, 6])
    addcu(1, 1, [2, 3, 4, 5], 100, [1, 3, 4, 6])
    for ctype in (3, 2, 4, 5, 6):
        addcu(ctype, 1, [2, 3, 4], 120, [1, 4, 6])
    # Staff have no speed upgrade, but their move speed is read from their
    # speed table at level 1: one row each, a walking pace of 3.5.
    for ctype in (1, 2, 3, 4, 5, 6):
        addcu(ctype, 0, [3.5], 0, [1])
    for j, (lv, cnt, w) in enumerate([(1, 1, 60), (1, 2, 40), (3, 2, 50), (3, 3, 50), (5, 3, 60), (5, 4, 40)], start=1):
        sheets["ActionCountData"].append(dict(id=sid * 100 + j, map_id=group, user_level=lv, action_count=cnt, weight=w))
    for et, (lv, itv, prob, dur, rt, amt) in enumerate([(4, 180, 30, 0, 2, 100), (5, 240, 25, 60, 1, 20), (6, 300, 20, 0, 2, 150)], start=1):
        sheets["PrisonEventData"].append(dict(id=sid * 10 + et, map_id=theme, event_type=et, user_level=lv,
            interval=itv, probability=prob, duration=dur, duplicatable_event=0, duplicatable_type=0,
            reward_type=rt, reward_amount=amt * f))
    for e, amt in enumerate([30, 45, 60], start=1):
        sheets["VipRewardData"].append(dict(id=sid * 10 + e, map_id=group, reward_type=1, reward_amount=amt * f,
                                            reward_expand=e))
    money_type = 2 if sid == 1 else 7 + sid
    for r, (ctype, amt, per, icon) in enumerate([(money_type, 500 * f, 30, "Icon/Reward/Money"),
                                                 (3, 5, 60, "Icon/Reward/Vehicle"), (6, 3, 100, "Icon/Reward/Guard")], start=1):
        sheets["StageCompleteRewardData"].append(dict(id=sid * 1000 + 100 + r, map_id=group, reward_type=ctype,
            reward_amount=amt, reward_cost_per=per, icon_path=icon))
    for j, (lv, name) in enumerate([(2, "Canteen"), (3, "Mine"), (4, "Playground"), (5, "Hospital"), (6, "Visiting Room"), (7, "Next Prison")], start=1):
        sheets["UserLevelUnlockData"].append(dict(id=sid * 100 + j, map_id=group, user_level=lv, reward_name=name,
            reward_img_path="Icon/Unlock/" + name.replace(" ", "")))
for entry in late:
    add_upgrade(*entry)
sheets["VipSpawnData"].append(dict(id=1, map_id=0, min_user_level=3, weight=10))
shop = [("noads", 1, 1, "No Ads", "99999"), ("noadspremium", 1, 2, "No Ads Premium", "99999"),
        ("playerskinpack1", 2, 1, "Warden Skin I", "1000"), ("playerskinpack2", 2, 1, "Warden Skin II", "2000"),
        ("playerskinpack3", 2, 1, "Warden Skin III", "3000"), ("playerskinpack4", 2, 1, "Warden Skin IV", "4000,5000"),
        ("officerskinpack1", 2, 2, "Guard Skin I", "1000"), ("officerskinpack2", 2, 2, "Guard Skin II", "2000"),
        ("officerskinpack3", 2, 2, "Guard Skin III", "3000"), ("officerskinpack4", 2, 2, "Guard Skin IV", "4000,5000")]
for i, (name, ctype, order, title, groups) in enumerate(shop, start=1):
    sheets["ShopProductData"].append(dict(id=i, cost_value=name, cost_type=ctype, order=order, max_purchase_count=1,
        product_title=title, product_desc=title, product_thumbnail_path="Shop/Thumbnail/" + name, stage_groups=groups))
d = 0
for g, rows in [(1, [(1, 1, 3, 90, 1, 100), (1, 2, 5, 60, 2, 150), (2, 1, 5, 75, 2, 200), (3, 1, 10, 60, 3, 250)]),
                (2, [(1, 1, 4, 120, 1, 100), (2, 1, 6, 90, 2, 150), (3, 1, 8, 75, 2, 200)])]:
    for (day, order, count, itv, shown, amt) in rows:
        d += 1
        sheets["DISWPData"].append(dict(id=d, group=g, day=day, order=order, count=count, interval=itv,
                                        number_of_popup_shown=shown, reward_amount=amt))
def cell(v):
    return json.dumps(v if isinstance(v, str) else (repr(v) if isinstance(v, float) else str(v)), ensure_ascii=False)
for name, rows in sheets.items():
    cols = list(rows[0].keys())
    header = "{" + ", ".join(f'"{c}": {json.dumps(c)}' for c in cols) + "}"
    lines = [header] + ["{" + ", ".join(f'"{c}": {cell(r[c])}' for c in cols) + "}" for r in rows]
    with open(os.path.join(OUT, f"{name}_1.json"), "w") as fh:
        fh.write("[\n  " + ",\n  ".join(lines) + "\n]\n")
    print(name, len(rows))
