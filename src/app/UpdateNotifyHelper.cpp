/*
 * Shows one update-notice popup at a time and reports its result through a callback. ShowPopup
 * asks View for the kept view, which is built from the settings' prefab path on first need, and
 * raises a visibility flag that the view's answer or HidePopup clears. The view pointer, its
 * object handle and the flag share one State per runtime.
 */
#include "app/UpdateNotifyHelper.h"

#include <cstdint>
#include <memory>
#include <string>

#include "app/UpdateNotifySettings.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/PerRuntime.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace Kavendro::Core {

namespace {

struct State {
    engine::Handle<engine::GameObject> viewObject;
    IUpdateNotifyPopupView* view = nullptr;
    bool isVisiblePopup = false;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

void Error(const std::string& text) { engine::log(engine::LogType::Error, text); }

IUpdateNotifyPopupView* View()
{
    State& s = state();
    // The kept object can only go when the whole runtime does, but a view
    // destroyed by a test must be made again rather than reached through.
    if (s.view != nullptr && s.viewObject) {
        return s.view;
    }
    // Clearing the pointer first means that a failure below leaves nothing cached, so the next
    // call tries the whole load again.
    s.view = nullptr;
    const std::shared_ptr<UpdateNotifySettings> settings = UpdateNotifySettings::Load();
    if (settings == nullptr) {
        Error("[UpdateNorifyHelper.TryLoadView] 셋팅 로드에 실패했습니다.");
        return nullptr;
    }
    const std::string& path = settings->ViewPrefabPath();
    if (path.empty()) {
        Error("[UpdateNorifyHelper.TryLoadView] 셋팅에 프리팹 경로가 없습니다.");
        return nullptr;
    }
    const engine::Handle<engine::GameObject> prefab = engine::resources().load_template(path);
    if (!prefab) {
        Error("[UpdateNorifyHelper.TryLoadView] 뷰 프리팹 로드에 실패했습니다. 경로 : " + path);
        return nullptr;
    }
    const engine::Handle<engine::GameObject> made = engine::instantiate(prefab);
    if (!made) {
        Error("[UpdateNotifyHelper.TryLoadView] 뷰 생성에 실패했습니다. 경로 : " + path);
        return nullptr;
    }
    IUpdateNotifyPopupView* view = nullptr;
    for (engine::Component* c : made->components()) {
        if (auto* v = dynamic_cast<IUpdateNotifyPopupView*>(c)) {
            view = v;
            break;
        }
    }
    if (view == nullptr) {
        Error("[UpdateNotifyHelper.TryLoadView] 뷰에서 IUpdateNotifyPopupView 를 찾지 못했습니다. 경로 : " + path);
        return nullptr;
    }
    engine::keep_across_loads(made);
    s.viewObject = made;
    s.view = view;
    return view;
}

}  // namespace

void UpdateNotifyHelper::ShowPopup(std::function<void(EResult)> onHide)
{
    IUpdateNotifyPopupView* view = IsVisiblePopup() ? nullptr : View();
    if (view == nullptr) {
        if (onHide) {
            onHide(EResult::NotNow);
        }
        return;
    }
    // The flag goes up before Show, so a view that answers from inside Show leaves it down at the
    // end.
    IsVisiblePopup(true);
    view->Show([onHide = std::move(onHide)](EResult result) mutable {
        // Moving the callback out and emptying the capture lets it run once at most, even if the
        // view answers twice. The flag drops before the callback runs, so the callback may call
        // ShowPopup again.
        auto callback = std::move(onHide);
        onHide = nullptr;
        IsVisiblePopup(false);
        if (callback) {
            callback(result);
        }
    });
}

void UpdateNotifyHelper::HidePopup()
{
    State& s = state();
    if (!s.isVisiblePopup) {
        return;
    }
    // A view that is gone is skipped, but the flag still drops, or later ShowPopup calls would
    // keep answering NotNow.
    if (s.view != nullptr && s.viewObject) {
        s.view->Hide();
    }
    s.isVisiblePopup = false;
}

bool UpdateNotifyHelper::IsVisiblePopup() { return state().isVisiblePopup; }
void UpdateNotifyHelper::IsVisiblePopup(bool value) { state().isVisiblePopup = value; }

}  // namespace Kavendro::Core
