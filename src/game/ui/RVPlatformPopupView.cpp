/*
 * Keeps one boost popup current at a time and derives the dimmed background, arrows and page dots
 * from it. Popups are plain pointers in two lists: `_registereds` follows Register and Unregister,
 * while `_actives` is a copy of it taken when the pager goes from closed to open. Paging, indexes
 * and dots work on `_actives`, so a popup registered while the pager is open gets no page until a
 * later opening. OnChangeActivation and Page update the current popup and finish with Refresh.
 */
#include "game/ui/RVPlatformPopupView.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/compat/Format.h"
#include "framework/util/CallJournal.h"
#include "game/boosts/IPopup.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::UI {

namespace {

std::string PopupName(const Zuzeze::RV::IPopup* popup)
{
    if (popup == nullptr) {
        return "null";
    }
    const engine::Handle<engine::GameObject> root = popup->Root();
    return root ? root->name() : std::string("popup");
}

void SetActive(const engine::Handle<engine::UiRect>& rect, bool active)
{
    if (rect) {
        rect->game_object().set_active(active);
    }
}

/// Slides a popup's root from `from` to `to` (local x) over the slide time.
void Slide(Zuzeze::RV::IPopup* popup, float from, float to)
{
    const engine::Handle<engine::GameObject> root = popup != nullptr ? popup->Root() : engine::Handle<engine::GameObject>{};
    if (!root) {
        return;
    }
    root->transform().set_local_position({from, 0.0f, 0.0f});
    Zuzeze::Util::Tween::LocalMove(root, {to, 0.0f, 0.0f}, RVPlatformPopupView::SLIDE_DURATION);
}

}  // namespace

void RVPlatformPopupView::on_start() { Bind(); }

// Runs from on_start and again from OnChangeActivation, since a popup may report before on_start
// has run; `_bound` keeps the buttons from being bound twice. The template dot becomes entry 0 of
// `_dots`, the one Refresh copies.
void RVPlatformPopupView::Bind()
{
    if (_bound) {
        return;
    }
    _bound = true;
    if (BTN_Prev) {
        BindButton(BTN_Prev);
    }
    if (BTN_Next) {
        BindButton(BTN_Next);
    }
    if (_dots.empty() && CLS_Dot.GO_Self) {
        _dots.push_back(CLS_Dot);
    }
}

void RVPlatformPopupView::Register(Zuzeze::RV::IPopup* popup)
{
    if (popup == nullptr || std::find(_registereds.begin(), _registereds.end(), popup) != _registereds.end()) {
        return;
    }
    engine::log(engine::LogType::Warning, engine::compat::format("[RVPlatformPopupView] Register : {0} | {1}",
                                                                 PopupName(popup), static_cast<int>(_registereds.size())));
    _registereds.push_back(popup);
}

void RVPlatformPopupView::Unregister(Zuzeze::RV::IPopup* popup)
{
    engine::log(engine::LogType::Warning, engine::compat::format("[RVPlatformPopupView] Unregister : {0} | {1}",
                                                                 PopupName(popup), static_cast<int>(_registereds.size())));
    const auto it = std::find(_registereds.begin(), _registereds.end(), popup);
    if (it != _registereds.end()) {
        _registereds.erase(it);
    }
}

// Only a change from closed to open copies the registered list; a second popup that opens while
// the pager is open keeps the old pages. If it is not among them its index is -1, which matches no
// dot, so none is highlighted.
void RVPlatformPopupView::OnChangeActivation(Zuzeze::RV::IPopup* popup, bool isVisible)
{
    Kavendro::Util::CallJournal::Record("RVPlatformPopupView.OnChangeActivation",
                                        PopupName(popup) + (isVisible ? ", true" : ", false"));
    Bind();
    if (isVisible != _isVisible) {
        _isVisible = isVisible;
        if (isVisible) {
            _actives = _registereds;
        }
    }
    if (!isVisible) {
        // A close report from a popup that is no longer current must leave the current one and the
        // dimmed background alone.
        if (_currentPopup == popup) {
            _currentPopup = nullptr;
        }
        Refresh();
        return;
    }
    if (_currentPopup != nullptr && _currentPopup != popup) {
        // The previous popup is hidden first if it still shows. `_currentPopup` is assigned after
        // that, so a close report that Hide may send back here cannot clear the new value.
        const engine::Handle<engine::GameObject> root = _currentPopup->Root();
        if (_currentPopup->IsVisible() || (root && root->active_in_hierarchy())) {
            _currentPopup->Hide();
        }
    }
    _currentPopup = popup;
    _currentPopupIndex = IndexOf(popup);
    Refresh();
}

int RVPlatformPopupView::IndexOf(Zuzeze::RV::IPopup* popup) const
{
    const auto it = std::find(_actives.begin(), _actives.end(), popup);
    return it != _actives.end() ? static_cast<int>(it - _actives.begin()) : -1;
}

