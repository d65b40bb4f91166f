#include "uikit/SimpleLoading.h"

#include <memory>
#include <new>
#include <utility>

#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "framework/util/ObjectUtil.h"
#include "uikit/SimpleLoadingSettings.h"
#include "uikit/SimpleLoadingView.h"

namespace Kavendro::Util {

namespace {

struct State {
    std::shared_ptr<const SimpleLoadingSettings> settings;
    engine::Handle<SimpleLoadingView> view;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

void InitSettings()
{
    State& s = state();
    if (s.settings != nullptr) {
        return;
    }
    s.settings = engine::resources().load<SimpleLoadingSettings>(SimpleLoading::SettingsPath);
    if (s.settings != nullptr) {
        return;
    }
    try {
        s.settings = std::make_shared<SimpleLoadingSettings>();
    } catch (const std::bad_alloc&) {
        engine::log(engine::LogType::Error, "[SimpleLoading.InitSettings] 셋팅 파일을 로드하지 못했습니다.");
    }
}

void InitView()
{
    State& s = state();
    if (s.view) {
        return;
    }
    const engine::Handle<engine::GameObject> prefab = engine::resources().load_template(SimpleLoading::ViewPath);
    if (!prefab) {
        engine::log(engine::LogType::Error, "[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다.");
        return;
    }
    const engine::Handle<SimpleLoadingView> view = ObjectUtil::Instantiate<SimpleLoadingView>(prefab, {});
    if (!view) {
        engine::log(engine::LogType::Error, "[SimpleLoading.InitView] 뷰 생성에 실패했습니다.");
        return;
    }
    engine::keep_across_loads(view->game_object_handle());
    s.view = view;
    view->Init(s.settings);
}

void Prepare()
{
    InitSettings();
    InitView();
}

}  // namespace

void SimpleLoading::Init() { Prepare(); }

void SimpleLoading::ShowFullOfScreen(std::function<void()> doneCallback)
{
    Prepare();
    if (SimpleLoadingView* view = View()) {
        view->ShowFullOfScreen(std::move(doneCallback));
    } else if (doneCallback) {
        doneCallback();
    }
}

void SimpleLoading::HideFullOfScreen(std::function<void()> doneCallback)
{
    Prepare();
    if (SimpleLoadingView* view = View()) {
        view->HideFullOfScreen(std::move(doneCallback));
    } else if (doneCallback) {
        doneCallback();
    }
}

void SimpleLoading::ShowPartsOfScreen()
{
    Prepare();
    if (SimpleLoadingView* view = View()) {
        view->ShowPartsOfScreen();
    }
}

void SimpleLoading::HidePartsOfScreen()
{
    Prepare();
    if (SimpleLoadingView* view = View()) {
        view->HidePartsOfScreen();
    }
}

bool SimpleLoading::IsVisibleFullOfScreen()
{
    const SimpleLoadingView* view = View();
    return view != nullptr && view->IsVisibleFullOfScreen();
}

bool SimpleLoading::IsVisiblePartsOfScreen()
{
    const SimpleLoadingView* view = View();
    return view != nullptr && view->IsVisiblePartsOfScreen();
}

SimpleLoadingView* SimpleLoading::View() { return state().view.get(); }

}  // namespace Kavendro::Util
