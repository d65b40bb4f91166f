#pragma once
// The floor-list stage-select popup (template "Popup/WorldMap"): one floor
// per stage with its number, name and button; the current stage's floor is
// selected and carries the "here" marker, unlocked floors can be chosen and
// locked ones are greyed out. The stage world refreshes it and gives it the
// stage-move listener; each AddListenerMoveStage replaces the floors' click
// listeners of the call before, so a click plays one sound and asks the
// transition screen for one switch however often the stage was loaded. The
// cheat console opens every floor. The popup starts hidden.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/math/Color.h"
#include "engine/compat/Event.h"
#include "game/progression/ICheatWorldMap.h"
#include "game/progression/IWorldMap.h"
#include "game/ui/PopupBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RichLabel;
struct Sprite;
}  // namespace engine

namespace Zuzeze::WorldMap {

class WorldMapPopup : public Zuzeze::UI::Popup::PopupBase, public IWorldMap, public ICheatWorldMap {
public:
    static constexpr const char* NOT_INITIALIZED = "딕셔너리가 초기화 되지않고 리프레쉬 요청을 받았습니다";
    static constexpr const char* NO_BUTTON = "{0} : Button 컴포넌트가 연결되어있지 않습니다";
    static constexpr float POP_TIME = 0.15f;

    enum class EViewState : int { Select = 0, Unlock = 1, Lock = 2 };

    struct ViewStateInfo {
        EViewState ViewState = EViewState::Select;
        std::shared_ptr<engine::Sprite> Sprite_Button;
        std::shared_ptr<engine::Sprite> Sprite_Icon;
        engine::Color TMP_Color;
    };

    /// One floor of the list; every part is set in the template.
    struct FloorInfo {
        int StageNumber = 0;
        engine::Handle<engine::Button> Btn_Stage;
        engine::Handle<engine::Image> Img_Thumnail;
        engine::Handle<engine::RichLabel> Tmp_Thumnail;
        engine::Handle<engine::RichLabel> Tmp_Stage_Name;
        engine::Handle<engine::GameObject> TF_Here;
    };

    /// The sprite paths and name colours of the three view states.
    static const char* ButtonSpritePath(EViewState state);
    static const char* IconSpritePath(EViewState state);
    static const char* NameColor(EViewState state);

    void Initialize() override;
    void Pop() override;
    void Push() override;

    void Refresh(int currentStage, int unlockedStage) override;
    void AddListenerMoveStage(MoveStageListener listener) override;
    void AllUnlock(int currentStage) override;

    /// Runs the click listeners of the floor of that stage, as a click on
    /// its button does (a seam for tests and the cheat console: a locked
    /// floor's button itself takes no click). Nothing for a stage without
    /// a floor.
    void OnClickFloor(int stage);

    [[nodiscard]] int CurrentStage() const { return _currentStage; }
    [[nodiscard]] int UnlockedStage() const { return _unlockedStage; }
    /// How many times the stage-move listener was added.
    [[nodiscard]] std::size_t ListenerCount() const { return _listenerCount; }
    /// The state Refresh gave the floor of that stage; Lock when none.
    [[nodiscard]] EViewState FloorState(int stage) const;
    [[nodiscard]] const FloorInfo* Floor(int stage) const;

    void visit_refs(engine::RefVisitor& v) override;

    // --- set in the template ---------------------------------------------------
    engine::Handle<engine::GameObject> _parent;
    std::vector<engine::Handle<engine::Button>> _close_BTNS;
    std::vector<FloorInfo> _floorInfos;
    engine::Handle<engine::GameObject> _here_TF;

private:
    void ApplyState(FloorInfo& floor, EViewState state);

    std::map<EViewState, ViewStateInfo> _viewStateDic;
    std::map<int, EViewState> _floorStates;
    int _currentStage = 0;
    int _unlockedStage = 0;
    std::size_t _listenerCount = 0;
    /// The floor buttons' listeners of the last AddListenerMoveStage.
    std::vector<std::pair<engine::Handle<engine::Button>, engine::compat::EventToken>> _moveListeners;
    bool _closeBound = false;
};

}  // namespace Zuzeze::WorldMap
