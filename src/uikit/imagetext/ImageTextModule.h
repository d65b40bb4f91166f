#pragma once
// Holds the path of a sprite-number element template. Layouts may carry it;
// nothing reads it.

#include <string>

#include "engine/Component.h"

namespace Kavendro::UI::ImageText {

class ImageTextModule : public engine::Component {
public:
    std::string _prefab;
};

}  // namespace Kavendro::UI::ImageText
