#pragma once
// The toast bar and the view that places it. A toast rises in over 0.25 s
// to 50 canvas units, holds 2 s and rises out to 120 while fading, all on
// scaled time; a new toast restarts the bar and drops the earlier toast's
// callback.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Canvas;
class Image;
class Material;
class Text;
class UiGroup;
class UiRect;
struct Font;
struct Sprite;
}  // namespace engine

namespace Kavendro::Util::STM {

class SimpleToastMessageItemView : public engine::Behaviour {
public:
    static constexpr float kMoveDuration = 0.25f;
    static constexpr float kHoldDuration = 2.0f;
    static constexpr float kHoldY = 50.0f;
    static constexpr float kEndY = 120.0f;

    void SetBackground(const std::shared_ptr<engine::Sprite>& sprite, engine::Color color);
    void SetFont(const std::shared_ptr<engine::Font>& fontAsset, const std::shared_ptr<engine::Material>& fontMaterial);
    /// Restarts the bar with `message`; the bar's own canvas, when it has
    /// one, takes `sortingOrder`.
    void Show(const std::string& message, std::function<void()> doneCallback, int sortingOrder);
    [[nodiscard]] bool IsShowing() const { return _coShow.running(); }
    [[nodiscard]] const std::shared_ptr<engine::Material>& FontMaterial() const { return _fontMaterial; }

    void visit_refs(engine::RefVisitor& v) override;

    engine::Handle<engine::Image> _imageBg;
    engine::Handle<engine::Text> _tmpMessage;
    engine::Handle<engine::Canvas> _canvas;
    engine::Handle<engine::UiGroup> _canvasGroup;
    /// Read on 0..1 and held there.
    engine::AnimationCurve _curve;
    engine::Handle<engine::UiRect> _rtfSelf;

private:
    engine::Routine Co_Show();
    void Place(float y, float alpha);
    [[nodiscard]] float Ease(float t) const;

    engine::RoutineHandle _coShow;
    std::function<void()> _doneCallback;
    std::shared_ptr<engine::Material> _fontMaterial;
};

class SimpleToastMessageView : public engine::Behaviour {
public:
    void Init(engine::Vector2 posOffset, const std::shared_ptr<engine::Sprite>& bgSprite, engine::Color bgColor,
              const std::shared_ptr<engine::Font>& fontAsset, const std::shared_ptr<engine::Material>& fontMaterial);
    void SetSortingOrder(int sortingOrder);
    void SetFont(const std::shared_ptr<engine::Font>& fontAsset, const std::shared_ptr<engine::Material>& fontMaterial);
    void Show(const std::string& message, std::function<void()> doneCallback, int sortingOrder);
    [[nodiscard]] SimpleToastMessageItemView* ItemView() const { return _itemView.get(); }

    void visit_refs(engine::RefVisitor& v) override;

    engine::Handle<engine::UiRect> _rtfAlign;
    engine::Handle<SimpleToastMessageItemView> _itemView;
    engine::Handle<engine::Canvas> _canvas;

private:
    std::optional<engine::Vector2> _orgAlignPos;
};

}  // namespace Kavendro::Util::STM
