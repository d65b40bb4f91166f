/*
 * Keeps a list of stage floors in one of three looks and turns a click on a floor into a stage
 * switch. Initialize has to run first: it loads the sprites and colour of each state into
 * _viewStateDic, and Refresh and AllUnlock log an error and stop while that table is empty. Both
 * send floors through ApplyState, which paints a floor and remembers its state for FloorState.
 * AddListenerMoveStage separately hangs the caller's listener on the floor buttons, and the
 * interactable flag set by ApplyState decides which of them the player can press.
 */
#include "game/progression/WorldMapPopup.h"

#include <string>
#include <utility>

#include "data/DataBase.h"
#include "data/sheets/MapData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/compat/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Sprite.h"
#include "framework/util/CallJournal.h"
#include "game/ui/PopupManager.h"
#include "game/world/sound/SoundManager.h"
#include "game/world/transition/TransitionScreen.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::WorldMap {

namespace {

void Error(const std::string& text) { engine::log(engine::LogType::Error, text); }

}  // namespace

const char* WorldMapPopup::ButtonSpritePath(EViewState state)
{
    switch (state) {
    case EViewState::Select: return "Popup/Sprites/SelectButton";
    case EViewState::Unlock: return "Popup/Sprites/UnlockButton";
    case EViewState::Lock: return "Popup/Sprites/LockButton";
    }
    return "";
}

// The selected and the unlocked floor share the icon and the name colour; they differ in the
// button sprite and in whether the button can be pressed.
const char* WorldMapPopup::IconSpritePath(EViewState state)
{
    return state == EViewState::Lock ? "Popup/Sprites/LockIcon" : "Popup/Sprites/ICN_list_circle";
}

const char* WorldMapPopup::NameColor(EViewState state) { return state == EViewState::Lock ? "#CDDEE9" : "#1F526F"; }

// Can run again: the state table is rebuilt from empty, while _closeBound keeps the close buttons
// from getting a second listener, which would run Push twice for one click.
void WorldMapPopup::Initialize()
{
    Kavendro::Util::CallJournal::Record("WorldMapPopup.Initialize");
    if (!_closeBound) {
        _closeBound = true;
        const engine::Handle<WorldMapPopup> me = self<WorldMapPopup>();
        for (const engine::Handle<engine::Button>& close : _close_BTNS) {
            if (close) {
                close->on_click.add([me] {
                    if (me) me->Push();
                });
            }
        }
    }
    _viewStateDic.clear();
    // A state needs an entry here before it is used, since ApplyState looks it up with at(), which
    // throws for a missing key.
    for (EViewState state : {EViewState::Select, EViewState::Unlock, EViewState::Lock}) {
        ViewStateInfo info;
        info.ViewState = state;
        info.Sprite_Button = engine::resources().load<engine::Sprite>(ButtonSpritePath(state));
        info.Sprite_Icon = engine::resources().load<engine::Sprite>(IconSpritePath(state));
        info.TMP_Color = engine::Color::from_html(NameColor(state)).value_or(engine::Color::white());
        _viewStateDic.emplace(state, std::move(info));
    }
    game_object().set_active(false);
}

void WorldMapPopup::Pop()
{
    Kavendro::Util::CallJournal::Record("WorldMapPopup.Pop");
    // Shrunk to zero before the object is activated, so that it does not show at full size before
    // the tween grows it. Without a _parent the popup simply appears.
    if (_parent) {
        _parent->transform().set_local_scale(engine::Vector3::zero());
    }
    game_object().set_active(true);
    if (_parent) {
        Zuzeze::Util::Tween::Scale(_parent, engine::Vector3::one(), POP_TIME, Zuzeze::Util::Tween::ECurveType::Linear);
    }
}

void WorldMapPopup::Push()
{
    Kavendro::Util::CallJournal::Record("WorldMapPopup.Push");
    Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::Click_Button);
    game_object().set_active(false);
}

void WorldMapPopup::ApplyState(FloorInfo& floor, EViewState state)
{
    _floorStates[floor.StageNumber] = state;
    const ViewStateInfo& info = _viewStateDic.at(state);
    if (engine::Button* button = floor.Btn_Stage.get()) {
        button->set_interactable(state == EViewState::Unlock);
        if (auto* image = button->game_object().get<engine::Image>()) {
            image->sprite = info.Sprite_Button;
        }
    }
    if (engine::Image* icon = floor.Img_Thumnail.get()) {
        icon->sprite = info.Sprite_Icon;
    }
    if (engine::RichLabel* number = floor.Tmp_Thumnail.get()) {
        number->game_object().set_active(state != EViewState::Lock);
    }
    if (engine::RichLabel* name = floor.Tmp_Stage_Name.get()) {
        name->set_color(info.TMP_Color);
    }
    // The marker moves only for a selected floor and otherwise stays where it was. The zero local
    // position puts it exactly on the floor's TF_Here.
    if (state == EViewState::Select && _here_TF && floor.TF_Here) {
        _here_TF->set_parent(floor.TF_Here, false);
        _here_TF->transform().set_local_position(engine::Vector3::zero());
    }
}

