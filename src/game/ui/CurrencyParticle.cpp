/*
 * Wraps the rect, image and group of one icon in accessors that tolerate a missing part: a setter
 * then does nothing and a getter returns a fixed fallback. Init puts the icon in its free state
 * and Use marks it as taken. The accessors don't look at that mark, so the code that hands out
 * icons has to check it.
 */
#include "game/ui/CurrencyParticle.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace Kavendro::UI {

// Can be called again to free a used icon. Sprite and size keep their last values, so the next
// user has to set them.
void CurrencyParticle::Init()
{
    AnchoredPosition(PARKED_POSITION);
    LocalScale(engine::Vector3::one());
    Alpha(0.0f);
    _isUsed = false;
}

void CurrencyParticle::IconSprite(std::shared_ptr<engine::Sprite> sprite) const
{
    if (engine::Image* icon = _icon.get()) {
        icon->sprite = std::move(sprite);
    }
}

std::shared_ptr<engine::Sprite> CurrencyParticle::IconSprite() const
{
    engine::Image* icon = _icon.get();
    return icon != nullptr ? icon->sprite : nullptr;
}

void CurrencyParticle::SizeDelta(engine::Vector2 size) const
{
    if (engine::UiRect* rect = _rectTransform.get()) {
        rect->set_size_delta(size);
    }
}

engine::Vector2 CurrencyParticle::AnchoredPosition() const
{
    engine::UiRect* rect = _rectTransform.get();
    return rect != nullptr ? rect->anchored_position() : engine::Vector2{};
}

void CurrencyParticle::AnchoredPosition(engine::Vector2 position) const
{
    if (engine::UiRect* rect = _rectTransform.get()) {
        rect->set_anchored_position(position);
    }
}

engine::Vector3 CurrencyParticle::LocalScale() const
{
    engine::UiRect* rect = _rectTransform.get();
    // The fallback is the scale Init sets, so a missing rect reads as unscaled, not as shrunk to
    // nothing.
    return rect != nullptr ? rect->local_scale() : engine::Vector3::one();
}

void CurrencyParticle::LocalScale(engine::Vector3 scale) const
{
    if (engine::UiRect* rect = _rectTransform.get()) {
        rect->set_local_scale(scale);
    }
}

float CurrencyParticle::Alpha() const
{
    engine::UiGroup* group = _group.get();
    return group != nullptr ? group->alpha : 0.0f;
}

void CurrencyParticle::Alpha(float alpha) const
{
    if (engine::UiGroup* group = _group.get()) {
        group->alpha = alpha;
    }
}

void CurrencyParticle::visit_refs(engine::RefVisitor& v)
{
    v(_rectTransform);
    v(_icon);
    v(_group);
}

}  // namespace Kavendro::UI
