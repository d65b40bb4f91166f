#include "game/progression/SaveWorldData.h"

#include <exception>

#include "app/FileSaveUtil.h"
#include "app/LogClassPrinter.h"
#include "data/save/SaveTextReader.h"
#include "data/save/SimpleSaveData_Building.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"

namespace Zuzeze::WorldMap {

namespace {

Kavendro::Util::LogClassPrinter& Printer()
{
    static Kavendro::Util::LogClassPrinter printer("SaveWorldData", "#9fee9e");
    return printer;
}

}  // namespace

std::string SaveWorldData::FileName() const
{
    return std::string(FILE_PREFIX) + std::to_string(WorldId);
}

bool SaveWorldData::LoadData()
{
    auto& log = Printer().GetFuncPrinter("LoadData");
    log.Warning(engine::compat::format("{0}load:{1}{2}\n", TypeName(), FILE_PREFIX, WorldId));
    const std::string name = FileName();
    try {
        const std::string text = Kavendro::Core::FileSaveUtil::Load(name, false, false);
        const Zuzeze::Data::SaveTextReader::Result parsed = Zuzeze::Data::SaveTextReader::Parse(text);
        if (parsed.Rejected()) {
            log.Error(name + " is damaged (" + parsed.error + "); the stage reads as not played");
            OnLoad(nullptr);
            return false;
        }
        // A building file still waiting for its migration belongs to the
        // stage that loads it as its own: it must never land in this copy
        // (whose load would write it under this stage's name).
        if (parsed.tree.has_value() &&
            !Kavendro::Core::FileSaveUtil::Load(Zuzeze::Data::SimpleSaveData_Building::LEGACY_FILE_NAME, false, false)
                 .empty()) {
            log.Warning(name + " is not read while the legacy building file waits for its migration");
            OnLoad(nullptr);
            return true;
        }
        OnLoad(parsed.tree.has_value() ? &*parsed.tree : nullptr);
        return true;
    } catch (const std::exception& e) {
        log.Error(name + " could not be read (" + e.what() + "); the stage reads as not played");
        OnLoad(nullptr);
        return false;
    }
}

}  // namespace Zuzeze::WorldMap
