#pragma once
// The base of every currency counter on the HUD. A counter shows a number
// that follows a value held elsewhere (the stage money, say). A gain does
// not jump: it is queued, the currency effector flies icons from the spread
// point to the counter, and the number counts up while they land (never
// faster than 0.25 s); a drop, or a refresh that skips the animation, shows
// at once. Several gains count up side by side; the number adds them all.
//
// Each concrete counter class has its own registry of enabled counters; the
// one enabled last is focused and animates, the others are set at once. A
// value source may raise several changes in one frame: the first change of a
// frame animates, later ones in that frame settle the number to the newest
// value without a second animation, so the counter never shows a stale
// value.
//
// Three variants share the behaviour and keep separate registries:
// CurrencyHUDBase (32-bit), CurrencyHUDBase_Long (64-bit) and
// CurrencyHUDBase_BigInt (arbitrary precision). The registries belong to
// the current runtime.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/PerRuntime.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/compat/BigInt.h"
#include "engine/compat/Event.h"
#include "engine/compat/Format.h"
#include "engine/compat/Integers.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichLabel.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Camera.h"
#include "engine/world/ClipPlayer.h"
#include "game/ui/CurrencyEffector.h"

namespace Kavendro::UI {

namespace detail {

/// 32-bit counters: the number is summed in single precision.
struct IntValues {
    using Value = std::int32_t;
    using Current = float;
    static constexpr bool kFull = true;
    static constexpr bool kPoints = true;

    static Value Shown(Value settled, const std::vector<Current>& currents)
    {
        float sum = static_cast<float>(settled);
        for (float c : currents) {
            sum += c;
        }
        return std::max(engine::compat::trunc_to_i32(engine::compat::round_to_even(sum)), 0);
    }
    static int IconCount(Value gain, float perValue, int min, int max)
    {
        const int count = engine::compat::trunc_to_i32(engine::compat::round_to_even(perValue * static_cast<float>(gain)));
        return count < min ? min : (count > max ? max : count);
    }
    static Current Counted(float elapsed, float duration, Value target)
    {
        return elapsed / duration * static_cast<float>(target);
    }
    static std::string Text(Value shown) { return engine::compat::format("{0:0}", shown); }
};

/// 64-bit counters: as the 32-bit ones.
struct LongValues {
    using Value = std::int64_t;
    using Current = float;
    static constexpr bool kFull = false;
    static constexpr bool kPoints = true;

    static Value Shown(Value settled, const std::vector<Current>& currents)
    {
        float sum = static_cast<float>(settled);
        for (float c : currents) {
            sum += c;
        }
        return std::max<Value>(engine::compat::trunc_to_i64(engine::compat::round_to_even(sum)), 0);
    }
    static int IconCount(Value gain, float perValue, int min, int max)
    {
        const int count = engine::compat::trunc_to_i32(engine::compat::round_to_even(perValue * static_cast<float>(gain)));
        return count < min ? min : (count > max ? max : count);
    }
    static Current Counted(float elapsed, float duration, Value target)
    {
        return elapsed / duration * static_cast<float>(target);
    }
    static std::string Text(Value shown) { return engine::compat::format("{0:0}", shown); }
};

/// Arbitrary precision: fractions go through a factor of 10000 and are exact.
struct BigIntValues {
    using Value = engine::compat::BigInt;
    using Current = engine::compat::BigInt;
    static constexpr bool kFull = false;
    static constexpr bool kPoints = false;
    static constexpr std::int64_t BIG_INTEGER_CALC_FACTOR = 10000;

    static Value Shown(const Value& settled, const std::vector<Current>& currents)
    {
        Value sum = settled;
        for (const Current& c : currents) {
            sum += c;
        }
        return sum.is_negative() ? Value{} : sum;
    }
    static int IconCount(const Value& gain, float perValue, int min, int max)
    {
        const Value count = gain * Value(engine::compat::trunc_to_i64(perValue * BIG_INTEGER_CALC_FACTOR)) /
                            BIG_INTEGER_CALC_FACTOR;
        if (count < Value(min)) {
            return min;
        }
        if (count < Value(max)) {
            return static_cast<int>(count.to_int64().value_or(max));
        }
        return max;
    }
    static Current Counted(float elapsed, float duration, const Value& target)
    {
        return target * Value(engine::compat::trunc_to_i64(elapsed / duration * BIG_INTEGER_CALC_FACTOR)) /
               BIG_INTEGER_CALC_FACTOR;
    }
    static std::string Text(const Value& shown) { return shown.to_string(); }
};

}  // namespace detail

template <class Values>
class CurrencyHUDCore : public engine::Behaviour {
public:
    using Value = typename Values::Value;
    using CurrentValue = typename Values::Current;
    using ValueCallback = std::function<void(Value)>;

