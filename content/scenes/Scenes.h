/*
 * Declares two functions that each return a scene definition by value.
 */
#pragma once
#include "engine/Runtime.h"

namespace content {

engine::SceneDef loader_scene();
engine::SceneDef game_scene();

}  // namespace content
