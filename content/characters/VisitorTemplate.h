#pragma once

#include "engine/Resources.h"

/// The pooled visitor ("ObjectPool/Visitor") and its animator controller.
void register_visitor_template(engine::Resources& resources);
