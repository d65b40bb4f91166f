#pragma once
// A marker component of the loading screen's scene, without behaviour of its own.

#include "engine/Component.h"

namespace Kavendro::Core {

class Menu final : public engine::Behaviour {};

}  // namespace Kavendro::Core