    static constexpr float MIN_COUNT_UP_SECONDS = 0.25f;

    /// One queued gain: how much of it is shown already, and all of it.
    struct ObtainInfo {
        CurrentValue Current{};
        Value Target{};
    };

    /// The enabled counters of one class, in the order they were enabled.
    struct HUDInfos {
        /// None yet: the boot frame is frame 0, and its first broadcast animates too.
        int LastRefreshFrame = -1;
        std::vector<engine::Handle<CurrencyHUDCore>> List;
    };

    // --- virtual slots -------------------------------------------------------------
    [[nodiscard]] virtual float Interval_Anim() const { return 0.1f; }
    [[nodiscard]] virtual float Interval_Haptic() const { return 0.1f; }

    // --- refresh -----------------------------------------------------------------------
    /// To the true current value of the source.
    void Refresh(bool skipAnimation) { OnRefresh(GetCurrencyValue_FromUserData(), skipAnimation); }
    void Refresh(const Value& value, bool skipAnimation) { OnRefresh(value, skipAnimation); }

    /// Broadcasts a new value to every enabled counter of `type`: the focused
    /// one animates, the others are set at once. Unless forced, a later
    /// broadcast in the same frame settles the number without animating.
    static void RefreshAll(std::type_index type, const Value& value, bool force)
    {
        Registry& registry = Reg();
        if (!registry.made) {
            return;
        }
        HUDInfos& infos = registry.dict[type];
        const int frame = engine::time::frame_count();
        const bool repeat = !force && infos.LastRefreshFrame == frame;
        infos.LastRefreshFrame = frame;
        const std::vector<engine::Handle<CurrencyHUDCore>> list = infos.List;
        bool focused = true;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            CurrencyHUDCore* hud = it->get();
            if (hud == nullptr) {
                continue;
            }
            if (repeat) {
                hud->Settle(value);
            } else {
                hud->OnRefresh(value, !focused);
            }
            focused = false;
        }
    }
    /// RefreshAll for this counter's own class, unforced: the callback each
    /// counter subscribes to its source.
    void RefreshAll_CurrentType(Value value) { RefreshAll(std::type_index(typeid(*this)), value, false); }

    /// The counter of `type` enabled last; null when none is enabled.
    [[nodiscard]] static CurrencyHUDCore* GetFocusedHUD(std::type_index type)
    {
        Registry& registry = Reg();
        if (!registry.made) {
            return nullptr;
        }
        auto it = registry.dict.find(type);
        if (it == registry.dict.end()) {
            return nullptr;
        }
        for (auto h = it->second.List.rbegin(); h != it->second.List.rend(); ++h) {
            if (CurrencyHUDCore* hud = h->get()) {
                return hud;
            }
        }
        return nullptr;
    }
    template <class T>
        requires Values::kFull
    [[nodiscard]] static T* GetFocusedHUD()
    {
        return dynamic_cast<T*>(GetFocusedHUD(std::type_index(typeid(T))));
    }
    /// The registry's own list of the enabled counters of `type`; null when
    /// it holds none.
    [[nodiscard]] static const std::vector<engine::Handle<CurrencyHUDCore>>* GetHUDList(std::type_index type)
        requires Values::kFull
    {
        Registry& registry = Reg();
        auto it = registry.dict.find(type);
        if (!registry.made || it == registry.dict.end() || it->second.List.empty()) {
            return nullptr;
        }
        return &it->second.List;
    }
    /// The enabled counters of T in enable order.
    template <class T>
        requires Values::kFull
    [[nodiscard]] static std::vector<T*> GetHUDList()
    {
        std::vector<T*> out;
        if (const auto* list = GetHUDList(std::type_index(typeid(T)))) {
            for (const auto& h : *list) {
                out.push_back(dynamic_cast<T*>(h.get()));
            }
        }
        return out;
    }

