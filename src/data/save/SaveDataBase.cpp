/*
 * Carries one record between its file and the hooks a derived class supplies. Save lets OnSave
 * fill an empty object and writes its text; Load reads and parses the text and hands the tree to
 * OnLoad. A rejected text and a missing one both reach OnLoad as null, so a record can do its
 * first setup there.
 */
#include "data/save/SaveDataBase.h"

#include "app/FileSaveUtil.h"
#include "app/LogClassPrinter.h"
#include "data/save/SaveTextReader.h"
#include "data/save/SaveTextWriter.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/system/TypeName.h"

namespace Zuzeze::Data {

namespace {

Kavendro::Util::LogClassPrinter& printer()
{
    static Kavendro::Util::LogClassPrinter p("SaveDataBase", "#9fee9e");
    return p;
}

}  // namespace

bool SaveDataBase::Save()
{
    Json object = Json::object();
    OnSave(object);
    return Kavendro::Core::FileSaveUtil::Save(FileName(), SaveTextWriter::Write(object), false, false);
}

bool SaveDataBase::Load()
{
    auto& func = printer().GetFuncPrinter("Load");
    func.Begin();
    const std::string name = FileName();
    func.Log(engine::compat::format("{0}load:{1}\n", TypeName(), name));
    const std::string text = Kavendro::Core::FileSaveUtil::Load(name, false, false);
    SaveTextReader::Result parsed = SaveTextReader::Parse(text);
    if (parsed.Rejected()) {
        engine::log(engine::LogType::Error,
                    "[Kavendro.SaveDataBase.Load] " + name + " is damaged (" + parsed.error +
                        "); the record starts empty and the file is replaced at the next save");
        OnLoad(nullptr);
        // The early return needs its own End to close the Begin above.
        func.End();
        return false;
    }
    // An accepted text may still hold no tree; the record then gets null and Load returns true,
    // because an absent save is not a failure.
    OnLoad(parsed.tree.has_value() ? &*parsed.tree : nullptr);
    func.End();
    return true;
}

std::string SaveDataBase::TypeName() const
{
    // The class has virtual functions, so typeid on *this gives the derived class and not
    // SaveDataBase.
    return DottedName(typeid(*this));
}

std::string SaveDataBase::DottedName(const std::type_info& type)
{
    std::string name = engine::demangled_name(type);
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Two colons become one dot and the second is skipped, so A::B gives A.B. The length check
        // comes first, so a colon at the end is just copied.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

}  // namespace Zuzeze::Data
