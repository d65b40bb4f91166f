#pragma once
#include "engine/Component.h"

namespace engine {

/// Where the ear is; headless, so only its presence and enabled flag matter.
class AudioListener : public Behaviour {};

}  // namespace engine
