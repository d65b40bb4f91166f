/*
 * Draws keyed log lines over the screen through a GUI component on an object that outlives scene
 * loads. Callers get a handler per key from the per-runtime instance, and on_gui reads the
 * handlers' current text whenever it draws. Switching the screen off removes only the drawing
 * object; the handlers and their text remain for the next time it is switched on.
 */
#include "framework/util/ScreenLogPrinter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/BuildSetting.h"
#include "engine/Engine.h"
#include "engine/PerRuntime.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Screen.h"

namespace Kavendro::Util {

namespace {

struct State {
    std::unique_ptr<ScreenLogPrinter> instance;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

constexpr float kMargin = 15.0f;

}  // namespace

ScreenLogPrinter& ScreenLogPrinter::Instance()
{
    State& s = state();
    if (s.instance == nullptr) {
        s.instance = std::make_unique<ScreenLogPrinter>();
        // Other builds get no drawing object here, though UseDebugLogScreen can still create one
        // when it turns the setting on.
        if constexpr (BuildTools::BuildSetting::IS_DEV()) {
            s.instance->CreatePrinter();
        }
    }
    return *s.instance;
}

bool ScreenLogPrinter::HasInstance() { return state().instance != nullptr; }

IPrinterHandler& ScreenLogPrinter::GetPrinterHandler(const std::string& key)
{
    // Keyed by the text itself: two keys whose hashes collide still get
    // lines of their own.
    for (const std::unique_ptr<PrinterHandler>& handler : _handlers) {
        if (handler->Key() == key) {
            return *handler;
        }
    }
    // Handlers are held by pointer, so references given out earlier stay valid when the vector
    // grows. Lines appear in the order their keys were first requested.
    _handlers.push_back(std::make_unique<PrinterHandler>(key));
    return *_handlers.back();
}

void ScreenLogPrinter::UseDebugLogScreen(bool value)
{
    if (_useDebugLogScreen == value) {
        return;
    }
    _useDebugLogScreen = value;
    if (value) {
        CreatePrinter();
    } else if (_printer) {
        engine::destroy(_printer->game_object_handle());
        // Cleared at once, so switching back on in the same frame creates a new printer instead of
        // finding the outgoing one.
        _printer = {};
    }
}

void ScreenLogPrinter::CreatePrinter()
{
    if (_printer || !_useDebugLogScreen) {
        return;
    }
    const engine::Handle<engine::GameObject> host = engine::runtime().create_object(PrinterObjectName);
    engine::keep_across_loads(host);
    _printer = host->add<_Printer>();
}

void ScreenLogPrinter::_Printer::on_gui()
{
    // Checked first because Instance() would otherwise create the singleton from inside a draw
    // call.
    if (!HasInstance()) {
        return;
    }
    const ScreenLogPrinter& printer = Instance();
    // A printer turned off waits for the end of its frame to go; only the
    // current one draws.
    if (printer._printer.get() != this || !printer._useDebugLogScreen || printer._handlers.empty()) {
        return;
    }
    const auto screenWidth = static_cast<float>(engine::Screen::width());
    const auto screenHeight = static_cast<float>(engine::Screen::height());
    const engine::Rect safe = engine::Screen::safe_area();
    // The allowed difference scales with the larger height, about 0.001 for 1080, with a tiny
    // floor for heights near zero.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(safe.height), std::fabs(screenHeight)), std::numeric_limits<float>::min() * 8.0f);
    // With the safe area measured from the bottom edge, a height of 2400, y of 100 and safe height
    // of 2200 leave 100 on top, so lines start at 115.
    const float top = std::fabs(safe.height - screenHeight) <= tolerance
                          ? kMargin
                          : kMargin + (screenHeight - safe.y - safe.height);

    engine::GuiStyle style;
    style.alignment = engine::TextAnchor::UpperLeft;
    style.bold = true;
    style.font_size = printer._fontSize;
    const float width = 0.1f * screenWidth;
    const float height = printer._heightNormal * screenHeight;
    for (std::size_t i = 0; i < printer._handlers.size(); ++i) {
        const PrinterHandler& handler = *printer._handlers[i];
        const std::string text = "[" + handler.Key() + "] " + handler.Log();
        const float y = top + printer._spacingNormal * screenHeight * static_cast<float>(i);
        style.text_colour = engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
        // The black offset copies go first so that the coloured text lands on top of them.
        for (const engine::Vector2& offset : _shadowOffsets) {
            engine::Gui::label(engine::Rect(kMargin + offset.x, y + offset.y, width, height), text, style);
        }
        // Colours repeat after six lines: index 6 uses the first again.
        style.text_colour = _colors[i % 6];
        engine::Gui::label(engine::Rect(kMargin, y, width, height), text, style);
    }
}

}  // namespace Kavendro::Util
