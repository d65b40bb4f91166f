/*
 * Turns a number into character codes, takes a pooled picture element for each code and lines the
 * elements up under one row object. Init builds the row and picks the pool source, and has to
 * succeed before Print does anything. Print returns the previous elements, fills _indexStack and
 * hands the codes to Append, which records what it shows in _list; HideText and ChangeColor work
 * from that list. A second, simpler component writes digits into images it was given and borrows
 * only the sprites from the shared manager.
 */
#include "uikit/imagetext/PrintImageText.h"

#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/compat/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "uikit/imagetext/ImageTextManager.h"

namespace Kavendro::UI::ImageText {

namespace {
constexpr const char* ROW_NAME = "Parent";
constexpr const char* POOLS_NAME = "ParentOfPools";

/// Pushes the digits of x (units first) with a comma before every group of
/// three; zero pushes nothing.
void PushDigits(long long x, bool needComma, std::vector<CharacterType>& stack)
{
    // The comma goes in before the digit that opens a new group, so it needs a digit still to
    // come. 1234 pushes 4, 3, 2, Comma, 1, while 123 ends with x at 0 before i = 3 is tested and
    // gets no leading comma.
    for (int i = 0; x > 0; ++i) {
        if (i > 0 && needComma && i % 3 == 0) {
            stack.push_back(CharacterType::Comma);
        }
        stack.push_back(static_cast<CharacterType>(x % 10));
        x /= 10;
    }
}

std::vector<CharacterType> Popped(std::vector<CharacterType> stack)
{
    return {stack.rbegin(), stack.rend()};
}
}  // namespace

std::vector<CharacterType> PrintImageText::IntCharacters(long long n, bool needComma)
{
    std::vector<CharacterType> stack;
    // The sign is dropped here; Print adds it separately from the original value.
    const long long x = n < 0 ? -n : n;
    PushDigits(x, needComma, stack);
    if (stack.empty()) {
        stack.push_back(CharacterType::_0);
    }
    return Popped(std::move(stack));
}

std::vector<CharacterType> PrintImageText::FloatCharacters(float f, bool needComma)
{
    double x = std::fabs(static_cast<double>(f));
    // NaN and the infinities are printed as zero, since converting them to long long is undefined.
    if (!std::isfinite(x)) {
        x = 0.0;
    }
    // The cap at half the range keeps the cast to long long in bounds and leaves room for the
    // carry into whole below.
    constexpr double kLargest = static_cast<double>(std::numeric_limits<long long>::max() / 2);
    if (x > kLargest) {
        x = kLargest;
    }
    long long whole = static_cast<long long>(std::floor(x));
    // nearbyint rounds half to even under the default rounding mode.
    long long cents = static_cast<long long>(std::nearbyint((x - static_cast<double>(whole)) * 100.0));
    // Rounding can fill the fraction: 1.999 gives whole 1 and cents 100, which becomes 2 and 0 and
    // prints 2.00. Without the carry, cents / 10 would be 10, the code of Comma.
    if (cents >= 100) {
        whole += 1;
        cents -= 100;
    }
    std::vector<CharacterType> stack;
    // Pushed in reverse of reading order, units of the fraction first. 12.5 pushes 0, 5, Period,
    // 2, 1, and Popped turns that into 1 2 . 5 0.
    stack.push_back(static_cast<CharacterType>(cents % 10));
    stack.push_back(static_cast<CharacterType>(cents / 10));
    stack.push_back(CharacterType::Period);
    PushDigits(whole, needComma, stack);
    return Popped(std::move(stack));
}

void PrintImageText::Init()
{
    if (_isInit) {
        return;
    }
    // Nothing has been created yet at this point, so Init can be called again once the object sits
    // under a canvas.
    if (game_object().get_in_parent<engine::Canvas>() == nullptr) {
        engine::log(engine::LogType::Log, "There is No Parent Canvas, please do canvas setting.");
        return;
    }
    // Init may get this far more than once, because _isInit stays false while the theme has no
    // data. The test keeps a repeat from making a second row.
    if (!_parent) {
        _parent = game_object().create_child(ROW_NAME);
        engine::Handle<engine::UiRect> rect = _parent->add<engine::UiRect>();
        rect->set_anchored_position({0.0f, 0.0f});
        rect->set_size_delta({1000.0f, 200.0f});
        _parent->transform().set_local_scale(engine::Vector3::one());
        _horizontalLayoutGroup = _parent->add<engine::HorizontalLayoutGroup>();
        // Padding is applied only here, whereas Print refreshes spacing and alignment, so a later
        // change to _paddingOffset does not reach an existing row.
        _horizontalLayoutGroup->padding = _paddingOffset;
        _horizontalLayoutGroup->spacing = _spacing;
        _horizontalLayoutGroup->child_alignment = _align;
        _horizontalLayoutGroup->child_control_width = false;
        _horizontalLayoutGroup->child_control_height = false;
        _horizontalLayoutGroup->child_force_expand_width = false;
        _horizontalLayoutGroup->child_force_expand_height = false;
        engine::Handle<engine::SizeFitter> fitter = _parent->add<engine::SizeFitter>();
        fitter->horizontal_fit = engine::FitMode::Unconstrained;
        _canvasGroup = _parent->add<engine::UiGroup>();
        _canvasGroup->interactable = false;
        _canvasGroup->blocks_input = false;
    }
    // Held as a member because _currentThemeData points into this asset and must not outlive it.
    _setting = ImageTextSetting::Instance();
    _inner = _setting != nullptr && _setting->SetInnerObjectPool();
    if (_inner) {
        BuildInnerTables();
    } else {
        (void)ImageTextManager::Instance();
    }
    _currentTheme = _theme;
    _currentThemeData = _setting != nullptr ? _setting->ThemeData(_theme) : nullptr;
    // A theme of None, or one past the settings list, leaves the printer uninitialised, and Print
    // then logs and returns.
    _isInit = _currentThemeData != nullptr;
}

void PrintImageText::PrintText(int value) { Print(false, static_cast<double>(value)); }

void PrintImageText::PrintText(float value) { Print(true, static_cast<double>(value)); }

void PrintImageText::Print(bool isFloat, double value)
{
    if (!_isInit) {
        engine::log(engine::LogType::Log, "no init complete");
        return;
    }
    if (_theme == ImageTextTheme::None) {
        engine::log(engine::LogType::Log, "Please, Set 'Image Text Theme'");
        return;
    }
    // Has to come before the stack is filled, since HideText also clears _indexStack. It also
    // gives the old elements back before new ones are taken, so they can be used again.
    HideText();
    _indexStack = isFloat ? FloatCharacters(static_cast<float>(value), _needComma)
                          : IntCharacters(static_cast<long long>(value), _needComma);
    if (_theme != _currentTheme) {
        const ImageTextThemeData* data = _setting != nullptr ? _setting->ThemeData(_theme) : nullptr;
        // The old text is already hidden, so an unknown theme leaves the row blank. _currentTheme
        // keeps its value, and the next Print tries the lookup again.
        if (data == nullptr) {
            engine::log(engine::LogType::Log, "Current Theme is None");
            return;
        }
        _currentTheme = _theme;
        _currentThemeData = data;
        if (_inner && _innerTables.pools.count(_theme) == 0) {
            CreateInnerPools(_theme);
        }
    }
    if (engine::HorizontalLayoutGroup* row = _horizontalLayoutGroup.get()) {
        row->child_alignment = _align;
        row->spacing = _spacing;
    }
    if (_needSign) {
        // Zero counts as positive and gets a Plus.
        Append(value < 0.0 ? CharacterType::Minus : CharacterType::Plus);
    }
    for (CharacterType character : _indexStack) {
        Append(character);
    }
    _indexStack.clear();
}

void PrintImageText::Append(CharacterType character)
{
    engine::Handle<ImageTextModuleOnCanvas> element = Take(character);
    ImageTextModuleOnCanvas* e = element.get();
    if (e == nullptr) {
        return;
    }
    // The character's code doubles as its image index in the theme, so GetProperSize can take it
    // directly.
    const engine::Vector2 size = _usingImageTextSettingFontSize && _currentThemeData != nullptr
                                     ? _currentThemeData->GetProperSize(static_cast<int>(character))
                                     : _fontSize;
    e->SetImageSize(size.x, size.y);
    _list.push_back(element);
}

engine::Handle<ImageTextModuleOnCanvas> PrintImageText::Take(CharacterType character)
{
    const int index = static_cast<int>(character);
    if (_inner) {
        return TakeFromTables(_innerTables, _currentTheme, index, _parent);
    }
    return ImageTextManager::Instance().GetImageTextFromObjectPool(_currentTheme, index, _parent);
}

void PrintImageText::HideText()
{
    for (const auto& element : _list) {
        if (ImageTextModuleOnCanvas* e = element.get()) {
            e->ReturnToPool();
        }
    }
    _list.clear();
    _indexStack.clear();
}

// Acts on the row's group and not on the elements, so the value stays in force for text printed
// later. Before the row exists the call has no effect.
void PrintImageText::ChangeAlpha(float alpha)
{
    if (engine::UiGroup* group = _canvasGroup.get()) {
        group->alpha = alpha;
    }
}

// Reaches only the elements now in _list. The colour is not stored, so a later PrintText does not
// apply it again.
void PrintImageText::ChangeColor(engine::Color color)
{
    for (const auto& element : _list) {
        if (ImageTextModuleOnCanvas* e = element.get()) {
            e->SetColor(color);
        }
    }
}

void PrintImageText::BuildInnerTables()
{
    // Children already under the container are kept and only registered below; new pool objects
    // are made here just for a missing or empty container.
    if (!_parentOfPools || _parentOfPools->child_count() == 0) {
        CreateInnerPools(_theme);
    }
    // Still empty when the theme is None, because CreateInnerPools returns before it makes the
    // container.
    if (!_parentOfPools) {
        return;
    }
    for (engine::GameObject* themeObject : _parentOfPools->children()) {
        const ThemeModule* module = themeObject->get<ThemeModule>();
        // Children without a ThemeModule are ignored. A theme already in the tables is skipped, so
        // a repeated Init does not register it twice.
        if (module == nullptr || _innerTables.pools.count(module->_theme) != 0) {
            continue;
        }
        ThemePools pools;
        ThemeSprites sprites;
        for (ImageTextPool* pool : themeObject->get_all_in_children<ImageTextPool>(true)) {
            // Pools made by CreateInnerPools have only had Setup, so their copies are created
            // here. For a pool that is already initialised the call does nothing.
            pool->Init();
            pools.push_back(pool->self<ImageTextPool>());
            sprites.push_back(pool->TargetSprite());
        }
        _innerTables.pools[module->_theme] = std::move(pools);
        _innerTables.sprites[module->_theme] = std::move(sprites);
    }
    // Reached when the container held other themes but not this one, so the creation step at the
    // top was skipped.
    if (_innerTables.pools.count(_theme) == 0 && _setting != nullptr) {
        if (const ImageTextThemeData* data = _setting->ThemeData(_theme)) {
            BuildThemePools(*_parentOfPools, *data, _innerTables);
            if (engine::GameObject* built = _parentOfPools->find(ThemeName(_theme))) {
                // BuildThemePools does not mark the object it makes. The marker is what
                // CreateInnerPools looks for when it decides whether a theme exists.
                built->add<ThemeModule>()->_theme = _theme;
            }
        }
    }
}

void PrintImageText::CreateInnerPools(ImageTextTheme theme)
{
    if (theme == ImageTextTheme::None) {
        engine::log(engine::LogType::Log, "Theme is None");
        return;
    }
    if (!_parentOfPools) {
        // Looks for a container by name first, so one that is already under this object is reused.
        engine::GameObject* found = game_object().find(POOLS_NAME);
        _parentOfPools = found != nullptr ? found->handle() : game_object().create_child(POOLS_NAME);
    }
    for (engine::GameObject* child : _parentOfPools->children()) {
        const ThemeModule* module = child->get<ThemeModule>();
        if (module != nullptr && module->_theme == theme) {
            engine::log(engine::LogType::Log, engine::compat::format("Aleay created theme pool : {0}", ThemeName(theme)));
            return;
        }
    }
    const ImageTextThemeData* data = _setting != nullptr ? _setting->ThemeData(theme) : nullptr;
    if (data == nullptr) {
        return;
    }
    engine::Handle<engine::GameObject> themeObject = _parentOfPools->create_child(ThemeName(theme));
    themeObject->add<ThemeModule>()->_theme = theme;
    for (int i = 0; i < data->GetImagePathCounts(); ++i) {
        engine::Handle<engine::GameObject> poolObject = themeObject->create_child(std::to_string(i));
        engine::Handle<ImageTextPool> pool = poolObject->add<ImageTextPool>();
        // The empty template handle makes the pool's Init fetch the template named in the
        // settings.
        pool->Setup(static_cast<CharacterType>(i), {}, engine::resources().load<engine::Sprite>(data->GetProperPath(i)),
                    ImageTextPool::ELEMENT_COUNT, data->GetProperPivot(i));
    }
}

void PrintImageText::on_destroy()
{
    ReleaseThemePools(_innerTables);
    _list.clear();
    _indexStack.clear();
    _parent = {};
    _horizontalLayoutGroup = {};
    _canvasGroup = {};
    _setting.reset();
    _currentThemeData = nullptr;
}

void PrintImageText::visit_refs(engine::RefVisitor& v)
{
    v(_parentOfPools);
    v(_parent);
    v(_horizontalLayoutGroup);
    v(_canvasGroup);
}

void PrintImageTextWithFixedImageComponents::PrintWithFixedImageComponent(int n)
{
    // All images go off first, so a shorter number leaves no digits of the previous one: 42 after
    // 1234 lights two images.
    for (const auto& image : _printImages) {
        if (engine::Image* i = image.get()) {
            i->game_object().set_active(false);
        }
    }
    if (n < 0) {
        engine::log(engine::LogType::Warning, engine::compat::format("PrintWithFixedImageComponent, negative value {0} prints its digits", n));
    }
    const std::vector<CharacterType> digits = PrintImageText::IntCharacters(n, false);
    if (digits.size() > _printImages.size()) {
        engine::log(engine::LogType::Warning,
                    engine::compat::format("PrintWithFixedImageComponent, {0} digits for {1} images", digits.size(),
                                           _printImages.size()));
    }
    ImageTextManager& manager = ImageTextManager::Instance();
    // Digits fill the images from the most significant on, so 1234 with three images shows 123. An
    // empty image handle still uses up its position, and that digit is not shown.
    for (std::size_t j = 0; j < digits.size() && j < _printImages.size(); ++j) {
        if (engine::Image* i = _printImages[j].get()) {
            i->game_object().set_active(true);
            i->sprite = manager.GetTargetSprite(ImageTextTheme::Theme01, static_cast<int>(digits[j]));
        }
    }
}

void PrintImageTextWithFixedImageComponents::visit_refs(engine::RefVisitor& v)
{
    for (auto& h : _printImages) v(h);
}

}  // namespace Kavendro::UI::ImageText
