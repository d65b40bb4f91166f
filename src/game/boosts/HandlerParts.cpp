/*
 * Helpers shared by the boost handlers to load a pad template, find the popup parent and destroy
 * made objects; a failed load or lookup comes back as an empty handle, so callers test the result.
 */
#include "game/boosts/HandlerParts.h"

#include "app/LogClassPrinter.h"
#include "engine/Runtime.h"

namespace Zuzeze::RV::HandlerParts {

void LogMissing(const Kavendro::Util::LogClassPrinter& printer, const std::string& path)
{
    printer.Error(".ctor", "경로(" + path + ")가 올바르지 않습니다.");
}

Pad LoadPad(const Kavendro::Util::LogClassPrinter& printer, const std::string& path)
{
    const engine::Handle<engine::GameObject> root = engine::resources().load_template(path);
    // A missing template and one without a PlatformBase both end as an empty pad and log the same
    // path error.
    Pad pad = root ? root->get_handle<PlatformBase>() : Pad{};
    if (!pad) {
        LogMissing(printer, path);
    }
    return pad;
}

engine::Handle<engine::GameObject> PagerRoot(const Pager& pager)
{
    const Zuzeze::UI::RVPlatformPopupView* view = pager.get();
    if (view == nullptr || !view->Root()) {
        return {};
    }
    return view->Root()->game_object_handle();
}

void DestroyMade(const engine::Handle<engine::GameObject>& object, std::uint32_t runtimeSerial)
{
    // A handle made under an earlier runtime fails the serial match and is left alone.
    const engine::Runtime* rt = engine::Runtime::current();
    if (rt == nullptr || rt->serial() != runtimeSerial || !object) {
        return;
    }
    engine::destroy(object);
}

}  // namespace Zuzeze::RV::HandlerParts
