#include "uikit/SimpleToastMessage.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "framework/util/ObjectUtil.h"
#include "uikit/SimpleToastMessageSettings.h"
#include "uikit/SimpleToastMessageView.h"

namespace Kavendro::Util::STM {

namespace {

struct State {
    std::shared_ptr<const SimpleToastMessageSettings> settings;
    engine::Handle<SimpleToastMessageView> view;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

/// True when both the settings and the view are there.
bool Prepare()
{
    State& s = state();
    if (s.settings != nullptr && s.view) {
        return true;
    }
    if (s.settings == nullptr) {
        s.settings = engine::resources().load<SimpleToastMessageSettings>(SimpleToastMessage::SettingsPath);
        if (s.settings == nullptr) {
            engine::log(engine::LogType::Error, "[SimpleToastMessage.Init] 셋팅 파일을 로드하지 못했습니다.");
            return false;
        }
    }
    const engine::Handle<SimpleToastMessageView> view =
        ObjectUtil::LoadAndInstantiate<SimpleToastMessageView>(SimpleToastMessage::ViewPath, {});
    if (!view) {
        engine::log(engine::LogType::Error, "[SimpleToastMessage.Init] 토스트 팝업 프리팹을 로드하지 못했습니다.");
        return false;
    }
    engine::keep_across_loads(view->game_object_handle());
    s.view = view;
    const SimpleToastMessageSettings& settings = *s.settings;
    view->Init(settings.PositionOffset(), settings.BgSprite(), settings.BgColor(), settings.FontAsset(),
               settings.FontMaterial());
    view->SetSortingOrder(settings.SortingOrder());
    return true;
}

}  // namespace

void SimpleToastMessage::Init() { Prepare(); }

void SimpleToastMessage::Show(const std::string& message, std::function<void()> doneCallback,
                              std::int32_t sortingOrder)
{
    if (message.empty() || !Prepare()) {
        return;
    }
    State& s = state();
    if (sortingOrder == kSettingsOrder) {
        sortingOrder = s.settings->SortingOrder();
    }
    s.view->Show(message, std::move(doneCallback), sortingOrder);
}

void SimpleToastMessage::SetFont(const std::shared_ptr<engine::Font>& fontAsset,
                                 const std::shared_ptr<engine::Material>& fontMaterial)
{
    if (Prepare()) {
        state().view->SetFont(fontAsset, fontMaterial);
    }
}

SimpleToastMessageView* SimpleToastMessage::View() { return state().view.get(); }

}  // namespace Kavendro::Util::STM
