#pragma once
// A horizontal scroll view of equally wide items that comes to rest with one
// item centred: a slow release, or a coasting view whose speed falls within
// the limit, glides to the nearest item; GoItemPos sends it to an item.
//
// The engine's scroll view does not coast by itself (its velocity is data a
// drag sets), so coasting is watched on the value-changed event.
//
// Item positions are the normalised scroll positions k x (width + spacing) /
// (content - viewport) for every k whose item still fits, the last one at 1.

#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/compat/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class HorizontalLayoutGroup;
}

namespace Kavendro::UI {

class SnapScrollView : public engine::ScrollView {
public:
    static constexpr float GO_ITEM_DURATION = 0.25f;

    SnapScrollView();

    /// Once: item width, padding, spacing and the coasting listener.
    void Init();
    void ResetItemNormals();
    void GoItemPos(int index, bool immediately);
    void SetItemIndex(int index);

    [[nodiscard]] bool IsInited() const { return _isInited; }
    [[nodiscard]] int ItemIndex() const { return _itemIndex; }
    [[nodiscard]] int TotalItemCount() const { return static_cast<int>(_itemNormlas.size()); }
    [[nodiscard]] const std::vector<float>& ItemNormals() const { return _itemNormlas; }
    [[nodiscard]] bool IsSnapping() const { return _coSnap.running(); }
    bool DragLock = false;

    engine::compat::Event<> OnBeginScrollEvent;
    engine::compat::Event<> OnEndedScrollEvent;
    engine::compat::Event<int> OnChangeItemIndexEvent;

    void on_begin_drag(engine::PointerEventData& e) override;
    void on_drag(engine::PointerEventData& e) override;
    void on_end_drag(engine::PointerEventData& e) override;
    void visit_refs(engine::RefVisitor& v) override;

    // From the template.
    engine::Handle<engine::HorizontalLayoutGroup> HLG_Contents;
    engine::Handle<engine::UiRect> RTF_Item;
    engine::AnimationCurve _curve;
    float _snapLimitVelocity = 100.0f;
    float _snapLimitDuration = 0.2f;
    float _snapThreshold = 10.0f;

private:
    void OnValueChanged();
    void StartSnap();
    engine::Routine Co_Snap();
    engine::Routine Co_GoItem(float begin, float target, int index);

    float _itemWidth = 0.0f;
    float _spacing = 0.0f;
    float _padding = 0.0f;
    std::vector<float> _itemNormlas;
    bool _isOnDrag = false;
    // Set while a glide moves the view, so its own value changes start no snap.
    bool _isSnapping = false;
    bool _isGliding = false;
    bool _isInited = false;
    int _itemIndex = 0;
    engine::RoutineHandle _coSnap;
};

}  // namespace Kavendro::UI