void WorldMapPopup::Refresh(int currentStage, int unlockedStage)
{
    Kavendro::Util::CallJournal::Record("WorldMapPopup.Refresh",
                                        std::to_string(currentStage) + ", " + std::to_string(unlockedStage));
    if (_viewStateDic.empty()) {
        Error(NOT_INITIALIZED);
        return;
    }
    _currentStage = currentStage;
    _unlockedStage = unlockedStage;
    for (std::size_t i = 0; i < _floorInfos.size(); ++i) {
        FloorInfo& floor = _floorInfos[i];
        ApplyState(floor, floor.StageNumber == currentStage ? EViewState::Select : EViewState::Unlock);
        // Selection goes by StageNumber but locking by list position, so the floors have to be
        // listed in stage order. With unlockedStage 3, positions 0, 1 and 2 stay open and position
        // 3 onwards is locked. The lock is applied last and wins even over the current stage.
        if (static_cast<int>(i) >= unlockedStage) {
            ApplyState(floor, EViewState::Lock);
        }
    }
}

void WorldMapPopup::AddListenerMoveStage(MoveStageListener listener)
{
    Kavendro::Util::CallJournal::Record("WorldMapPopup.AddListenerMoveStage");
    ++_listenerCount;
    // One set at a time: a stage load adds the listener again.
    for (auto& [button, token] : _moveListeners) {
        if (button) button->on_click.remove(token);
    }
    _moveListeners.clear();
    // The floors' callbacks share one copy of the listener, which therefore lives as long as any
    // callback that may still call it.
    const auto shared = std::make_shared<MoveStageListener>(std::move(listener));
    for (const FloorInfo& floor : _floorInfos) {
        engine::Button* button = floor.Btn_Stage.get();
        if (button == nullptr) {
            Error(engine::compat::format(NO_BUTTON, floor.StageNumber));
            continue;
        }
        const int stage = floor.StageNumber;
        const engine::Handle<engine::Button> handle = floor.Btn_Stage;
        _moveListeners.emplace_back(handle, button->on_click.add([shared, stage] {
            // The move runs from the callback given to Show, not from the click itself, and Hide
            // is asked for after the listener has returned. An empty listener still ends in Hide.
            Zuzeze::TransitionScreen::TransitionScreen::Instance().Show([shared, stage] {
                if (*shared) (*shared)(stage);
                Zuzeze::TransitionScreen::TransitionScreen::Instance().Hide();
            });
        }));
        _moveListeners.emplace_back(handle,
                                    button->on_click.add([] { Zuzeze::UI::Popup::PopupManager::AllPushPopup(); }));
        _moveListeners.emplace_back(handle, button->on_click.add([] {
            Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::Click_Button);
        }));
    }
}

void WorldMapPopup::AllUnlock(int currentStage)
{
    Kavendro::Util::CallJournal::Record("WorldMapPopup.AllUnlock", std::to_string(currentStage));
    if (_viewStateDic.empty()) {
        Error(NOT_INITIALIZED);
        return;
    }
    _currentStage = currentStage;
    for (std::size_t i = 0; i < _floorInfos.size(); ++i) {
        // Rows are looked up from 1, so the floor at position 0 needs row 1. A floor without a row
        // keeps the state it had. _unlockedStage is not changed here, and the next Refresh locks
        // floors again by its own argument.
        if (Kavendro::Statics::DataBase::Get<Kavendro::Statics::MapData>(static_cast<std::int32_t>(i) + 1) == nullptr) {
            continue;
        }
        FloorInfo& floor = _floorInfos[i];
        ApplyState(floor, floor.StageNumber == currentStage ? EViewState::Select : EViewState::Unlock);
    }
}

void WorldMapPopup::OnClickFloor(int stage)
{
    Kavendro::Util::CallJournal::Record("WorldMapPopup.OnClickFloor", std::to_string(stage));
    for (const FloorInfo& floor : _floorInfos) {
        if (floor.StageNumber == stage && floor.Btn_Stage) {
            floor.Btn_Stage->on_click.invoke();
            return;
        }
    }
}

WorldMapPopup::EViewState WorldMapPopup::FloorState(int stage) const
{
    const auto it = _floorStates.find(stage);
    return it == _floorStates.end() ? EViewState::Lock : it->second;
}

const WorldMapPopup::FloorInfo* WorldMapPopup::Floor(int stage) const
{
    for (const FloorInfo& floor : _floorInfos) {
        if (floor.StageNumber == stage) return &floor;
    }
    return nullptr;
}

// _moveListeners is not passed on: its button handles are copies of the floors' Btn_Stage, which
// are.
void WorldMapPopup::visit_refs(engine::RefVisitor& v)
{
    v(_parent);
    for (auto& close : _close_BTNS) v(close);
    for (FloorInfo& floor : _floorInfos) {
        v(floor.Btn_Stage);
        v(floor.Img_Thumnail);
        v(floor.Tmp_Thumnail);
        v(floor.Tmp_Stage_Name);
        v(floor.TF_Here);
    }
    v(_here_TF);
}

}  // namespace Zuzeze::WorldMap
