#pragma once
// A pick-one list. The caption text (when set) shows the chosen option.

#include <string>
#include <vector>

#include "engine/compat/Event.h"
#include "engine/ui/DropdownOption.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class Dropdown : public Selectable {
public:
    compat::Event<int> on_value_changed;
    Handle<Text> caption_text;

    [[nodiscard]] const std::vector<DropdownOption>& options() const noexcept { return options_; }
    [[nodiscard]] int option_count() const noexcept { return static_cast<int>(options_.size()); }
    void clear_options();
    void add_options(const std::vector<std::string>& texts);
    void add_options(const std::vector<DropdownOption>& options);

    [[nodiscard]] int value() const noexcept { return value_; }
    /// Clamped to the options (0 when there are none); notifies only on a change.
    void set_value(int v);
    void set_value_without_notify(int v);
    /// Writes the chosen option to the caption.
    void refresh_shown_value();
    [[nodiscard]] int refresh_count() const noexcept { return refresh_count_; }

    [[nodiscard]] bool is_expanded() const noexcept { return expanded_; }
    void show() { expanded_ = true; }
    void hide() { expanded_ = false; }
    /// A click opens the list.
    void on_pointer_click(PointerEventData& e) override;

    void visit_refs(RefVisitor& v) override {
        Selectable::visit_refs(v);
        v(caption_text);
    }

private:
    [[nodiscard]] int clamped(int v) const;

    std::vector<DropdownOption> options_;
    int value_ = 0;
    int refresh_count_ = 0;
    bool expanded_ = false;
};

}  // namespace engine
