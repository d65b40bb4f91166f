#pragma once
// The cheat console's panel: a group list and, for one group at a time, the
// list of its item views, with a header, a close button (group list) and a
// back button (item list). Hiding keeps the last alpha, so the next Show
// opens the panel as transparent as it was left. Developer builds only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "framework/util/BehaviourBase.h"
#include "game/devtools/dev/cheat/CheatItem.h"

namespace engine {
class Button;
class GameObject;
class ScrollView;
class Text;
class UiGroup;
}  // namespace engine

namespace Kavendro::Util::Cheat {

class CheatGroupButton;

class CheatView final : public Kavendro::Util::BehaviourBase {
public:
    static constexpr const char* GROUP_BUTTON_PATH = "CheatGroupButton";
    static constexpr const char* DEFAULT_HEADER_TITLE = "Cheat Groups";

    using GroupClick = std::function<std::int32_t(std::int32_t)>;

    /// One group button per group, in order; a press calls `onClickGroupButton`
    /// with the group's position, then opens the group's item list.
    /// `selectIndex` is accepted and not used. Leaves the panel transparent
    /// and in group mode.
    void Init(const std::vector<CheatGroupInfo>& groupInfoList, GroupClick onClickGroupButton,
              std::int32_t selectIndex, const std::string& headerTitle = DEFAULT_HEADER_TITLE);

    void ShowGroupMode();
    void ShowItemMode(const std::string& groupName);
    void ResetGroupScrollPosition();
    void ResetItemScrollPosition();
    /// Clamped to 0..1; also the alpha the next Show restores.
    void SetCanvasAlpha(float alpha);
    /// 1 without a canvas group.
    [[nodiscard]] float GetCanvasAlpha() const;
    /// An empty title is ignored.
    void SetHeaderTitle(const std::string& title);
    void BackToGroupList();
    /// Builds the view of the item's kind in the item list.
    void CreateCheatItemView(const CheatItem& cheatItem, const std::string& status, E_CheatType cheatType);
    void RemoveCheatItemViews();
    void Show();
    void Hide();

    [[nodiscard]] engine::Handle<engine::GameObject> CheatItemViewParent() const;
    [[nodiscard]] bool IsInGroupMode() const { return _isInGroupMode; }
    [[nodiscard]] const std::string& CurrentGroupName() const { return _currentGroupName; }
    [[nodiscard]] const std::vector<engine::Handle<CheatGroupButton>>& GroupButtons() const { return _groupButtons; }

    void on_destroy() override;

    void visit_refs(engine::RefVisitor& v) override;

    // Bound in the template.
    engine::Handle<engine::UiGroup> _panelGroup;
    engine::Handle<engine::ScrollView> _scrollRectGroup;
    engine::Handle<engine::ScrollView> _scrollRectItem;
    engine::Handle<engine::Button> _btnClose;
    engine::Handle<engine::Button> _btnBack;
    engine::Handle<engine::Text> _textHeader;

private:
    static void ScrollToTop(const engine::Handle<engine::ScrollView>& scroll);
    static void SetShown(const engine::Handle<engine::ScrollView>& scroll, bool shown);
    static void SetShown(const engine::Handle<engine::Button>& button, bool shown);

    std::vector<engine::Handle<CheatGroupButton>> _groupButtons;
    bool _isInGroupMode = true;
    std::string _currentGroupName;
    GroupClick _onClickGroupButton;
    float _lastAlpha = 1.0f;
    std::string _headerTitle = DEFAULT_HEADER_TITLE;
};

}  // namespace Kavendro::Util::Cheat
