#pragma once
// Group enumerations for the cheat console's tests and a fixture that
// registers the console's templates on a fresh runtime with a phone-sized
// screen, so the panel can be tapped.

#include <cstdint>
#include <optional>
#include <string>

#include "ui/dev/CheatTemplates.h"
#include "engine/Engine.h"
#include "engine/compat/Text.h"
#include "engine/ui/Screen.h"
#include "game/devtools/dev/cheat/CheatManager.h"
#include "support/Finger.h"
#include "support/RuntimeFixture.h"

namespace cheattest {

/// Written out of order, with a negative member: the groups follow the
/// unsigned order of the values, so -1 comes last.
enum class ETestGroup : std::int32_t { Gamma = 2, Alpha = 0, Negative = -1, Beta = 1 };
inline const engine::compat::EnumNames<ETestGroup> test_group_names{
    "ETestGroup",
    {{"Gamma", ETestGroup::Gamma}, {"Alpha", ETestGroup::Alpha}, {"Negative", ETestGroup::Negative},
     {"Beta", ETestGroup::Beta}}};
inline const engine::compat::EnumNames<ETestGroup>& enum_names(ETestGroup) { return test_group_names; }

/// Two members: with "AppInfo", three groups.
enum class ETwoGroups : std::int32_t { First = 0, Second = 1 };
inline const engine::compat::EnumNames<ETwoGroups> two_group_names{
    "ETwoGroups", {{"First", ETwoGroups::First}, {"Second", ETwoGroups::Second}}};
inline const engine::compat::EnumNames<ETwoGroups>& enum_names(ETwoGroups) { return two_group_names; }

using Console = Kavendro::Util::Cheat::CheatManager<ETestGroup>;
using MetaData = Kavendro::Util::Cheat::MetaData::CheatMetaData;

class CheatTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }

    void on_booted(engine::Runtime& runtime) override
    {
        engine::Screen::set_device(720, 1280);
        content::register_cheat_templates(runtime.resources());
    }

    /// The metadata file's text as on the device; nothing when it is missing.
    [[nodiscard]] std::optional<std::string> metafile()
    {
        rt();
        return engine::files().read_all_text(MetaData::FILE_PATH());
    }

    /// Plants a status as an earlier run would have left it.
    void plant_status(const std::string& group, const std::string& name, const std::string& status)
    {
        rt();
        MetaData stored = MetaData::CreateMetaData();
        stored.SetStatus(group, name, status);
    }

    testsupport::Finger finger;
};

}  // namespace cheattest
