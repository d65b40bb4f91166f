#pragma once
// "Buff/BuffView": the HUD's list of running boosts. A screen canvas with
// five slots down the left edge under the counters and one item per boost
// kind with a HUD item: the vehicle (a picture per vehicle variant), the
// warden's capacity, the workers' speed, the event guard (charges) and the
// cleaner. Each item has its gauge, its text and an animator on the int
// "iState" (0 hidden, 1 running, 2 ended).

namespace engine {
class Resources;
}

void register_buff_view_template(engine::Resources& resources);
