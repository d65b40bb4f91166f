#pragma once

#include "engine/compat/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable {
public:
    compat::Event<bool> on_value_changed;
    /// The check mark, shown while on (its enabled flag follows is_on).
    Handle<Graphic> graphic;

    [[nodiscard]] bool is_on() const noexcept { return is_on_; }
    /// Notifies only on a change.
    void set_is_on(bool v);
    void set_is_on_without_notify(bool v);

    void on_pointer_click(PointerEventData& e) override;
    void visit_refs(RefVisitor& v) override {
        Selectable::visit_refs(v);
        v(graphic);
    }

private:
    bool is_on_ = true;
};

}  // namespace engine
