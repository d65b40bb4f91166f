#include "engine/world/ContactStep.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/world/Collider.h"
#include "engine/world/TriggerListener.h"
#include "engine/world/WorldRegistry.h"

namespace engine {

namespace {

Collider* live_collider(std::int32_t id) {
    Runtime* rt = Runtime::current();
    if (rt == nullptr) return nullptr;
    return dynamic_cast<Collider*>(rt->resolve(id));
}

bool in_world(std::int32_t id) {
    const Collider* c = live_collider(id);
    return c != nullptr && c->in_world();
}

struct Entry {
    Collider* collider;
    WorldShape shape;
    Vector3 min, max;
};

bool boxes_apart(const Entry& p, const Entry& q) {
    constexpr float slack = 1e-4f;
    return p.max.x + slack < q.min.x || q.max.x + slack < p.min.x || p.max.y + slack < q.min.y ||
           q.max.y + slack < p.min.y || p.max.z + slack < q.min.z || q.max.z + slack < p.min.z;
}

}  // namespace

ContactPair ContactStep::make_pair(const Collider& a, const Collider& b) {
    const Collider& lo = a.instance_id() < b.instance_id() ? a : b;
    const Collider& hi = &lo == &a ? b : a;
    if (lo.is_trigger()) return {lo.instance_id(), hi.instance_id()};
    return {hi.instance_id(), lo.instance_id()};
}

void ContactStep::run() {
    std::vector<Entry> entries;
    for (Collider* c : world_.live<Collider>(WorldKind::Collider)) {
        if (!c->in_world()) continue;
        Entry e{c, c->world_shape(), {}, {}};
        c->world_bounds(e.min, e.max);
        entries.push_back(e);
    }

    std::set<ContactPair> current;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& p = entries[i];
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            const Entry& q = entries[j];
            if (!p.collider->is_trigger() && !q.collider->is_trigger()) continue;
            if (&p.collider->game_object() == &q.collider->game_object()) continue;
            if (!world_.layers_collide(p.collider->layer(), q.collider->layer())) continue;
            if (boxes_apart(p, q) || !WorldShape::overlap(p.shape, q.shape)) continue;
            current.insert(make_pair(*p.collider, *q.collider));
        }
    }
    for (auto it = held_.begin(); it != held_.end();) {
        if (in_world(it->trigger) && in_world(it->other)) {
            current.insert(*it);
            ++it;
        } else {
            it = held_.erase(it);
        }
    }

    std::vector<ContactPair> exits, enters, stays;
    for (const ContactPair& k : known_) {
        if (current.count(k) != 0) stays.push_back(k);
        else if (in_world(k.trigger) && in_world(k.other)) exits.push_back(k);
    }
    for (const ContactPair& c : current)
        if (known_.count(c) == 0) enters.push_back(c);
    known_ = std::move(current);

    for (const ContactPair& p : exits) dispatch(Kind::Exit, p);
    for (const ContactPair& p : enters) dispatch(Kind::Enter, p);
    for (const ContactPair& p : stays) dispatch(Kind::Stay, p);
}

void ContactStep::forget(std::int32_t collider) {
    auto drop = [collider](std::set<ContactPair>& s) {
        for (auto it = s.begin(); it != s.end();) {
            if (it->trigger == collider || it->other == collider) it = s.erase(it);
            else ++it;
        }
    };
    drop(known_);
    drop(held_);
}

void ContactStep::inject_enter(Collider& trigger, Collider& other) {
    const ContactPair p{trigger.instance_id(), other.instance_id()};
    held_.insert(p);
    known_.insert(p);
    dispatch(Kind::Enter, p);
}

void ContactStep::inject_exit(Collider& trigger, Collider& other) {
    const ContactPair p{trigger.instance_id(), other.instance_id()};
    held_.erase(p);
    known_.erase(p);
    dispatch(Kind::Exit, p);
}

bool ContactStep::touching(const Collider& a, const Collider& b) const {
    return known_.count(ContactPair{a.instance_id(), b.instance_id()}) != 0 ||
           known_.count(ContactPair{b.instance_id(), a.instance_id()}) != 0;
}

void ContactStep::dispatch(Kind kind, const ContactPair& pair) {
    tell(kind, pair.trigger, pair.other, pair);
    tell(kind, pair.other, pair.trigger, pair);
}

void ContactStep::tell(Kind kind, std::int32_t listener_side, std::int32_t collider_side, const ContactPair& pair) {
    Runtime& rt = runtime();
    Collider* own = live_collider(listener_side);
    if (own == nullptr || live_collider(collider_side) == nullptr) return;
    if (kind != Kind::Exit && known_.count(pair) == 0) return;  // an earlier callback ended the pair
    std::vector<std::int32_t> ids;
    for (const Component* c : own->game_object().components()) ids.push_back(c->instance_id());
    for (std::int32_t id : ids) {
        auto* comp = dynamic_cast<Component*>(rt.resolve(id));
        auto* listener = dynamic_cast<TriggerListener*>(comp);
        if (listener == nullptr || comp->dying()) continue;
        Collider* other = live_collider(collider_side);
        if (other == nullptr) return;
        if (kind != Kind::Exit && known_.count(pair) == 0) return;
        switch (kind) {
            case Kind::Enter: rt.guarded(*comp, "OnTriggerEnter", [&] { listener->on_trigger_enter(*other); }); break;
            case Kind::Stay: rt.guarded(*comp, "OnTriggerStay", [&] { listener->on_trigger_stay(*other); }); break;
            case Kind::Exit: rt.guarded(*comp, "OnTriggerExit", [&] { listener->on_trigger_exit(*other); }); break;
        }
    }
}

}  // namespace engine
