#pragma once
// What the boost handlers build the same way: the pad template loaded by
// path, the offer popup made under the pager's root, a pad copied from
// its template, and callbacks that do nothing once their handler is gone
// (pads and popups are engine objects that may outlive a handler replaced
// in the registry).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "framework/util/ObjectUtil.h"
#include "game/boosts/PlatformController.h"
#include "game/ui/RVPlatformPopupView.h"

namespace Kavendro::Util {
class LogClassPrinter;
}

namespace Zuzeze::RV::HandlerParts {

using Pager = engine::Handle<Zuzeze::UI::RVPlatformPopupView>;
using Pad = PlatformController::Pad;

/// "경로(<path>)가 올바르지 않습니다." through the handler's printer.
void LogMissing(const Kavendro::Util::LogClassPrinter& printer, const std::string& path);

/// The pad component of the template at `path`; nothing, logged, when missing.
[[nodiscard]] Pad LoadPad(const Kavendro::Util::LogClassPrinter& printer, const std::string& path);

/// The pager's root object; nothing without a pager.
[[nodiscard]] engine::Handle<engine::GameObject> PagerRoot(const Pager& pager);

/// The popup made from the template at `path` under the pager's root;
/// nothing, logged, when the template is missing or lacks the popup.
template <class Popup>
[[nodiscard]] engine::Handle<Popup> MakePopup(const Kavendro::Util::LogClassPrinter& printer, const std::string& path,
                                              const Pager& pager)
{
    engine::Handle<Popup> popup = Kavendro::Util::ObjectUtil::LoadAndInstantiate<Popup>(path, PagerRoot(pager));
    if (!popup) {
        LogMissing(printer, path);
    }
    return popup;
}

/// A copy of the pad template as `PadType`, with its interaction and hide
/// callbacks; nothing when the copy is not of that kind.
template <class PadType>
[[nodiscard]] engine::Handle<PadType> ClonePad(const Pad& origin, std::function<void()> onInteract,
                                               std::function<void()> onHide)
{
    if (!origin) {
        return {};
    }
    const engine::Handle<engine::GameObject> clone = engine::instantiate(origin->game_object_handle());
    engine::Handle<PadType> pad = clone ? clone->get_handle<PadType>() : engine::Handle<PadType>{};
    if (pad) {
        pad->Init(std::move(onInteract), std::move(onHide));
    }
    return pad;
}

/// The handler's liveness: callbacks hold it weakly.
template <class H>
using Token = std::shared_ptr<H*>;

template <class H>
[[nodiscard]] std::function<void()> Guard(const Token<H>& token, void (H::*fn)())
{
    std::weak_ptr<H*> weak = token;
    return [weak, fn] {
        if (const Token<H> alive = weak.lock()) {
            ((*alive)->*fn)();
        }
    };
}

/// Destroys the popup's object when it belongs to the runtime that made it.
void DestroyMade(const engine::Handle<engine::GameObject>& object, std::uint32_t runtimeSerial);

}  // namespace Zuzeze::RV::HandlerParts
