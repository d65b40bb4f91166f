#pragma once
// The cheat console's registry, over group names: what CheatManager<T_Group>
// does once its group enumeration has become names. Items are registered
// into groups, each gets the next id (the four app-info items take 1 to 4;
// a refused registration uses none), their last values are remembered in
// the metadata file, and a check box, slider or drop-down registered with
// the first-call flag gets its remembered value replayed into the caller's
// callback. Groups keep the order they were added in: "AppInfo" first, then
// the enumeration. Developer builds only.

#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "engine/system/TypeName.h"
#include "framework/CollectionExtensions.h"
#include "game/devtools/dev/cheat/CheatContext.h"
#include "game/devtools/dev/cheat/CheatItem.h"
#include "game/devtools/dev/cheat/CheatMetaData.h"

namespace Kavendro::Util::Cheat {

class CheatView;

class CheatManagerBase {
public:
    static constexpr const char* APP_INFO_NAME = "AppInfo";
    static constexpr const char* DEFAULT_HEADER_TITLE = "Cheat Groups";
    static constexpr float MIN_CANVAS_ALPHA = 0.3f;
    static constexpr float MAX_CANVAS_ALPHA = 1.0f;
    static constexpr float DEFAULT_CANVAS_ALPHA = 1.0f;

    static constexpr const char* ALREADY_INITIALIZED = "CheatManager 싱글턴은 이미 Initialize 되었습니다.";
    static constexpr const char* VIEW_PATH = "CheatView";
    static constexpr const char* OBJECT_NAME = "[CheatManager]";

    virtual ~CheatManagerBase() = default;
    CheatManagerBase(const CheatManagerBase&) = delete;
    CheatManagerBase& operator=(const CheatManagerBase&) = delete;

    // --- app-info group ---------------------------------------------------------
    std::int32_t RegisterButton_AppInfo(const std::string& name, const std::string& description,
                                        std::function<void()> onCheatExecute);
    std::int32_t RegisterCheckBox_AppInfo(const std::string& name, const std::string& description,
                                          std::function<void(bool)> onCheatExecute, bool isFirstCall = false);
    std::int32_t RegisterInputField_AppInfo(const std::string& name, const std::string& description,
                                            std::function<void(const std::string&)> onCheatExecute,
                                            std::function<std::string()> onChangePlaceholder = {});
    std::int32_t RegisterSlider_AppInfo(const std::string& name, const std::string& description,
                                        std::function<void(float)> onCheatExecute, bool isFirstCall = false);
    std::int32_t RegisterLabel_AppInfo(const std::string& name, const std::string& description,
                                       std::function<std::optional<std::string>()> onCheatExecute);
    std::int32_t RegisterDropdown_AppInfo(const std::string& name, const std::string& description,
                                          std::vector<std::string> options,
                                          std::function<void(const std::string&)> onCheatExecute,
                                          std::int32_t defaultIndex = 0, bool isFirstCall = false);

    /// Removes the item from the registry and its id from every group.
    void UnRegister(std::int32_t cheatItemId);
    /// Empties every group but "AppInfo".
    void UnRegisterAll();

    /// Opens the panel on the group list, with the last opened group's items
    /// built behind it. The first opening ever stores the alpha "1".
    void Show();
    void Hide();
    [[nodiscard]] bool IsCheatViewVisible() const;

    void RegisterAppInfoDescription(const std::string& description);
    /// An empty title is refused with a warning.
    void SetHeaderTitle(const std::string& title);

    /// 0.3 + 0.7 * min(v, 1) for v >= 0; 0.3 below.
    [[nodiscard]] static float ConvertSliderValueToAlpha(float value);

    // --- for tests and tools -------------------------------------------------------
    [[nodiscard]] engine::Handle<CheatView> View() const { return _cheatView; }
    [[nodiscard]] const MetaData::CheatMetaData& MetaDataRecord() const { return _metaData; }
    /// The group names in their order.
    [[nodiscard]] std::vector<std::string> GroupNames() const;
    /// The ids of a group in their order; empty for an unknown group.
    [[nodiscard]] std::vector<std::int32_t> GroupItemIds(std::string_view groupName) const;
    /// The item of an id, or null.
    [[nodiscard]] const CheatItem* FindItem(std::int32_t id) const;
    [[nodiscard]] const std::string& HeaderTitle() const { return _headerTitle; }
    /// The name of the group at the stored position, clamped to the groups.
    [[nodiscard]] std::string GetSelectGroupName() const;

protected:
    CheatManagerBase() = default;

    /// Runs once per enumeration: the metadata, the groups ("AppInfo", then
    /// `enumGroups` in their order), the panel and the app-info items. A
    /// second call only logs the error.
    void Init(bool& initialized, const std::vector<std::string>& enumGroups);

    // Registration by group name: the public forms of CheatManager<T_Group>
    // name the group by its enumeration member and land here.
    std::int32_t RegisterButton(const std::string& groupName, const std::string& name, const std::string& description,
                                std::function<void()> onCheatExecute);
    std::int32_t RegisterCheckBox(const std::string& groupName, const std::string& name,
                                  const std::string& description, std::function<void(bool)> onCheatExecute,
                                  bool isFirstCall);
    std::int32_t RegisterInputField(const std::string& groupName, const std::string& name,
                                    const std::string& description,
                                    std::function<void(const std::string&)> onCheatExecute,
                                    std::function<std::string()> onChangePlaceholder);
    std::int32_t RegisterSlider(const std::string& groupName, const std::string& name, const std::string& description,
                                std::function<void(float)> onCheatExecute, bool isFirstCall);
    std::int32_t RegisterLabel(const std::string& groupName, const std::string& name, const std::string& description,
                               std::function<std::optional<std::string>()> onCheatExecute);
    std::int32_t RegisterDropdown(const std::string& groupName, const std::string& name,
                                  const std::string& description, std::vector<std::string> options,
                                  std::function<void(const std::string&)> onCheatExecute, std::int32_t defaultIndex,
                                  bool isFirstCall);

