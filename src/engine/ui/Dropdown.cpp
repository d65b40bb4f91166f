/*
 * Keeps value_ a valid index into the options, or 0 when there are none, and rewrites the caption
 * when either changes. Options are only appended or cleared as a whole, so adding some never
 * invalidates the index.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Text.h"

namespace engine {

// With three options, 7 becomes 2 and -1 becomes 0. An empty list would give clamp an upper bound
// of -1, below its lower one.
int Dropdown::clamped(int v) const { return options_.empty() ? 0 : std::clamp(v, 0, option_count() - 1); }

void Dropdown::clear_options() {
    options_.clear();
    value_ = 0;
    refresh_shown_value();
}

void Dropdown::add_options(const std::vector<std::string>& texts) {
    for (const std::string& t : texts) options_.push_back({t, nullptr});
    refresh_shown_value();
}

void Dropdown::add_options(const std::vector<DropdownOption>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    refresh_shown_value();
}

void Dropdown::set_value_without_notify(int v) {
    value_ = clamped(v);
    refresh_shown_value();
}

void Dropdown::set_value(int v) {
    const int next = clamped(v);
    // Compared after clamping, so asking for 7 while the last of three is chosen notifies nobody.
    if (next == value_) return;
    value_ = next;
    refresh_shown_value();
    // Comes last, so listeners find the new value and caption in place.
    on_value_changed.invoke(value_);
}

void Dropdown::refresh_shown_value() {
    ++refresh_count_;
    if (Text* t = caption_text.get())
        t->text = options_.empty() ? std::string{} : options_[static_cast<std::size_t>(value_)].text;
}

void Dropdown::on_pointer_click(PointerEventData&) {
    if (is_interactable()) show();
}

}  // namespace engine
