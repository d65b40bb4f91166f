/*
 * Loads the player's switches from one JSON file when the object is built and writes them back at
 * each change. The constructor fills the in-memory copy that the getters read; a file it cannot
 * use leaves the defaults in place. Each change method updates that copy first and then calls
 * Save, which turns the whole copy into one JSON object.
 */
#include "data/save/UserSetting.h"

#include "app/FileSaveUtil.h"
#include "data/save/SaveNode.h"
#include "data/save/SaveTextReader.h"
#include "data/save/SaveTextWriter.h"
#include "engine/Runtime.h"
#include "framework/CollectionExtensions.h"

namespace Zuzeze::Data::Setting {

using Kavendro::Core::FileSaveUtil;
using Json = engine::compat::Json;

UserSetting::UserSetting()
{
    const std::string text = FileSaveUtil::Load(KEY_PATH, false, false);
    // No text means nothing to read, so the member defaults stand, web indexing included, and
    // nothing is logged.
    if (Kavendro::Util::CollectionExtensions::IsNullOrEmpty(text)) {
        return;
    }
    const SaveTextReader::Result parsed = SaveTextReader::Parse(text);
    if (!parsed.tree.has_value() || !parsed.tree->is_object()) {
        engine::log(engine::LogType::Error, "[Kavendro.UserSetting.Load] " + std::string(KEY_PATH) + " is damaged (" +
                                                (parsed.Rejected() ? parsed.error : std::string("not a JSON object")) +
                                                "); every switch starts on");
        return;
    }
    const Json* object = &*parsed.tree;
    _data._bgm = SaveNode::Bool(object, KEY_BGM);
    _data._sfx = SaveNode::Bool(object, KEY_SFX);
    // The vibration choice used to be dropped here, so it came back on at
    // every start.
    _data._haptic = SaveNode::Bool(object, KEY_HAPTIC);
    _data._indexing = false;
}

void UserSetting::ChangedBGM(bool value)
{
    // Stored before the event is raised, so a listener that asks BGM() gets the new value; the
    // file is written only after the listeners return.
    _data._bgm = value;
    _changeActionEvent.invoke(value);
    Save();
}

void UserSetting::ChangedSFX(bool value)
{
    _data._sfx = value;
    Save();
}

void UserSetting::ChangedHaptic(bool value)
{
    _data._haptic = value;
    Save();
}

void UserSetting::ChangeWebIndexing(bool value)
{
    _data._indexing = value;
    Save();
}

bool UserSetting::Save() const
{
    // All four switches are written each time, since the new text replaces the file's content.
    Json object = Json::object();
    object[KEY_BGM] = _data._bgm;
    object[KEY_SFX] = _data._sfx;
    object[KEY_HAPTIC] = _data._haptic;
    object[KEY_INDEXING] = _data._indexing;
    return FileSaveUtil::Save(KEY_PATH, SaveTextWriter::Write(object), false, false);
}

}  // namespace Zuzeze::Data::Setting
