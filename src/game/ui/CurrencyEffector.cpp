/*
 * Runs each play as one main routine plus short-lived routines for every icon it takes. The main
 * routine lays out free icons in one pass, starts a spread routine for each, waits, then starts
 * the absorb routines and reports their times to the caller. The pool list and the round-robin
 * index are shared by overlapping plays, and an icon's used state keeps two plays from taking the
 * same one. Init has to run before the first play, since it creates the support rectangle that
 * every position is measured with.
 */
#include "game/ui/CurrencyEffector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Engine.h"
#include "engine/compat/Format.h"
#include "engine/ui/UiRect.h"
#include "framework/util/CoroutineUtil.h"
#include "framework/util/MathUtil.h"
#include "game/ui/CurrencyParticle.h"

namespace Kavendro::UI {

namespace {

using Kavendro::Util::MathUtil;

// Bounds in radians of the random turn between one icon and the next. At the smallest step 20
// icons go once round the circle, at the largest about 9, so bigger bursts wrap and overlap.
constexpr float kAngleStepMin = 0.3141593f;
constexpr float kAngleStepMax = 0.7068583f;
/// Hidden in the hierarchy view and never saved.
constexpr std::uint32_t kHideAndDontSave = 1u | 2u;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

// Creates the support rectangle before looking at the origin, so positions can be measured even
// when there is no icon to copy. The pool is then topped up rather than rebuilt: with
// _particleCount at 100 and 30 live icons set in the template, 70 are made.
void CurrencyEffector::Init()
{
    engine::Handle<engine::GameObject> support = engine::create_object("CalcSupport");
    support->set_hide_flags(kHideAndDontSave);
    support->set_parent(game_object_handle(), false);
    engine::Handle<engine::UiRect> rect = support->add<engine::UiRect>();
    // Centred anchors and pivot make the support's anchored position count from the middle of the
    // effector, the same origin the icons are placed by.
    rect->set_anchor_min({0.5f, 0.5f});
    rect->set_anchor_max({0.5f, 0.5f});
    rect->set_pivot({0.5f, 0.5f});
    support->transform().set_local_rotation(engine::Quaternion::identity());
    support->transform().set_local_scale(engine::Vector3::one());
    support->set_active(false);
    _calcSupportRTF = rect;

    if (!_particleOrigin) {
        return;
    }
    // Dead handles go first, otherwise they would count as icons and the top-up would come out too
    // small.
    std::erase_if(_particleList, [](const engine::Handle<CurrencyParticle>& p) { return !p; });
    if (_particleList.empty()) {
        // The clamp matters because a negative count cast to size_t would ask for an enormous
        // reservation.
        _particleList.reserve(static_cast<std::size_t>(std::max(_particleCount, 0)));
    }
    const int missing = _particleCount - static_cast<int>(_particleList.size());
    if (missing > 0) {
        GeneratePartial(missing);
    }
}

// Clones the origin under the effector and appends the copies. A copy that fails or lacks the
// particle component is skipped, so the pool can grow by fewer than `count`; callers read the list
// size again instead of assuming it.
void CurrencyEffector::GeneratePartial(int count)
{
    CurrencyParticle* origin = _particleOrigin.get();
    if (origin == nullptr) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        engine::Handle<engine::GameObject> copy =
            engine::instantiate(origin->game_object_handle(), game_object_handle());
        if (!copy) {
            continue;
        }
        engine::Handle<CurrencyParticle> partial = copy->get_handle<CurrencyParticle>();
        if (!partial) {
            continue;
        }
        partial->Init();
        _particleList.push_back(partial);
    }
}

void CurrencyEffector::on_start()
{
    if (_autoInitOnStart) {
        Init();
    }
}

void CurrencyEffector::on_enable() { _isActivated = true; }

void CurrencyEffector::on_disable()
{
    _isActivated = false;
    HideAllParticle();
}

// The shorter overloads all end in the last one. Those without an icon pass null, which leaves
// sprite and size of the icons untouched.
void CurrencyEffector::Play(int count, OnPlayAbsorb onPlayAbsorb, engine::GameObject* spreadOrigin)
{
    Play(nullptr, {}, count, std::move(onPlayAbsorb), nullptr, spreadOrigin);
}

void CurrencyEffector::Play(std::shared_ptr<engine::Sprite> icon, engine::Vector2 iconSize, int count,
                            OnPlayAbsorb onPlayAbsorb, engine::GameObject* spreadOrigin)
{
    Play(std::move(icon), iconSize, count, std::move(onPlayAbsorb), nullptr, spreadOrigin);
}

void CurrencyEffector::Play(int count, OnPlayAbsorb onPlayAbsorb, Action onFinish, engine::GameObject* spreadOrigin)
{
    Play(nullptr, {}, count, std::move(onPlayAbsorb), std::move(onFinish), spreadOrigin);
}

void CurrencyEffector::Play(std::shared_ptr<engine::Sprite> icon, engine::Vector2 iconSize, int count,
                            OnPlayAbsorb onPlayAbsorb, Action onFinish, engine::GameObject* spreadOrigin)
{
    // Both callbacks must still run here: a counter's count-up routine waits for the absorb-start
    // answer and would otherwise hang with its gain queued. An answer of (0, 0) makes it count up
    // over its minimum time.
    if (!_isActivated || count <= 0) {
        if (onPlayAbsorb) {
            onPlayAbsorb(0.0f, 0.0f);
        }
        if (onFinish) {
            onFinish();
        }
        return;
    }
    // The spread point has to move before the routine starts, because the layout reads it there.
    // It stays moved, so later plays without an origin burst from the same place.
    if (spreadOrigin != nullptr) {
        const engine::UiRect* rect = spreadOrigin->get<engine::UiRect>();
        SetSpreadPoint_FromUI(rect != nullptr ? rect->position() : spreadOrigin->transform().position());
    }
    start_routine(CoroutinePlay(std::move(icon), iconSize, count, std::move(onPlayAbsorb), std::move(onFinish)));
}

engine::Routine CurrencyEffector::CoroutinePlay(std::shared_ptr<engine::Sprite> icon, engine::Vector2 iconSize,
                                                int count, OnPlayAbsorb onPlayAbsorb, Action onFinish)
{
    if (!_rtf) {
        _rtf = game_object().get_handle<engine::UiRect>();
    }
    if (engine::UiRect* own = _rtf.get()) {
        // With a zero size, anchors anywhere in the rectangle fall on the same point, so anchored
        // positions of icons and support agree.
        own->set_size_delta({0.0f, 0.0f});
    }

    const PlayInfos play = Calc_PlayInfos(icon, iconSize, count);
    for (const SpreadInfo& info : play.infos) {
        start_routine(CoroutineSpread(info));
    }
    // Reached when every icon is in use and the pool can't grow. It must return before the waits,
    // since longestSpreadTime still holds its lowest-float seed.
    if (play.infos.empty()) {
        if (onPlayAbsorb) {
            onPlayAbsorb(0.0f, 0.0f);
        }
        if (onFinish) {
            onFinish();
        }
        co_return;
    }

    engine::Routine burst = Kavendro::Util::CoroutineUtil::WaitForSeconds(play.longestSpreadTime);
    co_await burst;
    if (_spread_FinishWaitTime > 0.0f) {
        engine::Routine rest = Kavendro::Util::CoroutineUtil::WaitForSeconds(_spread_FinishWaitTime);
        co_await rest;
    }

    float shortest = std::numeric_limits<float>::max();
    float longest = std::numeric_limits<float>::lowest();
    for (const SpreadInfo& info : play.infos) {
        // The pull time follows from where this icon's distance lies between the nearest and
        // farthest of the same play, so timing is relative to the burst and not to absolute
        // distance.
        const float time = MathUtil::Lerp_Percent_Between_A_and_B(play.minAbsorbDist, play.maxAbsorbDist, info.AbsorbDist,
                                                                  _absorb_MinTimeLength, _absorb_MaxTimeLength);
        start_routine(CoroutineAbsorb(info.Partial, info.AbosrbEndPoint, time));
        shortest = std::min(shortest, time);
        longest = std::max(longest, time);
    }
    // Called in the same step that starts the pulls, so the caller can time its count-up from this
    // moment to the first and last landing.
    if (onPlayAbsorb) {
        onPlayAbsorb(shortest, longest);
    }
    // Waits for the configured maximum rather than this play's longest time, so onFinish may come
    // a little after the last landing.
    if (_absorb_MaxTimeLength > 0.0f) {
        engine::Routine pull = Kavendro::Util::CoroutineUtil::WaitForSeconds(_absorb_MaxTimeLength);
        co_await pull;
    }
    if (onFinish) {
        onFinish();
    }
}

CurrencyEffector::PlayInfos CurrencyEffector::Calc_PlayInfos(const std::shared_ptr<engine::Sprite>& icon,
                                                             engine::Vector2 iconSize, int count)
{
    PlayInfos play;
    // Seeds are the opposite extremes, so the first icon taken replaces all three. They mean
    // nothing while infos is empty.
    play.longestSpreadTime = std::numeric_limits<float>::lowest();
    play.minAbsorbDist = std::numeric_limits<float>::max();
    play.maxAbsorbDist = std::numeric_limits<float>::lowest();
    const engine::Vector2 center = Calc_WorldToAnchoredPos(_spread_CenterPoint.get());
    const engine::Vector2 target = Calc_WorldToAnchoredPos(_absorb_CenterPoint.get());
    float angle = engine::random().range_float(0.0f, 360.0f);

    const int poolSize = static_cast<int>(_particleList.size());
    int examined = _lastUsedPartialIndex;
    // Starts one past the last index and visits each slot at most once. With 5 icons and a last
    // index of 3 the order is 4, 0, 1, 2, 3. An empty pool skips the loop, so the modulo never
    // divides by zero.
    for (int n = 0; n < poolSize && static_cast<int>(play.infos.size()) < count; ++n) {
        examined = (_lastUsedPartialIndex + 1 + n) % poolSize;
        TakeIcon(examined, icon, iconSize, center, target, angle, play);
    }
    // Stores the last slot looked at, taken or not, so the next play carries on behind it.
    _lastUsedPartialIndex = examined;

    const int missing = count - static_cast<int>(play.infos.size());
    if (missing > 0 && _autoGenerate && poolSize < _autoGenerateMaxCount && _autoGenerateCount > 0) {
        // Rounds up to whole steps, then caps at the room left. With 60 missing, steps of 50, a
        // pool of 100 and a limit of 300, steps is 2 and 100 icons are made; from a pool of 270
        // only 30 would be.
        const int steps = (missing + _autoGenerateCount - 1) / _autoGenerateCount;
        const int make = std::min(steps * _autoGenerateCount, _autoGenerateMaxCount - poolSize);
        GeneratePartial(make);
        const int grown = static_cast<int>(_particleList.size());
        // Only the new slots are tried, as the scan above has already been through the old ones.
        for (int index = poolSize; index < grown && static_cast<int>(play.infos.size()) < count; ++index) {
            TakeIcon(index, icon, iconSize, center, target, angle, play);
            _lastUsedPartialIndex = index;
        }
    }
    return play;
}

// Picks a random direction and distance for the icon, adds its figures to the play's extremes and
// leaves it invisible at the centre. The angle advances only for icons actually taken, so busy
// slots leave no gaps in the fan.
bool CurrencyEffector::TakeIcon(int index, const std::shared_ptr<engine::Sprite>& icon, engine::Vector2 iconSize,
                                engine::Vector2 center, engine::Vector2 target, float& angle, PlayInfos& play) const
{
    const engine::Handle<CurrencyParticle>& handle = _particleList[static_cast<std::size_t>(index)];
    CurrencyParticle* partial = handle.get();
    if (partial == nullptr || partial->IsUsed()) {
        return false;
    }
    angle += engine::random().range_float(kAngleStepMin, kAngleStepMax);
    const float distance = engine::random().range_float(_spread_MinDistance, _spread_MaxDistance);
    SpreadInfo info;
    info.Partial = handle;
    info.SpreadEndPoint = center + engine::Vector2{std::cos(angle), std::sin(angle)} * distance;
    info.SpraedTimeLength = MathUtil::Lerp_Percent_Between_A_and_B(_spread_MinDistance, _spread_MaxDistance, distance,
                                                                   _spread_MinTimeLength, _spread_MaxTimeLength);
    play.longestSpreadTime = std::max(play.longestSpreadTime, info.SpraedTimeLength);
    info.AbsorbDist = engine::Vector2::distance(info.SpreadEndPoint, target);
    info.AbosrbEndPoint = target;
    play.minAbsorbDist = std::min(play.minAbsorbDist, info.AbsorbDist);
    play.maxAbsorbDist = std::max(play.maxAbsorbDist, info.AbsorbDist);
    if (icon != nullptr) {
        partial->IconSprite(icon);
        partial->SizeDelta(iconSize);
    }
    partial->AnchoredPosition(center);
    partial->LocalScale(engine::Vector3{});
    partial->Alpha(0.0f);
    // Marks the icon as taken during layout, before any routine moves it, so another play can't
    // pick it up in between.
    partial->Use();
    play.infos.push_back(info);
    return true;
}

// Takes the info by value, because the routine outlives the loop that starts it. The handle is
// resolved again after every frame, as the icon may have been destroyed or parked meanwhile.
engine::Routine CurrencyEffector::CoroutineSpread(SpreadInfo info)
{
    CurrencyParticle* partial = info.Partial.get();
    if (partial == nullptr) {
        co_return;
    }
    const engine::Vector2 from = partial->AnchoredPosition();
    const engine::Vector2 to = info.SpreadEndPoint;
    const float time = info.SpraedTimeLength;
    partial->LocalScale(engine::Vector3::one() * _spread_StartScale);
    partial->Alpha(1.0f);
    float elapsed = 0.0f;
    while (elapsed < time) {
        co_await engine::next_frame();
        elapsed += engine::time::delta_time();
        partial = info.Partial.get();
        if (partial == nullptr || !partial->IsUsed()) {
            co_return;
        }
        // The last frame usually overshoots: 0.21 s of 0.2 s gives 1.05, which the clamp turns
        // into 1, so the curves end exactly on their final value. The loop condition also keeps a
        // time of 0 out of the division.
        const float t = elapsed / time;
        const float move = _spread_MoveCurve.evaluate(Clamp01(t));
        const float scale = _spread_ScaleCurve.evaluate(Clamp01(t));
        partial->AnchoredPosition(from + (to - from) * move);
        partial->LocalScale(engine::Vector3::one() * (_spread_StartScale + scale * (_spread_EndScale - _spread_StartScale)));
    }
}

engine::Routine CurrencyEffector::CoroutineAbsorb(engine::Handle<CurrencyParticle> handle, engine::Vector2 endPoint,
                                                  float time)
{
    CurrencyParticle* partial = handle.get();
    if (partial == nullptr) {
        co_return;
    }
    // Starts from where the icon is now, not from the planned spread end, so the pull begins
    // without a jump.
    const engine::Vector2 from = partial->AnchoredPosition();
    float elapsed = 0.0f;
    while (elapsed < time) {
        co_await engine::next_frame();
        elapsed += engine::time::delta_time();
        partial = handle.get();
        if (partial == nullptr || !partial->IsUsed()) {
            co_return;
        }
        const float t = elapsed / time;
        const float move = _absorb_MoveCurve.evaluate(Clamp01(t));
        const float scale = _absorb_ScaleCurve.evaluate(Clamp01(t));
        partial->AnchoredPosition(from + (endPoint - from) * move);
        // Scaling picks up at _spread_EndScale, where the spread formula leads when its curve ends
        // at 1.
        partial->LocalScale(engine::Vector3::one() * (_spread_EndScale + scale * (_absorb_EndScale - _spread_EndScale)));
    }
    // The icon is parked before the event is raised, so a listener that reacts to the landing
    // finds it already released. An icon that is lost or parked in flight returns above and raises
    // nothing.
    partial->Init();
    _onAbsorbPartial.invoke();
}

void CurrencyEffector::HideAllParticle()
{
    // Routines stop first; a play left waiting would otherwise go on to start pulls on parked
    // icons and call back its caller.
    stop_all_routines();
    for (std::size_t i = 0; i < _particleList.size(); ++i) {
        CurrencyParticle* partial = _particleList[i].get();
        if (partial == nullptr) {
            engine::log(engine::LogType::Warning,
                        engine::compat::format("[CurrencyEffector - HideAllParticle] {0}'s ParticleList[{1}] is null !",
                                               name(), static_cast<int>(i)));
            continue;
        }
        partial->Init();
    }
}

// Puts the support on the target's pivot in world space and reads the position back in the
// effector's terms. Either a missing support or a missing target gives (0, 0), the effector's
// centre, with a warning.
engine::Vector2 CurrencyEffector::Calc_WorldToAnchoredPos(const engine::UiRect* target) const
{
    engine::UiRect* support = _calcSupportRTF.get();
    if (support == nullptr) {
        engine::log(engine::LogType::Warning, "[CurrencyEffector - Calc_WorldToAnchoredPos] _calcSupportRTF is null!");
        return {};
    }
    if (target == nullptr) {
        engine::log(engine::LogType::Warning, "[CurrencyEffector - Calc_WorldToAnchoredPos] target is null!");
        return {};
    }
    support->set_position(target->position());
    const engine::Vector2 size = target->size_delta();
    const engine::Vector2 pivot = target->pivot();
    // Shifts from pivot to centre. For a width of 100, a pivot of 0 adds 50, a pivot of 0.5 adds
    // nothing and a pivot of 1 subtracts 50.
    support->set_anchored_position(support->anchored_position() +
                                   engine::Vector2{size.x * 0.5f - size.x * pivot.x, size.y * 0.5f - size.y * pivot.y});
    return support->anchored_position();
}

void CurrencyEffector::SetPoint(engine::UiRect* point, engine::Vector3 position)
{
    if (point == nullptr) {
        return;
    }
    point->set_position(position);
    engine::Vector3 anchored = point->anchored_position_3d();
    // Drops the depth that the world position may have brought along, keeping the point in the
    // plane of its parent.
    anchored.z = 0.0f;
    point->set_anchored_position_3d(anchored);
}

void CurrencyEffector::SetSpreadPoint_FromUI(engine::Vector3 position) const { SetPoint(_spread_CenterPoint.get(), position); }

void CurrencyEffector::SetAbsorbPoint_FromUI(engine::Vector3 position) const { SetPoint(_absorb_CenterPoint.get(), position); }

// Covers the template's handles and those made at run time; a handle field added to the class
// belongs here too.
void CurrencyEffector::visit_refs(engine::RefVisitor& v)
{
    v(_particleOrigin);
    for (engine::Handle<CurrencyParticle>& partial : _particleList) {
        v(partial);
    }
    v(_spread_CenterPoint);
    v(_absorb_CenterPoint);
    v(_rtf);
    v(_calcSupportRTF);
}

}  // namespace Kavendro::UI
