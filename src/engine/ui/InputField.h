#pragma once
// A one-line text entry. Tests type with enter_text and finish with end_edit.

#include <string>

#include "engine/compat/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable {
public:
    compat::Event<const std::string&> on_value_changed;
    compat::Event<const std::string&> on_end_edit;
    /// Shown only while the text is empty.
    Handle<Graphic> placeholder;
    /// Mirrors the text.
    Handle<Text> text_component;
    /// Maximum length in UTF-16 units, as the runtime counts; 0: no limit.
    int character_limit = 0;

    [[nodiscard]] const std::string& text() const noexcept { return text_; }
    /// Cut to the limit; notifies only on a change.
    void set_text(std::string t);
    void set_text_without_notify(std::string t);

    [[nodiscard]] bool is_focused() const noexcept { return focused_; }
    void activate();
    /// Ends an edit in progress (on_end_edit runs).
    void deactivate();
    /// Focuses the field and replaces its text, as typing would.
    void enter_text(std::string t);
    /// Runs on_end_edit with the current text and drops focus.
    void end_edit();

    void on_pointer_click(PointerEventData& e) override;

    void visit_refs(RefVisitor& v) override {
        Selectable::visit_refs(v);
        v(placeholder);
        v(text_component);
    }

private:
    [[nodiscard]] std::string limited(std::string t) const;
    void mirror();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
