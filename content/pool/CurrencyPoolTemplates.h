#pragma once
// The pooled objects of the purchase loop at "ObjectPool/" + the kind's name:
// the pile objects of money and experience (one look per stage) and the floor
// bill (three models, its pick-up trigger, its solid box and its body).

namespace engine {
class Resources;
}

void register_currency_pool_templates(engine::Resources& resources);