    /// Replaces an existing group's description; warns for an unknown group.
    void SetGroupDescription(const std::string& groupName, const std::string& description);

private:
    struct Group {
        std::string name;
        std::vector<std::int32_t> ids;
    };

    void LoadMetaData();
    void InitCheatGroup(const std::vector<std::string>& enumGroups);
    void InitCheatObject();
    void InitAppInfo();

    std::int32_t Register(const std::string& groupName, std::shared_ptr<Context::ICheatContext> cheatContext);
    [[nodiscard]] bool IsValidCheatItem(const std::string& groupName, const std::string& cheatName) const;
    std::int32_t CreateCheatItem(std::shared_ptr<Context::ICheatContext> cheatContext);
    [[nodiscard]] std::string GetStatus(const std::string& groupName, const std::string& cheatName);
    void SaveStatus(const std::string& groupName, const std::string& name, std::string status);
    static void SetContextBaseProperties(Context::ICheatContext& context, const std::string& name,
                                         const std::string& description, E_CheatType cheatType);

    template <class T>
    std::function<void(T)> CreateExecuteWithSaveCallback(const std::string& groupName, const std::string& name,
                                                         std::function<void(T)> onCheatExecute);
    std::function<void(std::int32_t)> CreateIndexExecuteCallback(
        const std::string& groupName, const std::string& name, std::shared_ptr<Context::CheatDropdownContext> context,
        std::function<void(const std::string&)> onCheatExecute);
    template <class T>
    void TryRestoreInitialState(const std::string& groupName, const std::string& name, bool isFirstCall,
                                const std::function<void(T)>& onCheatExecute);
    void TryRestoreInitialIndex(const std::string& groupName, const std::string& name, bool isFirstCall,
                                const std::vector<std::string>& options, std::int32_t defaultIndex,
                                const std::function<void(const std::string&)>& onCheatExecute);

    std::int32_t OnClickGroupButton(std::int32_t groupIndex);
    void ShowGroupCheatItemList(const std::string& groupName);
    [[nodiscard]] std::vector<CheatGroupInfo> GetGroupInfoList() const;
    [[nodiscard]] Group* FindGroup(std::string_view groupName);
    [[nodiscard]] const Group* FindGroup(std::string_view groupName) const;

    MetaData::CheatMetaData _metaData;
    engine::Handle<CheatView> _cheatView;
    std::map<std::int32_t, CheatItem> _cheatItems;
    /// In the order they were added; groups are never removed.
    std::vector<Group> _cheatGroups;
    std::map<std::string, std::string, std::less<>> _groupDescriptions;
    std::int32_t _cheatAutoIndex = 1;
    std::string _headerTitle = DEFAULT_HEADER_TITLE;

public:
    // --- status texts and parsing (shared with the views' readings) ------------------
    [[nodiscard]] static std::string StatusText(bool value);
    [[nodiscard]] static std::string StatusText(float value);
    [[nodiscard]] static std::string StatusText(const std::string& value) { return value; }

    /// The status read as T: bool ("True"/"False" in any case, white space
    /// around allowed), float, 32-bit integer or text; nothing for an empty
    /// status or one that does not read.
    template <class T>
    [[nodiscard]] static std::optional<T> TryParseStatus(const std::string& status);

    /// The item kind whose callback takes a T: bool a check box, float a
    /// slider, text an input field. Any other type is a misuse and throws.
    template <class T>
    [[nodiscard]] static E_CheatType GetCheatTypeFromParameterType();
};

// ---- templates ---------------------------------------------------------------------

template <class T>
std::optional<T> CheatManagerBase::TryParseStatus(const std::string& status)
{
    if (status.empty()) return std::nullopt;
    if constexpr (std::is_same_v<T, bool>) {
        return CollectionExtensions::TryBool(status);
    } else if constexpr (std::is_same_v<T, float>) {
        return CollectionExtensions::TryFloat(status);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        const std::optional<std::int64_t> v = CollectionExtensions::TryInteger(status, INT32_MIN, INT32_MAX);
        if (!v) return std::nullopt;
        return static_cast<std::int32_t>(*v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return status;
    } else {
        return std::nullopt;
    }
}

template <class T>
E_CheatType CheatManagerBase::GetCheatTypeFromParameterType()
{
    if constexpr (std::is_same_v<T, bool>) {
        return E_CheatType::CheckBox;
    } else if constexpr (std::is_same_v<T, float>) {
        return E_CheatType::Slider;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return E_CheatType::InputField;
    } else {
        throw std::invalid_argument("Unsupported parameter type: " + engine::type_name<T>());
    }
}

template <class T>
std::function<void(T)> CheatManagerBase::CreateExecuteWithSaveCallback(const std::string& groupName,
                                                                       const std::string& name,
                                                                       std::function<void(T)> onCheatExecute)
{
    return [this, groupName, name, onCheatExecute = std::move(onCheatExecute)](T value) {
        if (onCheatExecute) onCheatExecute(value);
        SaveStatus(groupName, name, StatusText(value));
    };
}

template <class T>
void CheatManagerBase::TryRestoreInitialState(const std::string& groupName, const std::string& name,
                                              bool isFirstCall, const std::function<void(T)>& onCheatExecute)
{
    if (!isFirstCall) return;
    const std::optional<T> value = TryParseStatus<T>(GetStatus(groupName, name));
    if (value && onCheatExecute) onCheatExecute(*value);
}

}  // namespace Kavendro::Util::Cheat
