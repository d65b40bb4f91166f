#pragma once
// Prints an int or a float as a row of character pictures, optionally with a
// sign and thousands commas. The row ("Parent", 1000 x 200) is made when the
// printer starts, with a horizontal layout group that sets the elements left
// to right in print order. The pictures come from the shared manager or, when
// the settings say so, from pools the printer owns under "ParentOfPools".
//
// Zero prints the digit 0 (an int) and a float's integer part of zero shows
// no digit (0.25 prints ". 2 5"). A character the pools cannot supply is left out.

#include <functional>
#include <map>
#include <vector>

#include "engine/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "framework/util/BehaviourBase.h"
#include "uikit/imagetext/ImageTextPool.h"


namespace Kavendro::UI::ImageText {

class PrintImageText : public Util::BehaviourBase {
public:
    /// The characters of n, most significant first, as the stack pops them.
    [[nodiscard]] static std::vector<CharacterType> IntCharacters(long long n, bool needComma);
    /// |f| with the fraction rounded half to even to two digits.
    [[nodiscard]] static std::vector<CharacterType> FloatCharacters(float f, bool needComma);

    void Init();
    void PrintText(int value);
    void PrintText(float value);
    void HideText();
    void ChangeAlpha(float alpha);
    void ChangeColor(engine::Color color);

    [[nodiscard]] bool IsInit() const { return _isInit; }
    [[nodiscard]] engine::Handle<engine::GameObject> Row() const { return _parent; }
    [[nodiscard]] const std::vector<engine::Handle<ImageTextModuleOnCanvas>>& Shown() const { return _list; }

    void on_start() override { Init(); }
    void on_destroy() override;
    void visit_refs(engine::RefVisitor& v) override;

    // From the template.
    ImageTextTheme _theme = ImageTextTheme::None;
    bool _needComma = false;
    bool _needSign = false;
    bool _usingImageTextSettingFontSize = false;
    engine::Vector2 _fontSize{0.0f, 0.0f};
    float _spacing = 0.0f;
    engine::RectOffset _paddingOffset{};
    engine::TextAnchor _align = engine::TextAnchor::MiddleCenter;
    engine::Handle<engine::GameObject> _parentOfPools;

private:
    void Print(bool isFloat, double value);
    void PushFilled(bool isFloat, double value);
    void Append(CharacterType character);
    engine::Handle<ImageTextModuleOnCanvas> Take(CharacterType character);
    void BuildInnerTables();
    void CreateInnerPools(ImageTextTheme theme);

    bool _isInit = false;
    bool _inner = false;
    engine::Handle<engine::GameObject> _parent;
    ImageTextTheme _currentTheme = ImageTextTheme::None;
    const ImageTextThemeData* _currentThemeData = nullptr;
    std::shared_ptr<ImageTextSetting> _setting;
    engine::Handle<engine::HorizontalLayoutGroup> _horizontalLayoutGroup;
    engine::Handle<engine::UiGroup> _canvasGroup;
    std::vector<CharacterType> _indexStack;
    std::vector<engine::Handle<ImageTextModuleOnCanvas>> _list;
    ThemeTables _innerTables;
};

/// Writes the digits of a whole number into a fixed row of images.
class PrintImageTextWithFixedImageComponents : public Util::BehaviourBase {
public:
    /// n ≥ 0; digits beyond the images are left out (logged).
    void PrintWithFixedImageComponent(int n);

    void visit_refs(engine::RefVisitor& v) override;

    std::vector<engine::Handle<engine::Image>> _printImages;
};

}  // namespace Kavendro::UI::ImageText
