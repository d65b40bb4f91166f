#pragma once
// The flying-icon effect of the currency counters. For one gain it takes a
// number of icons from its pool, bursts them from the spread point on a fan
// of random directions, lets them rest, then pulls them all into the absorb
// point at once, the nearest arriving first, and raises OnAbsorbParticle for
// every icon that lands. Positions are anchored positions in the effector's
// own rectangle, whose size is held at zero so they count from its centre.
//
// The pool starts at _particleCount icons and grows in steps of
// _autoGenerateCount up to _autoGenerateMaxCount when a play needs more; it
// never shrinks. Plays may overlap: each takes only free icons, scanning the
// pool round-robin from one past the icon examined last.

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/compat/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class UiRect;
struct Sprite;
}  // namespace engine

namespace Kavendro::UI {

class CurrencyParticle;

class CurrencyEffector : public engine::Behaviour {
public:
    /// The shortest and the longest pull time of a play, when the pull starts.
    using OnPlayAbsorb = std::function<void(float shortest, float longest)>;
    using Action = std::function<void()>;

    struct SpreadInfo {
        engine::Handle<CurrencyParticle> Partial;
        engine::Vector2 SpreadEndPoint{};
        float SpraedTimeLength = 0.0f;
        float AbsorbDist = 0.0f;
        engine::Vector2 AbosrbEndPoint{};
    };

    /// Prepares the support rectangle and fills the pool. The counter calls
    /// it when it is created.
    void Init();

    void Play(int count, OnPlayAbsorb onPlayAbsorb, engine::GameObject* spreadOrigin = nullptr);
    void Play(std::shared_ptr<engine::Sprite> icon, engine::Vector2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
              engine::GameObject* spreadOrigin = nullptr);
    void Play(int count, OnPlayAbsorb onPlayAbsorb, Action onFinish, engine::GameObject* spreadOrigin = nullptr);
    /// While disabled, or for a count of 0 or less, the absorb-start callback
    /// gets (0, 0) and the finish callback runs at once, and nothing shows.
    void Play(std::shared_ptr<engine::Sprite> icon, engine::Vector2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
              Action onFinish, engine::GameObject* spreadOrigin = nullptr);

    /// Stops every routine of the effector and parks every icon; a play cut
    /// short raises no arrival and never calls its absorb-start callback.
    void HideAllParticle();

    /// Moves the spread or the absorb point to a UI world position.
    void SetSpreadPoint_FromUI(engine::Vector3 position) const;
    void SetAbsorbPoint_FromUI(engine::Vector3 position) const;

    /// Raised for every icon that lands.
    [[nodiscard]] engine::compat::Event<>& OnAbsorbParticle() { return _onAbsorbPartial; }

    /// The point's centre as an anchored position in the effector.
    [[nodiscard]] engine::Vector2 Calc_WorldToAnchoredPos(const engine::UiRect* target) const;

    [[nodiscard]] const std::vector<engine::Handle<CurrencyParticle>>& ParticleList() const { return _particleList; }
    [[nodiscard]] int LastUsedPartialIndex() const { return _lastUsedPartialIndex; }
    [[nodiscard]] bool IsActivated() const { return _isActivated; }

    void on_start() override;
    void on_enable() override;
    void on_disable() override;
    void visit_refs(engine::RefVisitor& v) override;

    // --- settings (template) -----------------------------------------------------
    bool _autoInitOnStart = false;
    int _particleCount = 100;
    bool _autoGenerate = true;
    int _autoGenerateCount = 50;
    int _autoGenerateMaxCount = 300;
    engine::Handle<CurrencyParticle> _particleOrigin;
    std::vector<engine::Handle<CurrencyParticle>> _particleList;
    float _spread_MinDistance = 30.0f;
    float _spread_MaxDistance = 130.0f;
    float _spread_MinTimeLength = 0.2f;
    float _spread_MaxTimeLength = 0.45f;
    float _spread_StartScale = 0.7f;
    float _spread_EndScale = 0.7f;
    float _spread_FinishWaitTime = 0.0f;
    engine::AnimationCurve _spread_MoveCurve;
    engine::AnimationCurve _spread_ScaleCurve;
    engine::Handle<engine::UiRect> _spread_CenterPoint;
    float _absorb_MinTimeLength = 0.3f;
    float _absorb_MaxTimeLength = 0.7f;
    float _absorb_EndScale = 1.0f;
    engine::AnimationCurve _absorb_MoveCurve;
    engine::AnimationCurve _absorb_ScaleCurve;
    engine::Handle<engine::UiRect> _absorb_CenterPoint;

private:
    struct PlayInfos {
        std::vector<SpreadInfo> infos;
        float longestSpreadTime = 0.0f;
        float minAbsorbDist = 0.0f;
        float maxAbsorbDist = 0.0f;
    };

    void GeneratePartial(int count);
    engine::Routine CoroutinePlay(std::shared_ptr<engine::Sprite> icon, engine::Vector2 iconSize, int count,
                                  OnPlayAbsorb onPlayAbsorb, Action onFinish);
    PlayInfos Calc_PlayInfos(const std::shared_ptr<engine::Sprite>& icon, engine::Vector2 iconSize, int count);
    /// Lays out one free icon; false when the index holds none.
    bool TakeIcon(int index, const std::shared_ptr<engine::Sprite>& icon, engine::Vector2 iconSize,
                  engine::Vector2 center, engine::Vector2 target, float& angle, PlayInfos& play) const;
    engine::Routine CoroutineSpread(SpreadInfo info);
    engine::Routine CoroutineAbsorb(engine::Handle<CurrencyParticle> partial, engine::Vector2 endPoint, float time);
    static void SetPoint(engine::UiRect* point, engine::Vector3 position);

    int _lastUsedPartialIndex = 0;
    bool _isActivated = false;
    engine::Handle<engine::UiRect> _rtf;
    engine::Handle<engine::UiRect> _calcSupportRTF;
    engine::compat::Event<> _onAbsorbPartial;
};

}  // namespace Kavendro::UI
