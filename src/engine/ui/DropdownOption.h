/*
 * One list entry: its text and a shared image, null when added from plain text.
 */
#pragma once

#include <memory>
#include <string>

namespace engine {

struct Sprite;

struct DropdownOption {
    std::string text;
    std::shared_ptr<Sprite> image;
};

}  // namespace engine
