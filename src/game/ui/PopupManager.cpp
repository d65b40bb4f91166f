#include "game/ui/PopupManager.h"

#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::UI {

namespace {

struct State {
    bool initialized = false;
    engine::Handle<engine::GameObject> root;
    std::map<EPopupType, engine::Handle<engine::GameObject>> popups;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

engine::Handle<engine::GameObject> Root()
{
    State& s = state();
    if (!s.root) {
        s.root = engine::create_object(PopupManager::ROOT_NAME);
        engine::keep_across_loads(s.root);
    }
    return s.root;
}

}  // namespace

void PopupManager::Initialize()
{
    Kavendro::Util::CallJournal::Record("PopupManager.Initialize");
    state().initialized = true;
}

bool PopupManager::IsInitialized() { return state().initialized; }

engine::Handle<engine::GameObject> PopupManager::GetPopup(EPopupType type)
{
    State& s = state();
    auto it = s.popups.find(type);
    if (it != s.popups.end() && it->second) {
        return it->second;
    }
    const std::string path = std::string(PATH_PREFIX) + EPopupTypeName(type);
    engine::Handle<engine::GameObject> prefab = engine::resources().load_template(path);
    if (!prefab) {
        engine::log(engine::LogType::Error, "[Kavendro.PopupManager.GetPopup] no popup template at " + path);
        return {};
    }
    engine::Handle<engine::GameObject> popup = engine::instantiate(prefab, Root());
    popup->set_name(EPopupTypeName(type));
    popup->set_active(false);
    s.popups[type] = popup;
    return popup;
}

}  // namespace Zuzeze::UI
