/*
 * Implements one pooled character and the helper on its picture child. The pool hooks record the
 * first parent, switch the element on when it is taken and move it back when it is returned.
 * Character type and pivot have to be set before Init(), which reads both, and Init() has to come
 * before SetImageSize(), which uses the rect it looks up.
 */
#include "uikit/imagetext/ImageTextModuleOnCanvas.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRect.h"
#include "framework/pool/IPoolBase.h"

namespace Kavendro::UI::ImageText {

engine::UiRect* PunctuationControlModule::Rect() const { return game_object().get<engine::UiRect>(); }

void PunctuationControlModule::SetProperYPos()
{
    if (engine::UiRect* rtf = Rect()) {
        // A picture 40 high moves to y = -10. SetImageSize() puts the picture back at zero, so
        // this shift has to come after it.
        rtf->set_anchored_position({0.0f, -Y_POS_OFFSET * rtf->size().y});
    }
}

void PunctuationControlModule::SetPivot(engine::Vector2 pivot)
{
    if (engine::UiRect* rtf = Rect()) {
        rtf->set_pivot(pivot);
    }
}

void ImageTextModuleOnCanvas::OnGenerate()
{
    // Has to run while the element still sits under its original parent, because OnReturn() goes
    // back to whatever is recorded here.
    engine::GameObject* parent = game_object().parent();
    _initParent = parent != nullptr ? parent->handle() : engine::Handle<engine::GameObject>{};
}

void ImageTextModuleOnCanvas::OnGet() { game_object().set_active(true); }

void ImageTextModuleOnCanvas::OnReturn() { game_object().set_parent(_initParent, false); }

void ImageTextModuleOnCanvas::OnTerminate()
{
    _imageText = {};
    _punctuationControlModule = {};
    _initParent = {};
    _rtf = {};
    // With the pool pointer cleared, a later ReturnToPool() does nothing.
    _ownPool = nullptr;
}

void ImageTextModuleOnCanvas::Init()
{
    _rtf = game_object().get_handle<engine::UiRect>();
    if (PunctuationControlModule* picture = _punctuationControlModule.get()) {
        const bool centred = _characterType == CharacterType::Comma || _characterType == CharacterType::Period;
        picture->SetPivot(centred ? engine::Vector2{0.5f, 0.5f} : _pivot);
    }
}

void ImageTextModuleOnCanvas::SetSpriteToImage(const std::shared_ptr<engine::Sprite>& sprite)
{
    if (engine::Image* image = _imageText.get()) {
        image->sprite = sprite;
    }
    // A null sprite still replaces the image's sprite, but the element keeps its last name.
    if (sprite != nullptr) {
        game_object().set_name(sprite->name);
    }
}

void ImageTextModuleOnCanvas::SetImageSize(float width, float height)
{
    if (engine::UiRect* rtf = _rtf.get()) {
        rtf->set_size_delta({width, height});
    }
    if (PunctuationControlModule* picture = _punctuationControlModule.get()) {
        if (engine::UiRect* child = picture->Rect()) {
            // The picture gets the same size delta as the element and loses any earlier offset.
            child->set_size_delta({width, height});
            child->set_anchored_position({0.0f, 0.0f});
        }
    }
}

void ImageTextModuleOnCanvas::SetParent(const engine::Handle<engine::GameObject>& parent)
{
    game_object().set_parent(parent, false);
    // Keeping the local pose would also keep an old scale, so it is reset to one for each new
    // parent.
    game_object().transform().set_local_scale(engine::Vector3::one());
}

void ImageTextModuleOnCanvas::SetColor(engine::Color color)
{
    if (engine::Image* image = _imageText.get()) {
        image->set_color(color);
    }
}

void ImageTextModuleOnCanvas::ReturnToPool()
{
    if (_ownPool != nullptr) {
        _ownPool->Return(this);
    }
}

void ImageTextModuleOnCanvas::visit_refs(engine::RefVisitor& v)
{
    // Each handle field is reported here, and a new one needs its own line; _ownPool is a plain
    // pointer, not a handle.
    v(_imageText);
    v(_punctuationControlModule);
    v(_initParent);
    v(_rtf);
}

}  // namespace Kavendro::UI::ImageText
