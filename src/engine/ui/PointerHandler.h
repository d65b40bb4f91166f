#pragma once
// Implemented by components that react to pointer events (next to their
// Component base). Every method defaults to doing nothing.

#include "engine/ui/PointerEventData.h"

namespace engine {

class PointerHandler {
public:
    PointerHandler() = default;
    PointerHandler(const PointerHandler&) = default;
    PointerHandler& operator=(const PointerHandler&) = default;
    virtual ~PointerHandler() = default;

    virtual void on_pointer_down(PointerEventData&) {}
    virtual void on_pointer_up(PointerEventData&) {}
    virtual void on_pointer_click(PointerEventData&) {}
    virtual void on_begin_drag(PointerEventData&) {}
    virtual void on_drag(PointerEventData&) {}
    virtual void on_end_drag(PointerEventData&) {}
};

}  // namespace engine
