#pragma once
// Everything game code needs from the engine core.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Lifecycle.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/math/Random.h"
#include "engine/system/Dispatcher.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "engine/system/Platform.h"
#include "engine/system/Prefs.h"
