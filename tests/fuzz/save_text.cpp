// The save-text reader and every save record on the same bytes: the reader
// must never crash, whatever it takes it must write back in a form it reads
// to the same text, and each record must load the bytes as its own file,
// damaged or not, without a crash.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "app/FileSaveUtil.h"
#include "app/User.h"
#include "app/VersionData.h"
#include "data/save/PrisonerData.h"
#include "data/save/SaveDataManager.h"
#include "data/save/SaveData_World.h"
#include "data/save/SaveData_WorldInners.h"
#include "data/save/SaveTextReader.h"
#include "data/save/SaveTextWriter.h"
#include "data/save/SimpleSaveData_Building.h"
#include "data/save/UserData.h"
#include "data/save/UserSetting.h"
#include "data/save/UserStageData.h"

namespace {

using namespace Zuzeze::Data;

// Runs one input through two checks. The first parses the text, writes the tree, parses that and
// writes it again, and the two written texts must match. The second plants the same bytes under
// the file name of each save record and then loads the records in a fresh runtime, where the
// outcome of a load is not checked, since damaged input may be refused.
void plant(const std::string& name, std::string_view text)
{
    std::ofstream out(Kavendro::Core::FileSaveUtil::GetFullPath(name, false), std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void read_and_write_back(std::string_view text)
{
    const SaveTextReader::Result first = SaveTextReader::Parse(text);
    // Blank text is the one input that may give neither a tree nor a rejection.
    fuzzsupport::check(first.tree.has_value() || first.Rejected() || text.find_first_not_of(" \t\r\n") == text.npos,
                       "a text gives a tree, an error, or is blank");
    if (!first.tree.has_value()) {
        return;
    }
    const std::string written = SaveTextWriter::Write(*first.tree);
    const SaveTextReader::Result again = SaveTextReader::Parse(written);
    fuzzsupport::check(again.tree.has_value(), "the reader takes what the writer writes");
    // The two written texts are compared, not the input, which may be laid out differently from
    // what the writer produces.
    fuzzsupport::check(SaveTextWriter::Write(*again.tree) == written, "written text reads back to the same text");
}

void load_every_record(std::string_view text)
{
    fuzzsupport::fresh_runtime();
    // The legacy save that a record of another version migrates from.
    plant(std::string(Kavendro::Core::VersionData::LEGACY_FILE_NAME), text);
    plant(std::string(UserData::KEY_PATH), text);
    UserData::LoadData();
    // User data is planted and loaded ahead of the rest because the stage read here is the suffix
    // of the file names below: at stage 3 the prisoner file is PATH_PREFIX followed by 3.
    const int stage = UserData::Stage();
    const std::string s = std::to_string(stage);
    // Stage files are numbered from 1 up to and including STAGE_COUNT, whatever the current stage
    // is.
    for (int i = 1; i <= UserStageData::STAGE_COUNT; ++i) {
        plant(std::string(UserStageData::PATH_PREFIX) + std::to_string(i), text);
    }
    plant(std::string(Prisoner::PrisonerData::PATH_PREFIX) + s, text);
    plant(SaveData_World::FILE_PREFIX + s, text);
    plant(SaveData_WorldInners::FILE_PREFIX + s, text);
    plant(std::string(SaveData_WorldInners::LEGACY_PREFIX) + SaveData_WorldInners::FILE_PREFIX + s, text);
    plant(SimpleSaveData_Building::LEGACY_FILE_NAME, text);
    plant(std::string(Setting::UserSetting::KEY_PATH), text);

    UserStageData::LoadDatas();
    Prisoner::PrisonerData::Load(stage);
    SaveDataManager::ResetData();
    // Both world records must be registered between the reset and LoadAll, which loads them
    // through the manager.
    SaveDataManager::TryRegistData(std::make_unique<SaveData_World>());
    SaveDataManager::TryRegistData(std::make_unique<SaveData_WorldInners>());
    SaveDataManager::LoadAll();
    const Setting::UserSetting setting;
    (void)setting;

    // The profile reads the text directly, without a planted file.
    Kavendro::Core::User::UserData profile;
    (void)profile.ReadText(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzzsupport::text_of(data, size);
    read_and_write_back(text);
    load_every_record(text);
    return 0;
}
