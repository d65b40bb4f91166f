/*
 * Keeps the prisoner count of one stage in per-runtime state and moves it to and from that stage's
 * file. Load has to come first, because it creates the record that Save and the count methods work
 * on; a second Load replaces it and drops a count that was not saved. The version stored beside
 * the count decides whether Load takes the count or turns to the legacy save.
 */
#include "data/save/PrisonerData.h"

#include "app/FileSaveUtil.h"
#include "app/VersionData.h"
#include "data/save/SaveNode.h"
#include "data/save/SaveTextReader.h"
#include "data/save/SaveTextWriter.h"
#include "engine/PerRuntime.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "framework/CollectionExtensions.h"

namespace Zuzeze::Data::Prisoner {

namespace {

using Json = engine::compat::Json;
using Kavendro::Core::FileSaveUtil;
using Kavendro::Core::VersionData;

struct State {
    std::optional<PrisonerData::Data> data;
};

State& state()
{
    static engine::PerRuntime<State> scoped;
    return scoped.get();
}

}  // namespace

void PrisonerData::Load(int stage)
{
    // The record exists from here on with count 0, so Save has something to write even after a
    // missing or damaged file.
    Data& data = state().data.emplace();
    data.Path = std::string(PATH_PREFIX) + engine::compat::to_text(engine::compat::Arg(stage));
    const int current = VersionData::TryGetCurrentVersion();

    const std::string text = FileSaveUtil::Load(data.Path, false, false);
    if (Kavendro::Util::CollectionExtensions::IsNullOrEmpty(text)) {
        // Without the stamp the next Save would write version 0, and the following Load would
        // treat that file as an old one.
        data.Version = current;
        return;
    }
    const SaveTextReader::Result parsed = SaveTextReader::Parse(text);
    if (!parsed.tree.has_value() || !parsed.tree->is_object()) {
        // Stored back as version 0, the next start would throw the file away
        // as an old one; the count alone is lost.
        engine::log(engine::LogType::Error, "[Kavendro.PrisonerData.Load] " + data.Path + " is damaged (" +
                                                (parsed.Rejected() ? parsed.error : std::string("not a JSON object")) +
                                                "); the stage starts without prisoners");
        data.Version = current;
        return;
    }
    data.Version = SaveNode::Int(&*parsed.tree, VersionData::KEY_VERSION);
    // A count is taken straight from the file only when the versions match; otherwise it stays 0
    // unless the legacy save supplies one.
    if (data.Version == current) {
        data.Count = SaveNode::Int(&*parsed.tree, "count");
        return;
    }
    engine::log(engine::LogType::Warning,
                engine::compat::format("[Kavendro.{0}.Load] {1} has save-format version {2}, not {3}; it is replaced "
                                       "by the legacy save when there is one, else it starts empty",
                                       "PrisonerData", data.Path, data.Version, current));
    // Has to be set before the call below: the Save handed over writes data.Version, and with the
    // old number the new file would be turned down at the next load.
    data.Version = current;
    VersionData::TryBackwardCompatibleLoad(
        [&data](const Json& object) { data.Count = SaveNode::Int(&object, "count"); }, &SaveTextReader::Tree,
        [] { return Save(); });
}

bool PrisonerData::Save()
{
    const std::optional<Data>& data = state().data;
    if (!data.has_value()) {
        return false;
    }
    Json object = Json::object();
    object["count"] = data->Count;
    object[std::string(VersionData::KEY_VERSION)] = data->Version;
    return FileSaveUtil::Save(data->Path, SaveTextWriter::Write(object), false, false);
}

int PrisonerData::SavePrisonerCount()
{
    const std::optional<Data>& data = state().data;
    return data.has_value() ? data->Count : 0;
}

void PrisonerData::SavePrisonerCount(int value)
{
    if (std::optional<Data>& data = state().data) {
        data->Count = value;
    }
}

void PrisonerData::SetPrisonerCurerntCount(int count)
{
    // Zero passes, so a stage that lost its last prisoner is recorded as empty, while -1 leaves
    // the previous count in place.
    if (count >= 0) {
        SavePrisonerCount(count);
    }
}

const std::optional<PrisonerData::Data>& PrisonerData::Record() { return state().data; }

}  // namespace Zuzeze::Data::Prisoner
