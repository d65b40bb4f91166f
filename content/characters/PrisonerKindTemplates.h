#pragma once

#include "engine/Resources.h"

namespace content {

/// The pooled prisoners by kind: "ObjectPool/Common_Prisoner" (the common
/// prisoner), "ObjectPool/Vip_Prisoner" and "ObjectPool/RV_VIP" (the VIP,
/// by car and from the offer), each picked up by the warden and the staff;
/// and "ObjectPool/Uniform_Common", the uniform the check-in desk throws.
/// Registered after the prisoners' shared content, whose body they use.
void register_prisoner_kind_templates(engine::Resources& resources);

}  // namespace content
