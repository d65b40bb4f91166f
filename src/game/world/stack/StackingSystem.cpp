#include "game/world/stack/StackingSystem.h"

#include <algorithm>

#include "data/ExtensionMethod.h"
#include "data/RemoteConfig.h"
#include "engine/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "framework/CollectionExtensions.h"
#include "game/world/sound/SoundManager.h"
#include "game/world/stack/StackableBase.h"
#include "game/world/util/Haptic.h"
#include "game/world/util/Tween.h"

namespace Zuzeze::Common {

namespace {

using Zuzeze::Util::Haptic;
using Zuzeze::Util::Tween;

constexpr const char* ITEM_HIDDEN = "StackPlace Item is Active False";

}  // namespace

void StackingSystem::Init(std::function<void()> stackingDone)
{
    if (_isInit) {
        return;
    }
    _maxStack = Kavendro::Util::CollectionExtensions::IntValue(
        Kavendro::Statics::ExtensionMethod::RemoteConfigAsString(Kavendro::Statics::RemoteConfig::TP_ST_AM), 0);
    _stackList.clear();
    if (_defaultStackTr) {
        _defaultStackVector = _defaultStackTr->transform().local_position();
    }
    _itemTransformer = ItemTransformer(_defaultStackTr);
    _stackingDone = std::move(stackingDone);
    _generation = std::make_shared<int>(0);
    _isInit = true;
}

void StackingSystem::Release()
{
    ChangeStackAnimatorValue(0);
    _stackList.clear();
    if (_defaultStackTr) {
        _defaultStackTr->transform().set_local_position(_defaultStackVector);
    }
    _generation.reset();
    _isInit = false;
}

void StackingSystem::StackUp(const engine::Handle<StackableBase>& item)
{
    if (!item) {
        return;
    }
    if (_stackList.empty()) {
        ChangeStackAnimatorValue(1);
    }
    _stackList.push_back(item);
    item->game_object().set_parent(_parent);
    item->IsMoving = true;
    const std::weak_ptr<int> generation = _generation;
    const engine::Handle<engine::GameObject> object = item->game_object_handle();
    Tween::Jump(object, _defaultStackTr, STACK_ITEM_JUMP_DISTANCE, STACK_ITEM_JUMP_HEIGHT, STACK_ITEM_DURATION,
                Tween::ECurveType::EaseIn, [this, generation, item] {
                    if (generation.expired() || !item) {
                        return;
                    }
                    item->IsMoving = false;
                    if (!item->game_object().active_self()) {
                        engine::log(engine::LogType::Warning, ITEM_HIDDEN);
                        item->game_object().set_active(true);
                    }
                    if (_stackingDone) {
                        _stackingDone();
                    }
                    UpdateAxis(*item, 1);
                });
    Tween::Rotation(object, _defaultStackTr, STACK_ITEM_DURATION);
    if (_isPlayer) {
        Haptic::Play(Haptic::EHapticType::MediumImpact);
        Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::PlayerStacking, 1.0f, 1.0f);
    }
}

engine::Handle<StackableBase> StackingSystem::StackDown(const engine::Handle<engine::GameObject>& targetTr,
                                                        const engine::Handle<engine::GameObject>& parent, EType type,
                                                        bool isReturn)
{
    const engine::Handle<StackableBase> item = SearchStackObject(type);
    if (!item) {
        return {};
    }
    if (_isPlayer) {
        Haptic::Play(Haptic::EHapticType::Selection);
        Zuzeze::Sound::SoundManager::Play_SFX(Zuzeze::Sound::ESFX::PlayerThrow, 1.0f, 1.0f);
    }
    _stackList.erase(std::find(_stackList.begin(), _stackList.end(), item));
    item->game_object().set_parent(parent);
    item->IsMoving = true;
    const std::weak_ptr<int> generation = _generation;
    const engine::Handle<engine::GameObject> object = item->game_object_handle();
    Tween::Jump(object, targetTr, STACK_ITEM_JUMP_DISTANCE, STACK_ITEM_JUMP_HEIGHT, STACK_ITEM_DURATION,
                Tween::ECurveType::Linear, [this, generation, item, isReturn] {
                    if (!item) {
                        return;
                    }
                    item->IsMoving = false;
                    if (!generation.expired() && _stackingDone) {
                        _stackingDone();
                    }
                    if (isReturn) {
                        item->Return();
                    }
                });
    Tween::Rotation(object, targetTr, STACK_ITEM_DURATION);
    UpdateAxis(*item, -1);
    ChangeStackAnimatorValue(CurrentCount());
    return item;
}

engine::Handle<StackableBase> StackingSystem::SearchStackObject(EType type) const
{
    for (auto it = _stackList.rbegin(); it != _stackList.rend(); ++it) {
        if (*it && (*it)->Type() == type) {
            return *it;
        }
    }
    return {};
}

void StackingSystem::RemoveAll()
{
    while (!_stackList.empty()) {
        const engine::Handle<StackableBase> item = _stackList.back();
        if (item) {
            item->Return();
            UpdateAxis(*item, -1);
        }
        _stackList.pop_back();
    }
    ChangeStackAnimatorValue(0);
}

void StackingSystem::UpdateAxis(const StackableBase& item, int sign)
{
    if (!_defaultStackTr) {
        return;
    }
    engine::Transform& marker = _defaultStackTr->transform();
    marker.set_position(marker.position() + engine::Vector3{0.0f, item.Axis_Y() * static_cast<float>(sign), 0.0f});
}

void StackingSystem::ChangeStackAnimatorValue(int value)
{
    if (_animator) {
        _animator->set_int(STACK_COUNT, value);
    }
}

void StackingSystem::SetTiltOption(float MaxTiltAngle, float TiltSpeed, float TiltTime)
{
    _MaxTiltAngle = MaxTiltAngle;
    _TiltSpeed = TiltSpeed;
    _TiltTime = TiltTime;
}

void StackingSystem::TiltStackOverTime(float magnitude)
{
    const float step = engine::Mathf::clamp(engine::time::delta_time() * _TiltSpeed, 0.0f, 1.0f);
    _currentTiltAngle += (_MaxTiltAngle * magnitude - _currentTiltAngle) * step;
    TiltStack();
}

void StackingSystem::TiltStack()
{
    engine::Vector3 p{};
    for (std::size_t i = 0; i < _stackList.size(); ++i) {
        const engine::Handle<StackableBase>& item = _stackList[i];
        if (!item) {
            continue;
        }
        const engine::Quaternion tilt =
            engine::Quaternion::angle_axis(-_currentTiltAngle * static_cast<float>(i), engine::Vector3::right());
        if (item->IsMoving) {
            item->TargetPos = p;
        } else {
            ItemTransformer::TiltItem(*item, p, tilt);
        }
        p += (tilt * engine::Vector3::up()) * item->Axis_Y();
    }
    _stackTopPos = p;
}

void StackingSystem::visit_refs(engine::RefVisitor& v)
{
    v(_animator);
    v(_parent);
    v(_defaultStackTr);
    _itemTransformer.visit_refs(v);
    for (auto& item : _stackList) {
        v(item);
    }
}

}  // namespace Zuzeze::Common