    // --- effect and icon ---------------------------------------------------------
    void SetSpreadPoint_FromUI(engine::Vector3 position) const
    {
        if (CurrencyEffector* fx = _fx.get()) {
            fx->SetSpreadPoint_FromUI(position);
        }
    }
    void SetAbsorbPoint_FromUI(engine::Vector3 position) const
    {
        if (CurrencyEffector* fx = _fx.get()) {
            fx->SetAbsorbPoint_FromUI(position);
        }
    }
    /// A 3D world position seen by `camera`, as a UI world position on the
    /// screen canvas `canvas`, becomes the spread point.
    void SetSpreadPoint_FromWorld(engine::Vector3 worldPosition, const engine::Camera& camera,
                                  const engine::UiRect& canvas) const
        requires Values::kPoints
    {
        const engine::Vector3 screen = camera.world_to_screen(worldPosition);
        const engine::Vector3 origin = canvas.position();
        const engine::Vector2 size = canvas.size();
        const float scale = canvas.local_scale().x;
        const float width = static_cast<float>(engine::Screen::width());
        const float height = static_cast<float>(engine::Screen::height());
        const engine::Vector3 ui{origin.x + (screen.x / width * size.x - size.x * 0.5f) * scale,
                                 origin.y + (screen.y / height * size.y - size.y * 0.5f) * scale, origin.z};
        SetSpreadPoint_FromUI(ui);
    }
    void SetIcon(std::shared_ptr<engine::Sprite> sprite) const
        requires Values::kPoints
    {
        if (engine::Image* icon = _icon.get()) {
            icon->sprite = std::move(sprite);
        }
    }
    void SetFxInfo(std::shared_ptr<engine::Sprite> icon, engine::Vector2 size)
    {
        _fxIcon = std::move(icon);
        _fxSize = size;
    }
    void ClearFxInfo()
    {
        _fxIcon = nullptr;
        _fxSize = {};
    }
    void SetFxCountInfo(int minimum, int maximum, float perValue)
        requires Values::kFull
    {
        _minFxMaxCountPerObtain = minimum;
        _maxFxMaxCountPerObtain = maximum;
        _fxCountPerValue = perValue;
    }
    [[nodiscard]] int MinFxMaxCountPerObtain() const
        requires Values::kFull
    {
        return _minFxMaxCountPerObtain;
    }
    [[nodiscard]] int MaxFxMaxCountPerObtain() const
        requires Values::kFull
    {
        return _maxFxMaxCountPerObtain;
    }
    [[nodiscard]] float FxCountPerValue() const
        requires Values::kFull
    {
        return _fxCountPerValue;
    }
    [[nodiscard]] bool UseAbsorbFx() const { return _useAbsorbFx; }
    void UseAbsorbFx(bool use) { _useAbsorbFx = use; }

    // --- what a test or a report reads -------------------------------------------
    /// What is counted in completely.
    [[nodiscard]] const Value& SettledValue() const { return _value; }
    /// The settled value plus what the queued gains show already.
    [[nodiscard]] Value ShownValue() const { return Values::Shown(_value, Currents()); }
    [[nodiscard]] std::size_t QueuedGains() const { return _obtainInfos.size(); }

    // --- lifecycle ---------------------------------------------------------------
    void on_create() override
    {
        _obtainInfos.clear();
        if (CurrencyEffector* fx = _fx.get()) {
            fx->Init();
            fx->OnAbsorbParticle().add(this, AbsorbKey(), [this] { OnAbsorbParticle(); });
        }
        _Awake();
    }
    void on_enable() override
    {
        Registry& registry = Reg();
        registry.made = true;
        HUDInfos& infos = registry.dict[std::type_index(typeid(*this))];
        infos.List.push_back(self<CurrencyHUDCore>());
        RegistEvent([this](Value value) { RefreshAll_CurrentType(value); });
        OnRefresh(GetCurrencyValue_FromUserData(), true);
        _OnEnable();
    }
    void on_start() override { _Start(); }
    void on_disable() override
    {
        _OnDisable();
        Registry& registry = Reg();
        auto it = registry.dict.find(std::type_index(typeid(*this)));
        if (it != registry.dict.end()) {
            const engine::Handle<CurrencyHUDCore> me = self<CurrencyHUDCore>();
            auto& list = it->second.List;
            auto found = std::find(list.rbegin(), list.rend(), me);
            if (found != list.rend()) {
                list.erase(std::next(found).base());
            }
        }
        UnregistEvent([this](Value value) { RefreshAll_CurrentType(value); });
    }
    void on_destroy() override
    {
        if (CurrencyEffector* fx = _fx.get()) {
            fx->OnAbsorbParticle().remove(this, AbsorbKey());
        }
        _obtainInfos.clear();
        _OnDestroy();
    }
    void visit_refs(engine::RefVisitor& v) override
    {
        v(_fx);
        v(_icon);
        v(_iconAnim);
        v(_valueTMP);
    }

