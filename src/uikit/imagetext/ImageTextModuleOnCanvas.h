#pragma once
// One pooled character of the sprite-number text: a layout rect whose child
// carries the picture. Handed out it is switched on; given back it returns
// under the parent it was made under.

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "framework/pool/IPoolObject.h"
#include "uikit/imagetext/ImageTextTypes.h"

namespace engine {
class GameObject;
struct Sprite;
}  // namespace engine

namespace Kavendro::UI::ImageText {

/// Sits on the picture child of an element.
class PunctuationControlModule : public engine::Component {
public:
    static constexpr float Y_POS_OFFSET = 0.25f;
    /// Lowers the picture by a quarter of its height.
    void SetProperYPos();
    void SetPivot(engine::Vector2 pivot);
    [[nodiscard]] engine::UiRect* Rect() const;
};

class ImageTextModuleOnCanvas : public engine::Component, public Util::IPoolObject {
public:
    void SetOwnPool(Util::IPoolBase* pool) override { _ownPool = pool; }
    [[nodiscard]] Util::IPoolBase* OwnPool() const override { return _ownPool; }
    void OnGenerate() override;
    void OnGet() override;
    void OnReturn() override;
    void OnTerminate() override;

    /// Takes the rects and sets the picture's pivot (centred for comma and period).
    void Init();
    /// Shows the sprite and names the element after it.
    void SetSpriteToImage(const std::shared_ptr<engine::Sprite>& sprite);
    void SetImageSize(float width, float height);
    /// Re-parents keeping the local pose, at scale one.
    void SetParent(const engine::Handle<engine::GameObject>& parent);
    void SetColor(engine::Color color);
    void ReturnToPool();
    void SetCharacterType(CharacterType type) { _characterType = type; }
    void SetPivot(engine::Vector2 pivot) { _pivot = pivot; }
    [[nodiscard]] CharacterType GetCharacterType() const { return _characterType; }
    [[nodiscard]] engine::Image* ImageComponent() const { return _imageText.get(); }

    void visit_refs(engine::RefVisitor& v) override;

    engine::Handle<engine::Image> _imageText;
    engine::Handle<PunctuationControlModule> _punctuationControlModule;

private:
    CharacterType _characterType = CharacterType::None;
    engine::Handle<engine::GameObject> _initParent;
    engine::Handle<engine::UiRect> _rtf;
    engine::Vector2 _pivot{0.0f, 0.0f};
    Util::IPoolBase* _ownPool = nullptr;
};

}  // namespace Kavendro::UI::ImageText
