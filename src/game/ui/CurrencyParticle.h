#pragma once
// One flying currency icon of the currency effector: a small UI object with
// an image and a transparency group. A free icon is parked far off screen,
// invisible; an icon in use belongs to one running effect.

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Image;
class UiGroup;
class UiRect;
struct Sprite;
}  // namespace engine

namespace Kavendro::UI {

class CurrencyParticle : public engine::Behaviour {
public:
    static constexpr engine::Vector2 PARKED_POSITION{100000.0f, 0.0f};

    /// Parks the icon: at PARKED_POSITION, scale one, transparency 0, free.
    void Init();
    void Use() { _isUsed = true; }
    [[nodiscard]] bool IsUsed() const { return _isUsed; }

    // Each setter does nothing when its part is missing.
    void IconSprite(std::shared_ptr<engine::Sprite> sprite) const;
    [[nodiscard]] std::shared_ptr<engine::Sprite> IconSprite() const;
    void SizeDelta(engine::Vector2 size) const;
    /// (0, 0) without a rect.
    [[nodiscard]] engine::Vector2 AnchoredPosition() const;
    void AnchoredPosition(engine::Vector2 position) const;
    [[nodiscard]] engine::Vector3 LocalScale() const;
    void LocalScale(engine::Vector3 scale) const;
    [[nodiscard]] float Alpha() const;
    void Alpha(float alpha) const;

    void visit_refs(engine::RefVisitor& v) override;

    engine::Handle<engine::UiRect> _rectTransform;
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::UiGroup> _group;

private:
    bool _isUsed = false;
};

}  // namespace Kavendro::UI