    // --- set in the template ---------------------------------------------------
    bool _useAbsorbFx = true;
    int _minFxMaxCountPerObtain = 1;
    int _maxFxMaxCountPerObtain = 30;
    float _fxCountPerValue = 0.8f;
    engine::Handle<CurrencyEffector> _fx;
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::ClipPlayer> _iconAnim;
    engine::Handle<engine::RichLabel> _valueTMP;

protected:
    virtual void _Awake() {}
    virtual void _OnDestroy() = 0;
    virtual void _OnEnable() {}
    virtual void _OnDisable() {}
    virtual void _Start() = 0;
    virtual void _OnAbsorbParticle() = 0;
    virtual void PlayIconAnim()
    {
        if (engine::ClipPlayer* anim = _iconAnim.get()) {
            anim->stop();
            anim->play();
        }
    }
    virtual void PlayHaptic() = 0;
    /// Subscribes `callback` to the value source's change event; file it
    /// under (this, EventKey()) so UnregistEvent can take it off again.
    virtual void RegistEvent(ValueCallback callback) = 0;
    virtual void UnregistEvent(ValueCallback callback) = 0;
    /// Called with every number shown.
    virtual void _ApplyValue_ForUI(Value shown) = 0;
    [[nodiscard]] virtual Value GetCurrencyValue_FromUserData() = 0;
    [[nodiscard]] virtual std::string ValueToString(Value shown) { return Values::Text(shown); }

    /// The identity under which a counter files its source subscription.
    [[nodiscard]] static const void* EventKey() { return engine::compat::member_key<&CurrencyHUDCore::RefreshAll_CurrentType>(); }

    /// Runs the absorb handling: icon animation and haptic, each at most
    /// once per interval of scaled time, then _OnAbsorbParticle.
    void OnAbsorbParticle()
    {
        const float t = engine::time::time();
        if (t - _lastAnimAt > Interval_Anim()) {
            PlayIconAnim();
            _lastAnimAt = t;
        }
        if (t - _lastHapticAt > Interval_Haptic()) {
            PlayHaptic();
            _lastHapticAt = t;
        }
        _OnAbsorbParticle();
    }

private:
    struct AbsorbAnswer {
        bool given = false;
        float shortest = 0.0f;
        float longest = 0.0f;
        double at = 0.0;
    };

    struct Registry {
        bool made = false;
        std::map<std::type_index, HUDInfos> dict;
    };

    static Registry& Reg()
    {
        static engine::PerRuntime<Registry> current;
        return current.get();
    }
    [[nodiscard]] static const void* AbsorbKey() { return engine::compat::member_key<&CurrencyHUDCore::OnAbsorbParticle>(); }

    [[nodiscard]] std::vector<CurrentValue> Currents() const
    {
        std::vector<CurrentValue> out;
        out.reserve(_obtainInfos.size());
        for (const auto& node : _obtainInfos) {
            out.push_back(node->Current);
        }
        return out;
    }
    [[nodiscard]] Value QueuedTarget() const
    {
        Value target = _value;
        for (const auto& node : _obtainInfos) {
            target += node->Target;
        }
        return target;
    }

    void OnRefresh(const Value& value, bool skipAnimation)
    {
        if (skipAnimation) {
            stop_all_routines();
            if (CurrencyEffector* fx = _fx.get()) {
                fx->HideAllParticle();
            }
            _obtainInfos.clear();
            _value = value;
            ApplyValue_ForUI();
            return;
        }
        const Value gain = value - QueuedTarget();
        if (gain > Value{} && game_object().active_self()) {
            auto node = std::make_shared<ObtainInfo>();
            node->Target = gain;
            _obtainInfos.push_back(node);
            start_routine(Co_PlayFx(node));
            return;
        }
        _value += gain;
        ApplyValue_ForUI();
    }

