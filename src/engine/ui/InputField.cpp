/*
 * Keeps one string cut to the character limit, copies each stored value to the text component and
 * enables the placeholder only while it is empty. Typing goes through enter_text, which needs the
 * field to take focus, and ends in end_edit, which reports the text even when the field had no
 * focus.
 */
#include "engine/ui/InputField.h"

#include "engine/compat/Text.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

std::string InputField::limited(std::string t) const {
    if (character_limit <= 0 || compat::utf16_length(t) <= static_cast<std::size_t>(character_limit)) return t;
    return compat::utf16_substring(t, 0, static_cast<std::size_t>(character_limit));
}

void InputField::mirror() {
    if (Text* t = text_component.get()) t->text = text_;
    if (Graphic* p = placeholder.get()) p->set_enabled(text_.empty());
}

void InputField::set_text_without_notify(std::string t) {
    text_ = limited(std::move(t));
    mirror();
}

void InputField::set_text(std::string t) {
    std::string next = limited(std::move(t));
    // Compared after the cut: with a limit of 3 and "abc" stored, setting "abcd" changes nothing
    // and fires no event.
    if (next == text_) return;
    text_ = std::move(next);
    mirror();
    on_value_changed.invoke(text_);
}

void InputField::activate() {
    if (is_interactable()) focused_ = true;
}

void InputField::deactivate() {
    if (focused_) end_edit();
}

void InputField::enter_text(std::string t) {
    activate();
    if (focused_) set_text(std::move(t));
}

void InputField::end_edit() {
    focused_ = false;
    const std::string copy = text_;  // a listener may change the text
    on_end_edit.invoke(copy);
}

void InputField::on_pointer_click(PointerEventData&) { activate(); }

}  // namespace engine
