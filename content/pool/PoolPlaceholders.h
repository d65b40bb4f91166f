#pragma once
// A stand-in template for every pooled kind whose own template is not
// authored yet: an empty object that carries the pool interface, so the
// pool can make and hand out its objects. A kind that has its template keeps
// it. Register after every real pooled template.

namespace engine {
class Resources;
}

void register_pool_placeholders(engine::Resources& resources);