    /// The settled value moves so that it and the queued gains add up to
    /// `value`; the number is applied at once and the queued gains go on.
    void Settle(const Value& value)
    {
        _value += value - QueuedTarget();
        ApplyValue_ForUI();
    }

    void ApplyValue_ForUI()
    {
        const Value shown = ShownValue();
        if (engine::RichLabel* label = _valueTMP.get()) {
            label->set_text(ValueToString(shown));
        }
        _ApplyValue_ForUI(shown);
    }

    engine::Routine Co_PlayFx(std::weak_ptr<ObtainInfo> weakNode)
    {
        float duration = MIN_COUNT_UP_SECONDS;
        CurrencyEffector* fx = _fx.get();
        if (_useAbsorbFx && fx != nullptr) {
            std::shared_ptr<engine::Sprite> icon;
            engine::Vector2 size{};
            if (_fxIcon != nullptr) {
                icon = _fxIcon;
                size = _fxSize;
            } else if (engine::Image* image = _icon.get()) {
                icon = image->sprite;
                if (const engine::UiRect* rect = image->game_object().template get<engine::UiRect>()) {
                    size = rect->size_delta();
                }
            }
            const std::shared_ptr<ObtainInfo> node = weakNode.lock();
            if (node == nullptr) {
                co_return;
            }
            const int count = Values::IconCount(node->Target, _fxCountPerValue, _minFxMaxCountPerObtain,
                                                _maxFxMaxCountPerObtain);
            auto answer = std::make_shared<AbsorbAnswer>();
            fx->Play(icon, size, count,
                     [answer](float shortest, float longest) {
                         *answer = {true, shortest, longest, engine::time::time_as_double()};
                     },
                     nullptr, nullptr);
            engine::PredicateWait answered = engine::wait_until([answer] { return answer->given; });
            co_await answered;
            duration = std::max(MIN_COUNT_UP_SECONDS, answer->longest - answer->shortest);
            // The first icon lands `shortest` after the pull started, which
            // may be a frame before this routine saw the answer.
            const double wait =
                static_cast<double>(answer->shortest) - (engine::time::time_as_double() - answer->at);
            if (answer->shortest > 0.0f && wait > 0.0) {
                const engine::TimedWait landed = engine::wait_seconds(wait);
                co_await landed;
            }
        }

        float elapsed = 0.0f;
        for (;;) {
            co_await engine::next_frame();
            const std::shared_ptr<ObtainInfo> node = weakNode.lock();
            if (node == nullptr) {
                co_return;
            }
            elapsed += engine::time::delta_time();
            if (elapsed >= duration) {
                _value += node->Target;
                _obtainInfos.remove(node);
                ApplyValue_ForUI();
                co_return;
            }
            node->Current = Values::Counted(elapsed, duration, node->Target);
            ApplyValue_ForUI();
            if (_useAbsorbFx && !_fx) {
                OnAbsorbParticle();
            }
        }
    }

    Value _value{};
    float _lastAnimAt = 0.0f;
    float _lastHapticAt = 0.0f;
    std::shared_ptr<engine::Sprite> _fxIcon;
    engine::Vector2 _fxSize{};
    std::list<std::shared_ptr<ObtainInfo>> _obtainInfos;
};

extern template class CurrencyHUDCore<detail::IntValues>;
extern template class CurrencyHUDCore<detail::LongValues>;
extern template class CurrencyHUDCore<detail::BigIntValues>;

/// The 32-bit counter base the game's counters derive from.
class CurrencyHUDBase : public CurrencyHUDCore<detail::IntValues> {};
/// The 64-bit variant.
class CurrencyHUDBase_Long : public CurrencyHUDCore<detail::LongValues> {};
/// The arbitrary-precision variant.
class CurrencyHUDBase_BigInt : public CurrencyHUDCore<detail::BigIntValues> {
public:
    static constexpr std::int64_t BIG_INTEGER_CALC_FACTOR = detail::BigIntValues::BIG_INTEGER_CALC_FACTOR;
};

}  // namespace Kavendro::UI
