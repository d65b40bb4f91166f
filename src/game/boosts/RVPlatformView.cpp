/*
 * Shows the icons of the active boost offers one at a time, in rotation. OnSpawnRvPlatform and
 * OnDisappearRvPlatform keep the list of active icons, and the coroutine Co_IconCycler walks that
 * list, with _prevIcon holding the icon it showed last and _lastIconIndex the place to resume
 * from. Init must run before offers are accepted: it builds the lookup by kind and starts the
 * first cycler. Anything that restarts the rotation goes through StartIconCycler, so that a single
 * coroutine works on this shared state.
 */
#include "game/boosts/RVPlatformView.h"

#include <algorithm>
#include <string>

#include "app/App.h"
#include "engine/GameObject.h"
#include "engine/compat/Format.h"
#include "engine/ui/Screen.h"
#include "framework/util/CallJournal.h"
#include "framework/util/CoroutineUtil.h"
#include "game/boosts/RVIcon.h"

namespace Zuzeze::RV {

namespace {

using Kavendro::Core::App;

// Serves both pair lists, const or not, and returns the end iterator on a miss. The vectors keep
// insertion order, which for _activeIcons is also the order of rotation.
template <class List>
auto Find(List& list, EPlatformType type)
{
    return std::find_if(list.begin(), list.end(), [type](const auto& entry) { return entry.first == type; });
}

void Warn(const std::string& text) { engine::log(engine::LogType::Warning, text); }
void Log(const std::string& text) { engine::log(engine::LogType::Log, text); }

}  // namespace

void RVPlatformView::Init()
{
    if (_isInitialized) {
        return;
    }
    Kavendro::Util::CallJournal::Record("RVPlatformView.Init", name());
    // Scales the offset with the screen: at Base_Screen_Height it equals Base_Pivot_Y, and at
    // twice that height it is doubled.
    _pivotY = static_cast<float>(engine::Screen::height()) * Base_Pivot_Y / Base_Screen_Height;
    if (_contentView) {
        _baseContentPos = _contentView->anchored_position();
        // The offset is added to the current position, so running this twice would move the strip
        // twice; the _isInitialized check at the top prevents that.
        _contentView->set_anchored_position({_baseContentPos.x, _baseContentPos.y + _pivotY});
    }
    _iconByType.clear();
    _activeIcons.clear();
    for (const engine::Handle<RVIcon>& icon : _icons) {
        if (!icon) {
            continue;
        }
        // The first icon of a kind wins. A second one of the same kind is still hidden and
        // initialised below, but lookups do not return it.
        if (Find(_iconByType, icon->Type()) == _iconByType.end()) {
            _iconByType.emplace_back(icon->Type(), icon);
        }
        icon->game_object().set_active(false);
        icon->Init();
    }
    _lastIconIndex = 0;
    StartIconCycler(0);
    _isInitialized = true;
}

RVIcon* RVPlatformView::GetIcon(EPlatformType type) const
{
    const auto it = Find(_iconByType, type);
    // Null covers both a kind without an icon and a handle whose icon is gone.
    return it != _iconByType.end() ? it->second.get() : nullptr;
}

RVIcon* RVPlatformView::PrevIcon() const { return _prevIcon.get(); }

std::vector<EPlatformType> RVPlatformView::ActiveTypes() const
{
    std::vector<EPlatformType> types;
    for (const auto& entry : _activeIcons) {
        types.push_back(entry.first);
    }
    return types;
}

void RVPlatformView::OnSpawnRvPlatform(bool /*needRvRefresh*/, EPlatformType type, float rewardValue,
                                       std::function<void()> onClickIcon, int idx)
{
    if (!_isInitialized) {
        Log("[RVPlatformView - OnSpawnRvPlatform] 아직 초기화가 이루어지지 않은 상태입니다.");
        return;
    }
    const auto it = Find(_iconByType, type);
    if (it == _iconByType.end() || !it->second) {
        Log(engine::compat::format("[RVPlatformView - OnSpawnRvPlatform] {0}에 해당하는 RvFloatingIcon이 없습니다.",
                                   ToString(type)));
        return;
    }
    RVIcon& icon = *it->second;
    // These three run on repeated calls too, so a kind that is already active gets its new sprite,
    // value and click action while keeping its place in the rotation.
    icon.SetSpriteByIdx(idx);
    icon.SetValueText(rewardValue);
    icon.RegisterAction(std::move(onClickIcon));
    if (Find(_activeIcons, type) == _activeIcons.end()) {
        Warn(engine::compat::format("[RVPlatformView - OnSpawnRvPlatform] {0} 아이콘 추가 ({1})", ToString(type),
                                    static_cast<int>(_activeIcons.size())));
        // The cycler is not restarted. It works on a copy of the list, so the new icon gets its
        // turn on the next pass.
        _activeIcons.emplace_back(type, it->second);
    } else {
        Log(engine::compat::format("[RVPlatformView - OnSpawnRvPlatform] {0} 아이콘이 이미 표시되어 있습니다.",
                                   ToString(type)));
    }
}

void RVPlatformView::OnDisappearRvPlatform(EPlatformType type)
{
    if (!_isInitialized) {
        Log("[RVPlatformView - OnDisappearRvPlatform] 아직 초기화가 이루어지지 않은 상태입니다.");
        return;
    }
    const auto it = Find(_iconByType, type);
    if (it == _iconByType.end() || !it->second) {
        Log(engine::compat::format(
            "[RVPlatformView - OnDisappearRvPlatform] {0}에 해당하는 RvFloatingIcon이 없습니다.", ToString(type)));
        return;
    }
    const auto active = Find(_activeIcons, type);
    if (active == _activeIcons.end()) {
        Log(engine::compat::format("[RVPlatformView - OnDisappearRvPlatform] {0} 아이콘이 표시되어 있지 않습니다.",
                                   ToString(type)));
        return;
    }
    Warn(engine::compat::format("[RVPlatformView - OnDisappearRvPlatform] {0} 아이콘 제거 ({1})", ToString(type),
                                static_cast<int>(_activeIcons.size())));
    // Uses the entry in _iconByType, which stays valid when the active entry is erased on the next
    // line.
    it->second->UnRegisterAction();
    _activeIcons.erase(active);
    // The restart hides the current icon and drops the cycler's outdated copy of the list. With A,
    // B, C active and B showing, the index is 1; removing B leaves A, C and index 1 now means C.
    // Removing C at index 2 leaves two entries, so the cycler falls back to 0 and shows A.
    StartIconCycler(_lastIconIndex);
}

void RVPlatformView::OnUpdateData(EPlatformType type, float data)
{
    if (RVIcon* icon = GetIcon(type)) {
        icon->UpdateIcon(data);
    }
}

void RVPlatformView::Show()
{
    Kavendro::Util::CallJournal::Record("RVPlatformView.Show", name());
    game_object().set_active(true);
    // The HUD hides the strip around the upgrade views; without a restart
    // new icons would wait for the next disappearance.
    if (_isInitialized && !_iconCyclerCoroutine.running()) {
        StartIconCycler(_lastIconIndex);
    }
}

void RVPlatformView::Hide()
{
    Kavendro::Util::CallJournal::Record("RVPlatformView.Hide", name());
    // The active list and _lastIconIndex are kept, so Show can resume the rotation where it
    // stopped.
    App::CancelCoroutine(_iconCyclerCoroutine);
    _iconCyclerCoroutine = {};
    game_object().set_active(false);
}

void RVPlatformView::HidePrev()
{
    if (RVIcon* prev = _prevIcon.get()) {
        if (prev->IsShowing()) {
            prev->Hide();
        }
    }
    // Cleared even when the icon was already hidden or gone, so the next cycler starts with no
    // previous icon.
    _prevIcon = {};
}

void RVPlatformView::StartIconCycler(int startIndex)
{
    // The old coroutine is cancelled before anything else, because two of them would hide each
    // other's icons and overwrite the same index.
    App::CancelCoroutine(_iconCyclerCoroutine);
    _iconCyclerCoroutine = {};
    HidePrev();
    engine::Routine cycler = Co_IconCycler(startIndex);
    _iconCyclerCoroutine = App::Coroutine(std::move(cycler));
}

engine::Routine RVPlatformView::Co_IconCycler(int startIndex)
{
    bool startPending = true;
    while (true) {
        // With nothing active it checks again every REFRESH_PERIOD. startPending stays true
        // meanwhile, so the requested start index still applies to the first pass that has icons.
        if (_activeIcons.empty()) {
            if (_prevIcon) {
                RVIcon* prev = _prevIcon.get();
                if (prev != nullptr && prev->IsShowing()) {
                    prev->Hide();
                }
                _prevIcon = {};
            }
            engine::Routine wait = Kavendro::Util::CoroutineUtil::WaitForSeconds(REFRESH_PERIOD);
            co_await wait;
            continue;
        }
        // A copy, because an offer may be added during one of the waits below and growing the live
        // vector would invalidate references into it.
        const auto snapshot = _activeIcons;
        int index = 0;
        if (startPending) {
            // An index outside the list starts the pass at 0. Later passes always begin at 0.
            if (startIndex >= 0 && startIndex < static_cast<int>(snapshot.size())) {
                index = startIndex;
            }
            startPending = false;
        }
        for (; index < static_cast<int>(snapshot.size()); ++index) {
            _lastIconIndex = index;
            const engine::Handle<RVIcon>& icon = snapshot[static_cast<std::size_t>(index)].second;
            if (!icon) {
                continue;
            }
            // Handles the case of a single active icon: it stays up instead of being hidden and
            // shown again. The one-frame wait gives control back on each round; without it the
            // loop would spin without ever yielding. When a second icon joins, the next pass skips
            // the first after a frame and shows the new one.
            if (icon == _prevIcon && icon->IsShowing()) {
                co_await engine::next_frame();
                continue;
            }
            if (RVIcon* prev = _prevIcon.get()) {
                prev->Hide();
            }
            icon->Show(0.0f);
            _prevIcon = icon;
            engine::Routine wait = Kavendro::Util::CoroutineUtil::WaitForSeconds(CIRCULATION_PERIOD);
            co_await wait;
        }
    }
}

void RVPlatformView::on_destroy()
{
    // The coroutine works on this object's members, so it must not be resumed after the view is
    // gone.
    App::CancelCoroutine(_iconCyclerCoroutine);
    _iconCyclerCoroutine = {};
}

void RVPlatformView::visit_refs(engine::RefVisitor& v)
{
    for (engine::Handle<RVIcon>& icon : _icons) {
        v(icon);
    }
    v(_contentView);
}

}  // namespace Zuzeze::RV
