/*
 * Cycles the popup through its titles and icon objects and puts the current stage's picture on it,
 * using the hooks of the base view. The base's Init calls PostInit, which sets the starting
 * position; each Show then calls RefreshButtons and PostShow, and PostShow moves the position on.
 * _infoIndex is the shared position: it picks both the title and the active icon object.
 */
#include "game/ads/DISWPPrisonView.h"

#include <algorithm>
#include <cstddef>

#include "app/LogClassPrinter.h"
#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "engine/compat/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Sprite.h"

namespace Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::UI {

void DISWPPrisonView::visit_refs(engine::RefVisitor& v)
{
    DISWPSampleView::visit_refs(v);
    // The sprites are held by shared_ptr rather than by handle, so only the icon objects and the
    // picture are visited here.
    for (engine::Handle<engine::GameObject>& icon : _goIcons) {
        v(icon);
    }
    v(_icon);
}

void DISWPPrisonView::RefreshButtons()
{
    // Whatever the amount: the prison grants nothing from the popup.
    if (BTN_GetReward) {
        BTN_GetReward->game_object().set_active(false);
    }
    if (BTN_OK) {
        BTN_OK->game_object().set_active(true);
    }
}

void DISWPPrisonView::PostInit()
{
    // Titles set on the template win; the built-in five only fill an empty list.
    if (_strTitles.empty()) {
        _strTitles = {TITLE_1, TITLE_2, TITLE_3, TITLE_4, TITLE_5};
    }
    ResetIcon();
    _infoIndex = 0;
}

void DISWPPrisonView::PostShow()
{
    // The step comes first because the title below is picked with the index it leaves behind.
    NextIcon();
    if (TMP_PopupTitle && _infoIndex >= 0 && _infoIndex < static_cast<int>(_strTitles.size())) {
        TMP_PopupTitle->set_text(_strTitles[static_cast<std::size_t>(_infoIndex)]);
    }
}

void DISWPPrisonView::ResetIcon()
{
    for (const engine::Handle<engine::GameObject>& icon : _goIcons) {
        if (icon) {
            icon->set_active(false);
        }
    }
    // Stages count from 1 and sprites from 0: with 4 sprites, stage 4 uses index 3 and stage 5
    // only logs. An unloaded save counts as stage 0 and ends in the same warning.
    const int stage = Zuzeze::Data::UserData::IsLoaded() ? Zuzeze::Data::UserData::Stage() : 0;
    if (stage < 1 || stage > static_cast<int>(_iconSprites.size())) {
        _logPrinter().Warning("ResetIcon", engine::compat::format(
                                               "No stage picture for stage {0} ({1} pictures); the picture stays.",
                                               stage, static_cast<int>(_iconSprites.size())));
        return;
    }
    if (_icon) {
        _icon->sprite = _iconSprites[static_cast<std::size_t>(stage - 1)];
    }
}

void DISWPPrisonView::NextIcon()
{
    if (_infoIndex < 0) {
        _infoIndex = 0;
        ResetIcon();
        SetIconActive(0, true);
        return;
    }
    SetIconActive(_infoIndex, false);
    ++_infoIndex;
    // The shorter list sets the cycle, so title and icon stay paired: 5 titles with 3 icons run 0,
    // 1, 2, 0. If either list is empty the index stays 0, and the range checks here and in
    // PostShow skip what is absent.
    const int wrap = static_cast<int>(std::min(_strTitles.size(), _goIcons.size()));
    if (_infoIndex >= wrap) {
        _infoIndex = 0;
    }
    SetIconActive(_infoIndex, true);
}

void DISWPPrisonView::SetIconActive(int index, bool active)
{
    if (index < 0 || index >= static_cast<int>(_goIcons.size()) || !_goIcons[static_cast<std::size_t>(index)]) {
        return;
    }
    _goIcons[static_cast<std::size_t>(index)]->set_active(active);
}

}  // namespace Kavendro::FeatureTemplate::DynamicIntervalISWithPopup::UI
