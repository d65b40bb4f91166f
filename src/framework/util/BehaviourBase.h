#pragma once

#include "engine/Component.h"

namespace Kavendro::Util {

/// The framework's base of scripted components; it adds nothing of its own.
class BehaviourBase : public engine::Behaviour {};

}  // namespace Kavendro::Util