void RVPlatformPopupView::Refresh()
{
    const bool current = _currentPopup != nullptr;
    SetActive(RTF_Dimd, !_actives.empty() && current);
    const bool paging = _actives.size() > 1 && current;
    SetActive(RTF_Navigator, paging);
    SetActive(RTF_Pages, paging);
    if (_dots.empty()) {
        return;
    }
    // Dots are only added here, and surplus ones are switched off below. Three pages give the
    // template two copies; if the next opening has two pages, the third dot is kept but inactive.
    // A failed copy ends the loop, because the list has not grown and the loop might never finish.
    while (_dots.size() < _actives.size() && RTF_Pages) {
        engine::Handle<engine::GameObject> copy = engine::instantiate(_dots.front().GO_Self, RTF_Pages->game_object_handle());
        if (!copy) {
            break;
        }
        ColorDot dot;
        dot.GO_Self = copy;
        dot.RTF_Self = copy->get_handle<engine::UiRect>();
        dot.IMG_Dot = copy->get_handle<engine::Image>();
        _dots.push_back(dot);
    }
    for (std::size_t i = 0; i < _dots.size(); ++i) {
        const ColorDot& dot = _dots[i];
        if (dot.GO_Self) {
            dot.GO_Self->set_active(i < _actives.size());
        }
        if (dot.IMG_Dot) {
            dot.IMG_Dot->set_color(static_cast<int>(i) == _currentPopupIndex ? _activeColor : _inactiveColor);
        }
    }
}

Zuzeze::RV::IPopup* RVPlatformPopupView::GetPopup(int index) const
{
    if (_actives.empty()) {
        return nullptr;
    }
    const int count = static_cast<int>(_actives.size());
    // An index of -1 means the popup is not among the pages. It gives the last page, as does an
    // index past the end.
    if (index < 0) {
        engine::log(engine::LogType::Log,
                    engine::compat::format("[RVPlatformPopupView] GetPopup : {0} | {1} | {2} | {3}", index, count,
                                           count, "index out of range"));
        return _actives.back();
    }
    return index >= count ? _actives.back() : _actives[static_cast<std::size_t>(index)];
}

void RVPlatformPopupView::Page(int to, bool previous)
{
    const int from = _currentPopupIndex;
    Zuzeze::RV::IPopup* oldPopup = GetPopup(from);
    Zuzeze::RV::IPopup* newPopup = GetPopup(to);
    engine::log(engine::LogType::Warning,
                engine::compat::format(previous ? "[RVPlatformPopupView] PrevPopup : {0}({1}) -> {2}({3})"
                                                : "[RVPlatformPopupView] NextPopup : {0}({1}) -> {2}({3})",
                                       from, PopupName(oldPopup), to, PopupName(newPopup)));
    // Previous moves everything to the right: the old popup slides from 0 to 720 and the new one
    // from -720 to 0. Next mirrors this, from 0 to -720 and from 720 to 0.
    const float out = previous ? SLIDE_DISTANCE : -SLIDE_DISTANCE;
    if (oldPopup != nullptr) {
        oldPopup->Hide();
        Slide(oldPopup, 0.0f, out);
    }
    if (newPopup != nullptr) {
        newPopup->Show();
        Slide(newPopup, -out, 0.0f);
    }
    _currentPopup = newPopup;
    _currentPopupIndex = IndexOf(newPopup);
    Refresh();
}

void RVPlatformPopupView::PrevPopup()
{
    const int count = static_cast<int>(_actives.size());
    int to = _currentPopupIndex - 1;
    // Wraps to the last page: with three pages, index 0 gives -1 and then 2. Without pages it
    // stays -1, and GetPopup returns null for it.
    if (to < 0) {
        to = count - 1;
    }
    Page(to, true);
}

void RVPlatformPopupView::NextPopup()
{
    const int count = static_cast<int>(_actives.size());
    int to = _currentPopupIndex + 1;
    if (to >= count) {
        to = 0;
    }
    Page(to, false);
}

void RVPlatformPopupView::OnButtonEvent(engine::Button& button)
{
    RVPlatformPopupView_Base::OnButtonEvent(button);
    // An arrow click counts only while there is a current popup and its IsBlockInput() is true.
    // The base class gets the click in either case.
    if (_currentPopup == nullptr || !_currentPopup->IsBlockInput()) {
        return;
    }
    if (BTN_Prev && &button == BTN_Prev.get()) {
        PrevPopup();
    } else if (BTN_Next && &button == BTN_Next.get()) {
        NextPopup();
    }
}

void RVPlatformPopupView::visit_refs(engine::RefVisitor& v)
{
    RVPlatformPopupView_Base::visit_refs(v);
    v(_root);
    for (ColorDot& dot : _dots) {
        v(dot.GO_Self);
        v(dot.RTF_Self);
        v(dot.IMG_Dot);
    }
}

}  // namespace Zuzeze::UI
