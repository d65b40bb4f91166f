#pragma once
// A read-only copy of another stage's world record ("WorldDatas_" + the
// stage), read by name: the live world record names its file after the
// current stage. A missing, empty or damaged file reads as a record without
// buildings; nothing here throws.

#include <string>

#include "data/save/SaveData_World.h"

namespace Zuzeze::WorldMap {

class SaveWorldData : public Zuzeze::Data::SaveData_World {
public:
    explicit SaveWorldData(int worldId) : WorldId(worldId) {}

    [[nodiscard]] std::string FileName() const override;
    /// Reads the stage's file into this record; false when it was damaged
    /// (logged once, read as missing).
    bool LoadData();
    /// The write under the same name; not called by the game.
    bool SaveData() { return Save(); }
    /// The building table is not empty.
    [[nodiscard]] bool isValid() const { return Building() != nullptr && Building()->IsValid(); }

    int WorldId = 0;
};

}  // namespace Zuzeze::WorldMap
