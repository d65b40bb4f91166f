#include "uikit/SimpleLoadingView.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "uikit/SimpleLoadingSettings.h"

namespace Kavendro::Util {

namespace {

constexpr float kDefaultDuration = 0.25f;

void SetActive(const engine::Handle<engine::GameObject>& obj, bool value)
{
    if (obj) {
        obj->set_active(value);
    }
}

float GroupAlpha(const engine::Handle<engine::UiGroup>& group) { return group ? group->alpha : 0.0f; }

void SetGroupAlpha(const engine::Handle<engine::UiGroup>& group, float value)
{
    if (group) {
        group->alpha = value;
    }
}

}  // namespace

void SimpleLoadingView::visit_refs(engine::RefVisitor& v)
{
    for (ScreenInfo* info : {&_fullOfScreen, &_partsOfScreen}) {
        v(info->Self);
        v(info->CanvasGroup);
        v(info->Dimd);
        v(info->Thumbnail);
        v(info->ThumbnailRtf);
    }
}

void SimpleLoadingView::Init(std::shared_ptr<const SimpleLoadingSettings> settings)
{
    _settings = std::move(settings);
    const SimpleLoadingSettings::FullOfScreen* full = _settings ? _settings->FullOfScreenInfo() : nullptr;
    const SimpleLoadingSettings::PartsOfScreen* parts = _settings ? _settings->PartsOfScreenInfo() : nullptr;

    SetGroupAlpha(_fullOfScreen.CanvasGroup, 0.0f);
    SetActive(_fullOfScreen.Self, true);
    if (full != nullptr && _fullOfScreen.Thumbnail) {
        if (full->Thumbnail == nullptr) {
            _fullOfScreen.Thumbnail->game_object().set_active(false);
        } else {
            _fullOfScreen.Thumbnail->game_object().set_active(true);
            _fullOfScreen.Thumbnail->sprite = full->Thumbnail;
        }
    }
    SetActive(_fullOfScreen.Self, false);
    if (full != nullptr && _fullOfScreen.Dimd) {
        _fullOfScreen.Dimd->set_color(full->DimdColor);
    }

    SetActive(_partsOfScreen.Self, true);
    if (parts != nullptr) {
        if (_partsOfScreen.Dimd) {
            _partsOfScreen.Dimd->set_color(parts->DimdColor);
        }
        if (parts->LoadingIcon != nullptr && _partsOfScreen.Thumbnail) {
            _partsOfScreen.Thumbnail->sprite = parts->LoadingIcon;
        }
    }
    SetActive(_partsOfScreen.Self, false);
}

void SimpleLoadingView::CutFade()
{
    if (_coFullOfScreen.running()) {
        engine::stop(_coFullOfScreen);
    }
    _coFullOfScreen = {};
    std::function<void()> waiting = std::exchange(_doneCallback_fullOfScreen, nullptr);
    if (waiting) {
        waiting();
    }
}

void SimpleLoadingView::ShowFullOfScreen(std::function<void()> doneCallback)
{
    if (_isVisiblePartsOfScreen) {
        HidePartsOfScreen();
    }
    if (_isVisibleFullOfScreen) {
        if (doneCallback) {
            doneCallback();
        }
        return;
    }
    _isVisibleFullOfScreen = true;
    CutFade();
    SetActive(_fullOfScreen.Self, true);
    _doneCallback_fullOfScreen = std::move(doneCallback);
    const SimpleLoadingSettings::FullOfScreen* full = _settings ? _settings->FullOfScreenInfo() : nullptr;
    const float duration = full != nullptr ? full->Duration_show : kDefaultDuration;
    _coFullOfScreen = start_routine(Co_ChangeFullScreenAlpha(true, duration));
}

void SimpleLoadingView::HideFullOfScreen(std::function<void()> doneCallback)
{
    if (!_isVisibleFullOfScreen) {
        if (doneCallback) {
            doneCallback();
        }
        return;
    }
    _isVisibleFullOfScreen = false;
    CutFade();
    _doneCallback_fullOfScreen = std::move(doneCallback);
    const SimpleLoadingSettings::FullOfScreen* full = _settings ? _settings->FullOfScreenInfo() : nullptr;
    const float duration = full != nullptr ? full->Duration_hide : kDefaultDuration;
    _coFullOfScreen = start_routine(Co_ChangeFullScreenAlpha(false, duration));
}

engine::Routine SimpleLoadingView::Co_ChangeFullScreenAlpha(bool isShow, float duration)
{
    if (isShow) {
        SetActive(_fullOfScreen.Self, true);
    }
    float timer = 0.0f;
    const float begin = GroupAlpha(_fullOfScreen.CanvasGroup);
    const float end = isShow ? 1.0f : 0.0f;
    while (timer < duration) {
        SetGroupAlpha(_fullOfScreen.CanvasGroup, begin + (timer / duration) * (end - begin));
        co_await engine::next_frame();
        timer += engine::time::delta_time();
    }
    SetGroupAlpha(_fullOfScreen.CanvasGroup, end);
    _coFullOfScreen = {};
    if (!isShow) {
        SetActive(_fullOfScreen.Self, false);
    }
    std::function<void()> waiting = std::exchange(_doneCallback_fullOfScreen, nullptr);
    if (waiting) {
        waiting();
    }
}

void SimpleLoadingView::ShowPartsOfScreen()
{
    if (_isVisibleFullOfScreen || _isVisiblePartsOfScreen) {
        return;
    }
    _isVisiblePartsOfScreen = true;
    SetActive(_partsOfScreen.Self, true);
    _rotZ_partsOfScreenIcon = 0.0f;
    if (_partsOfScreen.ThumbnailRtf) {
        _partsOfScreen.ThumbnailRtf->set_local_scale(engine::Vector3::one());
        _partsOfScreen.ThumbnailRtf->set_local_rotation(engine::Quaternion::identity());
    }
    StopIconRoutine();
    const SimpleLoadingSettings::PartsOfScreen* parts = _settings ? _settings->PartsOfScreenInfo() : nullptr;
    if (parts == nullptr) {
        return;
    }
    switch (parts->DirectingStyle) {
    case EPartsOfScreenIconDirectingStyle::Rotation:
        _coPartsOfScreen = start_routine(Co_RotateIcon());
        break;
    case EPartsOfScreenIconDirectingStyle::HeartBeat:
        _coPartsOfScreen = start_routine(Co_HeartBeat());
        break;
    }
}

void SimpleLoadingView::HidePartsOfScreen()
{
    if (_isVisibleFullOfScreen || !_isVisiblePartsOfScreen) {
        return;
    }
    _isVisiblePartsOfScreen = false;
    StopIconRoutine();
    SetActive(_partsOfScreen.Self, false);
}

void SimpleLoadingView::StopIconRoutine()
{
    if (_coPartsOfScreen.running()) {
        engine::stop(_coPartsOfScreen);
    }
    _coPartsOfScreen = {};
}

engine::Routine SimpleLoadingView::Co_RotateIcon()
{
    const SimpleLoadingSettings::PartsOfScreen* parts = _settings ? _settings->PartsOfScreenInfo() : nullptr;
    const float speed = parts != nullptr ? parts->DirectingSpeed : 1.0f;
    if (!_partsOfScreen.ThumbnailRtf) {
        co_return;
    }
    while (true) {
        co_await engine::next_frame();
        _rotZ_partsOfScreenIcon += engine::time::delta_time() * speed * -360.0f;
        if (_rotZ_partsOfScreenIcon > 360.0f) {
            _rotZ_partsOfScreenIcon -= 360.0f;
        }
        if (_partsOfScreen.ThumbnailRtf) {
            _partsOfScreen.ThumbnailRtf->set_local_rotation(
                engine::Quaternion::angle_axis(_rotZ_partsOfScreenIcon, engine::Vector3{0.0f, 0.0f, 1.0f}));
        }
    }
}

engine::Routine SimpleLoadingView::Co_HeartBeat()
{
    co_await engine::next_frame();
    _coPartsOfScreen = {};
}

}  // namespace Kavendro::Util
