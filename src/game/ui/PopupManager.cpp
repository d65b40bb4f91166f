/*
 * Makes popups on demand and keeps one handle per kind in a map that belongs to the runtime. Pop
 * and GetPopup go through Find and call GeneratePopup when it yields null, while Push only looks
 * up and logs when there is nothing to hide.
 */
#include "game/ui/PopupManager.h"

#include <map>
#include <string>

#include "engine/PerRuntime.h"
#include "engine/compat/Format.h"
#include "engine/ui/UiRect.h"
#include "game/ui/UIManager.h"
#include "game/world/GenerateManager.h"

namespace Zuzeze::UI::Popup {

namespace {

struct State {
    std::map<EPopupType, engine::Handle<PopupBase>> popupDic;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void PopupManager::Initialize() { GeneratePopup(EPopupType::Setting); }

PopupBase* PopupManager::Find(EPopupType type)
{
    // Null covers both a kind that was never made and a handle that no longer leads to an object,
    // so Pop and GetPopup make a new popup in either case.
    const auto it = state().popupDic.find(type);
    return it == state().popupDic.end() ? nullptr : it->second.get();
}

void PopupManager::GeneratePopup(EPopupType type)
{
    const std::string name = EPopupTypeName(type);
    UIManager* hud = UIManager::Instance();
    engine::UiRect* root = hud != nullptr ? hud->Rect() : nullptr;
    const engine::Handle<engine::GameObject> parent = root != nullptr ? root->game_object_handle()
                                                                     : engine::Handle<engine::GameObject>{};
    const engine::Handle<PopupBase> popup =
        Zuzeze::GenerateManager::GenerateObject<PopupBase>(name, PATH_PREFIX + name, parent);
    if (!popup) {
        return;
    }
    // Stored before Initialize runs, so a lookup of this kind from inside Initialize finds the
    // popup instead of making a second one.
    state().popupDic[type] = popup;
    popup->Initialize();
}

void PopupManager::Pop(EPopupType type)
{
    if (Find(type) == nullptr) {
        GeneratePopup(type);
    }
    if (PopupBase* popup = Find(type)) {
        popup->Pop();
    }
}

void PopupManager::Push(EPopupType type)
{
    PopupBase* popup = Find(type);
    if (popup == nullptr) {
        engine::log(engine::LogType::Error, engine::compat::format(NO_POPUP, EPopupTypeName(type)));
        return;
    }
    popup->Push();
}

void PopupManager::AllPushPopup()
{
    // The loop walks a copy, so popups that a Push adds to or replaces in the map do not affect
    // this pass.
    const std::map<EPopupType, engine::Handle<PopupBase>> popups = state().popupDic;
    for (const auto& [type, handle] : popups) {
        if (PopupBase* popup = handle.get()) {
            popup->Push();
        }
    }
}

PopupBase* PopupManager::GetPopup(EPopupType type)
{
    if (Find(type) == nullptr) {
        GeneratePopup(type);
    }
    return Find(type);
}

}  // namespace Zuzeze::UI::Popup
