#pragma once
// Named text lines drawn over the game in the top-left corner, each in its
// own colour with a black outline: the developer's state lines. Lines are
// kept by their text key in the order first asked for. The drawing object
// "DISDebugScreenPrinter" is made with the instance in developer builds, or
// whenever drawing is turned on; elsewhere lines can be written but are never
// drawn. Main thread only; state belongs to the current runtime.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Kavendro::Util {

class IPrinterHandler {
public:
    virtual ~IPrinterHandler() = default;
    [[nodiscard]] virtual const std::string& Key() const = 0;
    [[nodiscard]] virtual const std::string& Log() const = 0;
    virtual void Log(std::string text) = 0;
};

class ScreenLogPrinter {
public:
    static constexpr const char* PrinterObjectName = "DISDebugScreenPrinter";

    class PrinterHandler final : public IPrinterHandler {
    public:
        explicit PrinterHandler(std::string key) : _key(std::move(key)) {}
        [[nodiscard]] const std::string& Key() const override { return _key; }
        [[nodiscard]] const std::string& Log() const override { return _log; }
        void Log(std::string text) override { _log = std::move(text); }

    private:
        std::string _key;
        std::string _log;
    };

    /// Draws the lines in the immediate-mode interface pass.
    class _Printer final : public engine::Behaviour {
    public:
        static constexpr engine::Vector2 _shadowOffsets[4] = {{-2.0f, -2.0f}, {-2.0f, 2.0f}, {2.0f, -2.0f}, {2.0f, 2.0f}};
        static constexpr engine::Color _colors[6] = {
            {1.0f, 0.92156863f, 0.015686275f, 1.0f}, {0.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f},
            {1.0f, 0.0f, 1.0f, 1.0f},                {1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f},
        };
        void on_gui() override;
    };

    /// Made on first use; in developer builds with the drawing object.
    static ScreenLogPrinter& Instance();
    /// Whether an instance exists in this runtime.
    [[nodiscard]] static bool HasInstance();

    /// The line of `key`, appended at the bottom on first request. The
    /// handler lives as long as the runtime.
    IPrinterHandler& GetPrinterHandler(const std::string& key);

    [[nodiscard]] bool UseDebugLogScreen() const { return _useDebugLogScreen; }
    /// On makes the drawing object, off destroys it.
    void UseDebugLogScreen(bool value);
    [[nodiscard]] int FontSize() const { return _fontSize; }
    void FontSize(int value) { _fontSize = value; }
    [[nodiscard]] float SpacingNormal() const { return _spacingNormal; }
    void SpacingNormal(float value) { _spacingNormal = value; }
    [[nodiscard]] float HeightNormal() const { return _heightNormal; }
    void HeightNormal(float value) { _heightNormal = value; }
    [[nodiscard]] const std::vector<std::unique_ptr<PrinterHandler>>& Handlers() const { return _handlers; }
    [[nodiscard]] bool HasPrinter() const { return static_cast<bool>(_printer); }

private:
    void CreatePrinter();

    bool _useDebugLogScreen = true;
    int _fontSize = 25;
    float _spacingNormal = 0.025f;
    float _heightNormal = 0.02f;
    std::vector<std::unique_ptr<PrinterHandler>> _handlers;
    engine::Handle<_Printer> _printer;
};

}  // namespace Kavendro::Util
