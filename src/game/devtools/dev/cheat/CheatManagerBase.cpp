/*
 * Holds the cheat items, their groups and their statuses, and feeds them to the view. A
 * registration builds a typed context, checks its name against the group and stores the item under
 * a new id, while the group keeps just that id. Show() or a click on a group then turns the
 * selected group's ids into item views, each given its stored status. Init() has to come before
 * registration, because a group that does not exist yet refuses its items. Several callbacks
 * capture this, so the manager must outlive the view and contexts that hold them.
 */
#include "game/devtools/dev/cheat/CheatManagerBase.h"

#include <algorithm>
#include <exception>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "engine/system/Platform.h"
#include "framework/util/ObjectUtil.h"
#include "game/devtools/dev/cheat/CheatView.h"

namespace Kavendro::Util::Cheat {

namespace {

constexpr const char* APP_INFO_DESCRIPTION = "애플리케이션 기본 정보를 표시합니다.";

void Error(const std::string& text) { engine::log(engine::LogType::Error, text); }
void Warning(const std::string& text) { engine::log(engine::LogType::Warning, text); }

}  // namespace

// ---- initialisation ----------------------------------------------------------------

void CheatManagerBase::Init(bool& initialized, const std::vector<std::string>& enumGroups)
{
    // The flag belongs to the caller and is set after the last step. A second run would append
    // every group again, so it is refused.
    if (initialized) {
        Error(ALREADY_INITIALIZED);
        return;
    }
    // The order matters: the view needs the groups and the last selected index from the metadata,
    // and the app-info items need their group to exist and, for the alpha slider, a view to act
    // on.
    LoadMetaData();
    InitCheatGroup(enumGroups);
    InitCheatObject();
    InitAppInfo();
    initialized = true;
}

void CheatManagerBase::LoadMetaData() { _metaData = MetaData::CheatMetaData::CreateMetaData(); }

void CheatManagerBase::InitCheatGroup(const std::vector<std::string>& enumGroups)
{
    // The app-info group takes index 0, so with enumeration groups A and B the indices are 0 for
    // app info, 1 for A and 2 for B. The selected index kept in the metadata counts the same way.
    _cheatGroups.push_back(Group{APP_INFO_NAME, {}});
    _groupDescriptions[APP_INFO_NAME] = APP_INFO_DESCRIPTION;
    for (const std::string& name : enumGroups) {
        _cheatGroups.push_back(Group{name, {}});
        _groupDescriptions[name] = "";
    }
}

void CheatManagerBase::InitCheatObject()
{
    const engine::Handle<engine::GameObject> root = engine::create_object(OBJECT_NAME);
    engine::keep_across_loads(root);
    _cheatView = Kavendro::Util::ObjectUtil::LoadAndInstantiate<CheatView>(VIEW_PATH, root);
    CheatView* view = _cheatView.get();
    // A missing template is logged but does not stop the manager: items can still be registered,
    // and the later methods test the handle before they use the view.
    if (view == nullptr) {
        Error(std::string("CheatManager: the view template \"") + VIEW_PATH + "\" is missing");
        return;
    }
    // The view reports a click by index into this list, so the list must keep the order of
    // _cheatGroups. It gets back the index that the metadata holds after the click.
    view->Init(GetGroupInfoList(), [this](std::int32_t index) { return OnClickGroupButton(index); },
               _metaData.LastSelectGroupIndex(), _headerTitle);
    view->Hide();
}

void CheatManagerBase::InitAppInfo()
{
    RegisterLabel_AppInfo("Product Id", "게임 이름입니다.",
                          [] { return std::optional<std::string>(engine::platform().app().product_name); });
    RegisterLabel_AppInfo("BuildVersion", "게임 빌드 버전 정보입니다.",
                          [] { return std::optional<std::string>(engine::platform().app().version); });
    // The slider gives a position, not an alpha, so the callback converts it. The final true asks
    // for the first call at registration, which lets a saved position take effect without a click.
    RegisterSlider_AppInfo(
        "Canvas Alpha",
        engine::compat::format("치트 창의 투명도를 조절합니다.\n왼쪽=투명({0}), 오른쪽=불투명({1})", MIN_CANVAS_ALPHA,
                               MAX_CANVAS_ALPHA),
        [this](float value) {
            if (CheatView* view = _cheatView.get()) view->SetCanvasAlpha(ConvertSliderValueToAlpha(value));
        },
        true);
    RegisterLabel_AppInfo("Current Alpha", "현재 설정된 투명도 값을 표시합니다.", [this] {
        const CheatView* view = _cheatView.get();
        const float alpha = view != nullptr ? view->GetCanvasAlpha() : DEFAULT_CANVAS_ALPHA;
        return std::optional<std::string>(
            engine::compat::format("Alpha: {0:F2} (범위: {1}~{2})", alpha, MIN_CANVAS_ALPHA, MAX_CANVAS_ALPHA));
    });
}

float CheatManagerBase::ConvertSliderValueToAlpha(float value)
{
    // A position from 0 to 1 is mapped linearly onto the alpha range, and positions outside it
    // stop at the ends. If the bounds were 0.2 and 1.0, then 0.5 would give 0.2 + 0.8 * 0.5 = 0.6,
    // 3 would give 1.0 and -1 would give 0.2.
    if (value < 0.0f) return MIN_CANVAS_ALPHA;
    return MIN_CANVAS_ALPHA + (MAX_CANVAS_ALPHA - MIN_CANVAS_ALPHA) * std::min(value, 1.0f);
}

// ---- registration ------------------------------------------------------------------

std::int32_t CheatManagerBase::Register(const std::string& groupName,
                                        std::shared_ptr<Context::ICheatContext> cheatContext)
{
    // The check comes before the item is made, so a refused registration uses up no id and stores
    // nothing. Callers see -1.
    if (!IsValidCheatItem(groupName, cheatContext->Name())) return -1;
    const std::int32_t id = CreateCheatItem(std::move(cheatContext));
    // The group cannot be null here: the check above has just found it under the same name.
    FindGroup(groupName)->ids.push_back(id);
    return id;
}

bool CheatManagerBase::IsValidCheatItem(const std::string& groupName, const std::string& cheatName) const
{
    const Group* group = FindGroup(groupName);
    if (group == nullptr) {
        Error("해당 그룹이 초기화되지 않았습니다.groupType(" + groupName + ")Name(" + cheatName + ")");
        return false;
    }
    // A name has to be unique within its group only, and two groups may share one. Statuses are
    // looked up by group and name, so two equal names in one group would share a status.
    for (const std::int32_t id : group->ids) {
        const auto found = _cheatItems.find(id);
        if (found != _cheatItems.end() && found->second.CheatContext()->Name() == cheatName) {
            Error("해당 그룹에 동일한 이름의 치트가 존재합니다.groupType(" + groupName + ")Name(" + cheatName + ")");
            return false;
        }
    }
    return true;
}

std::int32_t CheatManagerBase::CreateCheatItem(std::shared_ptr<Context::ICheatContext> cheatContext)
{
    // The counter is not stepped back on removal, so an old id finds nothing instead of a newer
    // item.
    const std::int32_t id = _cheatAutoIndex++;
    CheatItem item;
    item.Init(id, std::move(cheatContext));
    _cheatItems[id] = std::move(item);
    return id;
}

void CheatManagerBase::SetContextBaseProperties(Context::ICheatContext& context, const std::string& name,
                                                const std::string& description, E_CheatType cheatType)
{
    context.Name(name);
    context.Description(description);
    context.CheatType(cheatType);
}

std::int32_t CheatManagerBase::RegisterButton(const std::string& groupName, const std::string& name,
                                              const std::string& description, std::function<void()> onCheatExecute)
{
    auto context = std::make_shared<Context::CheatButtonContext>();
    SetContextBaseProperties(*context, name, description, E_CheatType::Button);
    // A button has no value to remember, so its callback goes in unwrapped and no status is saved.
    context->OnClick = std::move(onCheatExecute);
    return Register(groupName, context);
}

std::int32_t CheatManagerBase::RegisterCheckBox(const std::string& groupName, const std::string& name,
                                                const std::string& description,
                                                std::function<void(bool)> onCheatExecute, bool isFirstCall)
{
    auto context = std::make_shared<Context::CheatCheckboxContext>();
    SetContextBaseProperties(*context, name, description, GetCheatTypeFromParameterType<bool>());
    // The callback is passed on without a move because the replay below needs it again.
    context->OnToggle = CreateExecuteWithSaveCallback<bool>(groupName, name, onCheatExecute);
    const std::int32_t id = Register(groupName, context);
    // As the console always has: the replay runs even when the registration was refused.
    TryRestoreInitialState<bool>(groupName, name, isFirstCall, onCheatExecute);
    return id;
}

std::int32_t CheatManagerBase::RegisterInputField(const std::string& groupName, const std::string& name,
                                                  const std::string& description,
                                                  std::function<void(const std::string&)> onCheatExecute,
                                                  std::function<std::string()> onChangePlaceholder)
{
    auto context = std::make_shared<Context::CheatInputFieldContext>();
    SetContextBaseProperties(*context, name, description, E_CheatType::InputField);
    // Read before onChangePlaceholder is moved away below, since a moved-from function can no
    // longer be tested reliably. With a placeholder function that function supplies the text, so
    // the typed text is not saved; without one it is saved and becomes the placeholder the next
    // time the view is made.
    const bool storesStatus = !onChangePlaceholder;
    context->OnClick = [this, groupName, name, storesStatus,
                        onCheatExecute = std::move(onCheatExecute)](const std::string& text) {
        // The cheat runs before the save, so if it throws, the earlier status stays.
        if (onCheatExecute) onCheatExecute(text);
        if (storesStatus) SaveStatus(groupName, name, text);
    };
    context->OnChangePlaceholder = std::move(onChangePlaceholder);
    return Register(groupName, context);
}

std::int32_t CheatManagerBase::RegisterSlider(const std::string& groupName, const std::string& name,
                                              const std::string& description, std::function<void(float)> onCheatExecute,
                                              bool isFirstCall)
{
    auto context = std::make_shared<Context::CheatSliderContext>();
    SetContextBaseProperties(*context, name, description, GetCheatTypeFromParameterType<float>());
    // As with the check box, the callback is kept for the replay and not moved into the wrapper.
    context->OnClick = CreateExecuteWithSaveCallback<float>(groupName, name, onCheatExecute);
    const std::int32_t id = Register(groupName, context);
    TryRestoreInitialState<float>(groupName, name, isFirstCall, onCheatExecute);
    return id;
}

std::int32_t CheatManagerBase::RegisterLabel(const std::string& groupName, const std::string& name,
                                             const std::string& description,
                                             std::function<std::optional<std::string>()> onCheatExecute)
{
    auto context = std::make_shared<Context::CheatLabelContext>();
    SetContextBaseProperties(*context, name, description, E_CheatType::Label);
    // A missing function and an answer of nothing both become "None", while an empty string counts
    // as an answer and is shown as it is.
    context->OnUpdate = [onCheatExecute = std::move(onCheatExecute)]() -> std::string {
        if (!onCheatExecute) return "None";
        std::optional<std::string> text = onCheatExecute();
        return text ? std::move(*text) : std::string("None");
    };
    return Register(groupName, context);
}

std::int32_t CheatManagerBase::RegisterDropdown(const std::string& groupName, const std::string& name,
                                                const std::string& description, std::vector<std::string> options,
                                                std::function<void(const std::string&)> onCheatExecute,
                                                std::int32_t defaultIndex, bool isFirstCall)
{
    // An empty list has to stop here: last would be -1, and std::clamp is undefined when its lower
    // bound is above its upper one.
    if (options.empty()) {
        Error("RegisterDropdown: options list cannot be null or empty");
        return -1;
    }
    auto context = std::make_shared<Context::CheatDropdownContext>();
    SetContextBaseProperties(*context, name, description, E_CheatType::Dropdown);
    const auto last = static_cast<std::int32_t>(options.size()) - 1;
    // With three options last is 2, so a default of 7 becomes 2 and one of -4 becomes 0.
    const std::int32_t clampedDefault = std::clamp(defaultIndex, 0, last);
    context->StringOptions = std::move(options);
    context->DefaultIndex = clampedDefault;
    context->OnCheatExecute(CreateIndexExecuteCallback(groupName, name, context, onCheatExecute));
    const std::int32_t id = Register(groupName, context);
    // The options were moved into the context, so the replay reads them from there. It runs after
    // a refused registration too, as for the check box and the slider.
    TryRestoreInitialIndex(groupName, name, isFirstCall, context->StringOptions, clampedDefault, onCheatExecute);
    return id;
}

std::function<void(std::int32_t)> CheatManagerBase::CreateIndexExecuteCallback(
    const std::string& groupName, const std::string& name, std::shared_ptr<Context::CheatDropdownContext> context,
    std::function<void(const std::string&)> onCheatExecute)
{
    // The context holds this callback: a weak reference keeps them from
    // owning each other.
    const std::weak_ptr<Context::CheatDropdownContext> weak = context;
    // The view deals in indices and the cheat in option texts, so this callback translates. With
    // options a, b and c, index 1 runs the cheat with "b" and saves "1". Because the index is what
    // is saved, reordering the options changes what a stored status means.
    return [this, groupName, name, weak, onCheatExecute = std::move(onCheatExecute)](std::int32_t index) {
        const std::shared_ptr<Context::CheatDropdownContext> owner = weak.lock();
        if (!owner) return;
        const std::vector<std::string>& options = owner->StringOptions;
        if (index < 0 || index >= static_cast<std::int32_t>(options.size())) return;
        // The save follows the call inside the same block: when the cheat throws a standard
        // exception, it is logged, the previous index stays stored and the caller sees no
        // exception.
        try {
            if (onCheatExecute) onCheatExecute(options[static_cast<std::size_t>(index)]);
            SaveStatus(groupName, name, std::to_string(index));
        } catch (const std::exception& e) {
            engine::log(engine::LogType::Error,
                        engine::compat::format("Failed to execute dropdown callback for index {0}: {1}\n{2}", index,
                                               e.what(),
                                               "at Kavendro.Util.Cheat.CheatManager.CreateIndexExecuteCallback"));
        }
    };
}

void CheatManagerBase::TryRestoreInitialIndex(const std::string& groupName, const std::string& name, bool isFirstCall,
                                              const std::vector<std::string>& options, std::int32_t defaultIndex,
                                              const std::function<void(const std::string&)>& onCheatExecute)
{
    if (!isFirstCall) return;
    const auto restore = [&](std::int32_t index) {
        if (index >= 0 && index < static_cast<std::int32_t>(options.size()) && onCheatExecute) {
            onCheatExecute(options[static_cast<std::size_t>(index)]);
        }
    };
    // A stored index wins over the default. With three options, a stored "2" runs the third, while
    // a stored "5" runs nothing and does not fall back to the default. The default is run and
    // saved only when the status does not parse as a number. There is no catch here, so a throwing
    // cheat reaches whoever registers it.
    const std::optional<std::int32_t> stored = TryParseStatus<std::int32_t>(GetStatus(groupName, name));
    if (stored) {
        restore(*stored);
    } else if (defaultIndex >= 0) {
        restore(defaultIndex);
        SaveStatus(groupName, name, std::to_string(defaultIndex));
    }
}

// ---- app-info forms ----------------------------------------------------------------

std::int32_t CheatManagerBase::RegisterButton_AppInfo(const std::string& name, const std::string& description,
                                                      std::function<void()> onCheatExecute)
{
    // The app-info forms differ from the general ones in the group alone. The names that
    // InitAppInfo() has taken, such as "Canvas Alpha", are therefore refused here as duplicates.
    return RegisterButton(APP_INFO_NAME, name, description, std::move(onCheatExecute));
}

std::int32_t CheatManagerBase::RegisterCheckBox_AppInfo(const std::string& name, const std::string& description,
                                                        std::function<void(bool)> onCheatExecute, bool isFirstCall)
{
    return RegisterCheckBox(APP_INFO_NAME, name, description, std::move(onCheatExecute), isFirstCall);
}

std::int32_t CheatManagerBase::RegisterInputField_AppInfo(const std::string& name, const std::string& description,
                                                          std::function<void(const std::string&)> onCheatExecute,
                                                          std::function<std::string()> onChangePlaceholder)
{
    return RegisterInputField(APP_INFO_NAME, name, description, std::move(onCheatExecute),
                              std::move(onChangePlaceholder));
}

std::int32_t CheatManagerBase::RegisterSlider_AppInfo(const std::string& name, const std::string& description,
                                                      std::function<void(float)> onCheatExecute, bool isFirstCall)
{
    return RegisterSlider(APP_INFO_NAME, name, description, std::move(onCheatExecute), isFirstCall);
}

std::int32_t CheatManagerBase::RegisterLabel_AppInfo(const std::string& name, const std::string& description,
                                                     std::function<std::optional<std::string>()> onCheatExecute)
{
    return RegisterLabel(APP_INFO_NAME, name, description, std::move(onCheatExecute));
}

std::int32_t CheatManagerBase::RegisterDropdown_AppInfo(const std::string& name, const std::string& description,
                                                        std::vector<std::string> options,
                                                        std::function<void(const std::string&)> onCheatExecute,
                                                        std::int32_t defaultIndex, bool isFirstCall)
{
    return RegisterDropdown(APP_INFO_NAME, name, description, std::move(options), std::move(onCheatExecute),
                            defaultIndex, isFirstCall);
}

// ---- removal -----------------------------------------------------------------------

void CheatManagerBase::UnRegister(std::int32_t cheatItemId)
{
    // An unknown id changes nothing. The stored status is not removed, so an item registered later
    // under the same group and name picks it up again. Views already on screen stay until the list
    // is next rebuilt.
    _cheatItems.erase(cheatItemId);
    for (Group& group : _cheatGroups) std::erase(group.ids, cheatItemId);
}

void CheatManagerBase::UnRegisterAll()
{
    for (Group& group : _cheatGroups) {
        // App-info items are spared because Init() registers them once and nothing would add them
        // back. The other groups are emptied but kept, along with their descriptions, so new items
        // can be registered at once.
        if (group.name == APP_INFO_NAME) continue;
        // The items go first, since the group's id list is what tells which ones to erase.
        for (const std::int32_t id : group.ids) _cheatItems.erase(id);
        group.ids.clear();
    }
}

// ---- statuses ----------------------------------------------------------------------

std::string CheatManagerBase::GetStatus(const std::string& groupName, const std::string& cheatName)
{
    return _metaData.GetStatus(groupName, cheatName);
}

void CheatManagerBase::SaveStatus(const std::string& groupName, const std::string& name, std::string status)
{
    _metaData.SetStatus(groupName, name, std::move(status));
}

std::string CheatManagerBase::StatusText(bool value) { return value ? "True" : "False"; }

std::string CheatManagerBase::StatusText(float value) { return engine::compat::to_text(value); }

// ---- showing -----------------------------------------------------------------------

void CheatManagerBase::Show()
{
    if (_cheatGroups.empty()) return;
    CheatView* view = _cheatView.get();
    if (view == nullptr) return;
    view->Show();
    // An empty status means that no alpha was ever saved. The "1" is a slider position, not an
    // alpha: ConvertSliderValueToAlpha() turns it into MAX_CANVAS_ALPHA. This has to precede the
    // list below, which reads the status to place the slider.
    if (GetStatus(APP_INFO_NAME, "Canvas Alpha").empty()) {
        view->SetCanvasAlpha(DEFAULT_CANVAS_ALPHA);
        SaveStatus(APP_INFO_NAME, "Canvas Alpha", "1");
    }
    // The list is rebuilt on each showing, so items registered or removed while the console was
    // hidden are taken into account.
    ShowGroupCheatItemList(GetSelectGroupName());
}

void CheatManagerBase::Hide()
{
    if (CheatView* view = _cheatView.get()) view->Hide();
}

bool CheatManagerBase::IsCheatViewVisible() const
{
    const CheatView* view = _cheatView.get();
    // A view that is missing or destroyed counts as not visible.
    return view != nullptr && view->game_object().active_self();
}

std::string CheatManagerBase::GetSelectGroupName() const
{
    if (_cheatGroups.empty()) return {};
    const auto last = static_cast<std::int32_t>(_cheatGroups.size()) - 1;
    // The stored index may not fit the present groups, so it is clamped on reading: with four
    // groups 9 selects the last, index 3, and -1 selects the first. The stored value itself is
    // left unchanged.
    const std::int32_t index = std::clamp(_metaData.LastSelectGroupIndex(), 0, last);
    return _cheatGroups[static_cast<std::size_t>(index)].name;
}

std::int32_t CheatManagerBase::OnClickGroupButton(std::int32_t groupIndex)
{
    // Stored first, because GetSelectGroupName() reads the selection back from the metadata.
    _metaData.LastSelectGroupIndex(groupIndex);
    ShowGroupCheatItemList(GetSelectGroupName());
    return _metaData.LastSelectGroupIndex();
}

void CheatManagerBase::ShowGroupCheatItemList(const std::string& groupName)
{
    CheatView* view = _cheatView.get();
    if (view == nullptr) return;
    // The old views go before the group is looked up, so an unknown name leaves an empty list and
    // not the previous group's items.
    view->RemoveCheatItemViews();
    if (const Group* group = FindGroup(groupName)) {
        // A copy: a callback may register or remove items while views are made.
        const std::vector<std::int32_t> ids = group->ids;
        for (const std::int32_t id : ids) {
            // Looked up afresh for each id, since an earlier callback may have erased the item
            // while the copied list still names it.
            const auto found = _cheatItems.find(id);
            if (found == _cheatItems.end()) continue;
            // Copied as well: a reference into the map would dangle if a callback removed this
            // item during the call.
            const CheatItem item = found->second;
            view->CreateCheatItemView(item, GetStatus(groupName, item.CheatContext()->Name()),
                                      item.CheatContext()->CheatType());
        }
    }
    // Comes last so that the scroll position is reset for the new items.
    view->ResetItemScrollPosition();
}

std::vector<CheatGroupInfo> CheatManagerBase::GetGroupInfoList() const
{
    std::vector<CheatGroupInfo> list;
    list.reserve(_cheatGroups.size());
    // Built in the order of _cheatGroups, because OnClickGroupButton() receives positions in this
    // list. A group with no description entry gets an empty text.
    for (const Group& group : _cheatGroups) {
        const auto found = _groupDescriptions.find(group.name);
        list.emplace_back(group.name, found != _groupDescriptions.end() ? found->second : std::string());
    }
    return list;
}

// ---- descriptions and header -------------------------------------------------------

void CheatManagerBase::SetGroupDescription(const std::string& groupName, const std::string& description)
{
    // Unknown names are refused, so the description map gains no entry without a group.
    if (FindGroup(groupName) == nullptr) {
        Warning("그룹 '" + groupName + "'이 존재하지 않습니다. 그룹을 먼저 초기화해주세요.");
        return;
    }
    _groupDescriptions[groupName] = description;
}

void CheatManagerBase::RegisterAppInfoDescription(const std::string& description)
{
    SetGroupDescription(APP_INFO_NAME, description);
}

void CheatManagerBase::SetHeaderTitle(const std::string& title)
{
    // An empty title is refused and the current one stays.
    if (title.empty()) {
        Warning("SetHeaderTitle: 빈 문자열은 설정할 수 없습니다. 기본값을 사용합니다.");
        return;
    }
    // Kept even when there is no view yet, as InitCheatObject() hands the stored title to the view
    // it makes.
    _headerTitle = title;
    if (CheatView* view = _cheatView.get()) view->SetHeaderTitle(title);
}

// ---- queries -----------------------------------------------------------------------

std::vector<std::string> CheatManagerBase::GroupNames() const
{
    std::vector<std::string> names;
    names.reserve(_cheatGroups.size());
    for (const Group& group : _cheatGroups) names.push_back(group.name);
    return names;
}

std::vector<std::int32_t> CheatManagerBase::GroupItemIds(std::string_view groupName) const
{
    const Group* group = FindGroup(groupName);
    // The ids are returned as a copy, so the caller may register or unregister while walking them.
    // An unknown group and an empty one look alike.
    return group != nullptr ? group->ids : std::vector<std::int32_t>{};
}

const CheatItem* CheatManagerBase::FindItem(std::int32_t id) const
{
    const auto found = _cheatItems.find(id);
    // The pointer leads into the map and must not be used after the item is unregistered.
    return found != _cheatItems.end() ? &found->second : nullptr;
}

CheatManagerBase::Group* CheatManagerBase::FindGroup(std::string_view groupName)
{
    // The first exact match wins, so an enumeration member with the same name as the app-info
    // group would never be reached. The pointer stays valid until _cheatGroups grows, which
    // InitCheatGroup() does.
    for (Group& group : _cheatGroups) {
        if (group.name == groupName) return &group;
    }
    return nullptr;
}

const CheatManagerBase::Group* CheatManagerBase::FindGroup(std::string_view groupName) const
{
    for (const Group& group : _cheatGroups) {
        if (group.name == groupName) return &group;
    }
    return nullptr;
}

}  // namespace Kavendro::Util::Cheat
