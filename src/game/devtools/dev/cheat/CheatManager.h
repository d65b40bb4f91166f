#pragma once
// The cheat console of one group enumeration: a singleton per T_Group,
// made and initialised by the first Instance(). Groups are "AppInfo", then
// T_Group's members in ascending unsigned order of value (the order of the
// enumeration's name table), each named by its member. Developer builds
// only: the game registers and shows it from developer-only code.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/PerRuntime.h"
#include "framework/EnumUtil.h"
#include "game/devtools/dev/cheat/CheatManagerBase.h"

namespace Kavendro::Util::Cheat {

template <Kavendro::Util::NamedEnum T_Group>
class CheatManager final : public CheatManagerBase {
public:
    /// The console of T_Group, made and initialised on first use in each runtime.
    [[nodiscard]] static CheatManager& Instance()
    {
        Slot& s = slot();
        if (!s.instance) {
            s.instance.reset(new CheatManager());
            s.instance->Init();
        }
        return *s.instance;
    }

    /// Run by the first Instance(); any later call only logs the error.
    void Init()
    {
        std::vector<std::string> names;
        for (const std::string_view name : enum_names(T_Group{}).names()) names.emplace_back(name);
        CheatManagerBase::Init(slot().initialized, names);
    }

    std::int32_t RegisterButton(T_Group groupType, const std::string& name, const std::string& description,
                                std::function<void()> onCheatExecute)
    {
        return CheatManagerBase::RegisterButton(GroupName(groupType), name, description, std::move(onCheatExecute));
    }
    std::int32_t RegisterCheckBox(T_Group groupType, const std::string& name, const std::string& description,
                                  std::function<void(bool)> onCheatExecute, bool isFirstCall = false)
    {
        return CheatManagerBase::RegisterCheckBox(GroupName(groupType), name, description, std::move(onCheatExecute),
                                                  isFirstCall);
    }
    std::int32_t RegisterInputField(T_Group groupType, const std::string& name, const std::string& description,
                                    std::function<void(const std::string&)> onCheatExecute,
                                    std::function<std::string()> onChangePlaceholder = {})
    {
        return CheatManagerBase::RegisterInputField(GroupName(groupType), name, description,
                                                    std::move(onCheatExecute), std::move(onChangePlaceholder));
    }
    std::int32_t RegisterSlider(T_Group groupType, const std::string& name, const std::string& description,
                                std::function<void(float)> onCheatExecute, bool isFirstCall = false)
    {
        return CheatManagerBase::RegisterSlider(GroupName(groupType), name, description, std::move(onCheatExecute),
                                                isFirstCall);
    }
    /// A callable that answers nothing shows "None".
    std::int32_t RegisterLabel(T_Group groupType, const std::string& name, const std::string& description,
                               std::function<std::optional<std::string>()> onCheatExecute)
    {
        return CheatManagerBase::RegisterLabel(GroupName(groupType), name, description, std::move(onCheatExecute));
    }
    /// `defaultIndex` is clamped to the options; no options is refused.
    std::int32_t RegisterDropdown(T_Group groupType, const std::string& name, const std::string& description,
                                  std::vector<std::string> options,
                                  std::function<void(const std::string&)> onCheatExecute, std::int32_t defaultIndex = 0,
                                  bool isFirstCall = false)
    {
        return CheatManagerBase::RegisterDropdown(GroupName(groupType), name, description, std::move(options),
                                                  std::move(onCheatExecute), defaultIndex, isFirstCall);
    }

    void RegisterGroupDescription(T_Group groupType, const std::string& description)
    {
        SetGroupDescription(GroupName(groupType), description);
    }

private:
    struct Slot {
        std::unique_ptr<CheatManager> instance;
        bool initialized = false;
    };

    CheatManager() = default;

    static Slot& slot()
    {
        static engine::PerRuntime<Slot> current;
        return current.get();
    }

    /// The member's name; an undefined value gives its number, which names no group.
    static std::string GroupName(T_Group groupType) { return enum_names(groupType).to_string(groupType); }
};

}  // namespace Kavendro::Util::Cheat
