#include "game/progression/MapInfoPopupView.h"

#include <utility>

#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "engine/compat/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichLabel.h"
#include "framework/util/CallJournal.h"
#include "game/progression/WorldInfo.h"
#include "game/progression/WorldMapManager.h"

namespace Zuzeze::WorldMap {

namespace {

engine::Button* ButtonOf(const engine::Handle<engine::GameObject>& obj)
{
    return obj ? obj->get<engine::Button>() : nullptr;
}

void Write(const engine::Handle<engine::RichLabel>& label, const std::string& text)
{
    if (engine::RichLabel* l = label.get()) l->set_text(text);
}

}  // namespace

void MapInfoPopupView::on_create()
{
    for (const auto* obj : {&BTN_Agree, &BTN_Close}) {
        if (engine::Button* button = ButtonOf(*obj)) BindButton(button->self<engine::Button>());
    }
}

void MapInfoPopupView::OnButtonEvent(engine::Button& button)
{
    if (&button == ButtonOf(BTN_Agree)) {
        ClickAgree();
    } else if (&button == ButtonOf(BTN_Close)) {
        Hide();
    }
}

void MapInfoPopupView::Init(RewardCallback onClickRewardButton)
{
    if (onClickRewardButton) _onClickRewardButton.push_back(std::move(onClickRewardButton));
    Init();
}

void MapInfoPopupView::Init()
{
    Kavendro::Util::CallJournal::Record("MapInfoPopupView.Init");
    SetActiveView(false);
}

void MapInfoPopupView::Show(const WorldInfo& info)
{
    Kavendro::Util::CallJournal::Record("MapInfoPopupView.Show", std::to_string(info.WorldIndex));
    Write(_mapIndex, std::to_string(info.WorldIndex));
    Write(_mapJailerCount, engine::compat::format("x{0}", info.CurrentJailerCount));
    Write(_mapPrisonerCount, engine::compat::format("x{0}", info.MaxPrisonerCount));
    Write(_mapName, info.MapName + " Zuzeze");
    Write(_mapProgress, engine::compat::format("{0:0}", info.MapProgress * ProgressToPercent) + "%");
    SetActiveView(true);
    _selectedIndex = info.WorldIndex;
}

void MapInfoPopupView::Hide() { SetActiveView(false); }

void MapInfoPopupView::ClickAgree()
{
    Zuzeze::Data::UserData::WorldMapOnboard::SetPlayedWorldOnboard(_selectedIndex, false);
    WorldMapManager::SelectStageButtonEvent(_selectedIndex);
    Hide();
}

void MapInfoPopupView::SetActiveView(bool active) { game_object().set_active(active); }

bool MapInfoPopupView::IsOpen() const { return game_object().active_self(); }

void MapInfoPopupView::visit_refs(engine::RefVisitor& v)
{
    v(_mapName);
    v(_mapIndex);
    v(_mapProgress);
    v(_mapJailerCount);
    v(_mapPrisonerCount);
    v(BTN_Agree);
    v(BTN_Close);
}

}  // namespace Zuzeze::WorldMap
