#include "engine/world/ContactStep.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/world/Collider.h"
#include "engine/world/TriggerListener.h"
#include "engine/world/WorldRegistry.h"

namespace engine {

namespace {

constexpr float kSlack = 1e-4f;

Collider* resolve_collider(std::int32_t id) {
    Runtime* rt = Runtime::current();
    if (rt == nullptr) return nullptr;
    return dynamic_cast<Collider*>(rt->resolve(id));
}

using Entry = ContactStep::Entry;

bool boxes_apart_yz(const Entry& p, const Entry& q) {
    return p.max.y + kSlack < q.min.y || q.max.y + kSlack < p.min.y || p.max.z + kSlack < q.min.z ||
           q.max.z + kSlack < p.min.z;
}

void insert_sorted(std::vector<ContactPair>& v, const ContactPair& p) {
    const auto it = std::lower_bound(v.begin(), v.end(), p);
    if (it == v.end() || *it != p) v.insert(it, p);
}

void erase_sorted(std::vector<ContactPair>& v, const ContactPair& p) {
    const auto it = std::lower_bound(v.begin(), v.end(), p);
    if (it != v.end() && *it == p) v.erase(it);
}

}  // namespace

ContactPair ContactStep::make_pair(const Collider& a, const Collider& b) {
    const Collider& lo = a.instance_id() < b.instance_id() ? a : b;
    const Collider& hi = &lo == &a ? b : a;
    if (lo.is_trigger()) return {lo.instance_id(), hi.instance_id()};
    return {hi.instance_id(), lo.instance_id()};
}

Collider* ContactStep::live(std::int32_t id) const {
    // Colliders of this step are known by pointer; the slot tells whether
    // the object still lives (a destroyed one leaves its slot at once).
    const auto it = std::lower_bound(in_world_.begin(), in_world_.end(), id,
                                     [](const auto& e, std::int32_t key) { return e.first < key; });
    if (it != in_world_.end() && it->first == id) {
        Runtime* rt = Runtime::current();
        return rt != nullptr && rt->resolve(id) == it->second ? it->second : nullptr;
    }
    return resolve_collider(id);
}

bool ContactStep::known(const ContactPair& pair) const {
    return std::binary_search(known_.begin(), known_.end(), pair);
}

bool ContactStep::in_world_now(std::int32_t id) const {
    const Collider* c = live(id);
    return c != nullptr && c->in_world();
}

void ContactStep::run() {
    std::vector<Collider*> colliders = std::move(colliders_);
    std::vector<Entry> entries = std::move(entries_);
    std::vector<ContactPair> current = std::move(current_);
    std::vector<ContactPair> exits = std::move(exits_), enters = std::move(enters_), stays = std::move(stays_);
    for (auto* v : {&current, &exits, &enters, &stays}) v->clear();
    entries.clear();

    world_.live_into<Collider>(WorldKind::Collider, colliders);
    in_world_.clear();
    for (Collider* c : colliders) {
        if (!c->in_world()) continue;
        Entry e{c, &c->game_object(), c->layer(), c->is_trigger(), c->world_shape(), {}, {}};
        Collider::bounds_of(e.shape, e.min, e.max);
        entries.push_back(e);
        in_world_.emplace_back(c->instance_id(), c);
    }
    // The registry lists colliders by id already.
    const auto by_id = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(in_world_.begin(), in_world_.end(), by_id)) std::sort(in_world_.begin(), in_world_.end(), by_id);

    // Sweep along x: a pair is looked at only while its boxes meet on x.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.min.x < b.min.x; });
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& p = entries[i];
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            const Entry& q = entries[j];
            if (p.max.x + kSlack < q.min.x) break;
            if (!p.trigger && !q.trigger) continue;
            if (p.owner == q.owner) continue;
            if (!world_.layers_collide(p.layer, q.layer)) continue;
            if (boxes_apart_yz(p, q) || !WorldShape::overlap(p.shape, q.shape)) continue;
            current.push_back(make_pair(*p.collider, *q.collider));
        }
    }
    std::erase_if(held_, [this](const ContactPair& h) { return !in_world_now(h.trigger) || !in_world_now(h.other); });
    current.insert(current.end(), held_.begin(), held_.end());
    std::sort(current.begin(), current.end());
    current.erase(std::unique(current.begin(), current.end()), current.end());

    // Both lists are sorted: one walk tells ended, new and continuing pairs.
    std::size_t k = 0, c = 0;
    while (k < known_.size() || c < current.size()) {
        if (c == current.size() || (k < known_.size() && known_[k] < current[c])) {
            const ContactPair& ended = known_[k++];
            if (in_world_now(ended.trigger) && in_world_now(ended.other)) exits.push_back(ended);
        } else if (k == known_.size() || current[c] < known_[k]) {
            enters.push_back(current[c++]);
        } else {
            stays.push_back(current[c++]);
            ++k;
        }
    }
    known_.swap(current);

    for (const ContactPair& p : exits) dispatch(Kind::Exit, p);
    for (const ContactPair& p : enters) dispatch(Kind::Enter, p);
    for (const ContactPair& p : stays) dispatch(Kind::Stay, p);

    // The last step's pairs are this step's spare list.
    colliders_ = std::move(colliders);
    entries_ = std::move(entries);
    current_ = std::move(current);
    exits_ = std::move(exits);
    enters_ = std::move(enters);
    stays_ = std::move(stays);
}

void ContactStep::forget(std::int32_t collider) {
    auto drop = [collider](std::vector<ContactPair>& v) {
        std::erase_if(v, [collider](const ContactPair& p) { return p.trigger == collider || p.other == collider; });
    };
    drop(known_);
    drop(held_);
}

void ContactStep::inject_enter(Collider& trigger, Collider& other) {
    const ContactPair p{trigger.instance_id(), other.instance_id()};
    insert_sorted(held_, p);
    insert_sorted(known_, p);
    dispatch(Kind::Enter, p);
}

void ContactStep::inject_exit(Collider& trigger, Collider& other) {
    const ContactPair p{trigger.instance_id(), other.instance_id()};
    erase_sorted(held_, p);
    erase_sorted(known_, p);
    dispatch(Kind::Exit, p);
}

bool ContactStep::touching(const Collider& a, const Collider& b) const {
    return known(ContactPair{a.instance_id(), b.instance_id()}) || known(ContactPair{b.instance_id(), a.instance_id()});
}

void ContactStep::dispatch(Kind kind, const ContactPair& pair) {
    tell(kind, pair.trigger, pair.other, pair);
    tell(kind, pair.other, pair.trigger, pair);
}

void ContactStep::tell(Kind kind, std::int32_t listener_side, std::int32_t collider_side, const ContactPair& pair) {
    Runtime& rt = runtime();
    Collider* own = live(listener_side);
    if (own == nullptr) return;
    // The listeners as they are now; each is checked again before its call,
    // since an earlier one may destroy it. Most stays have none, so they are
    // gathered before anything else is looked up.
    struct Target {
        std::int32_t id;
        Component* component;
        TriggerListener* listener;
    };
    // An object has a few listeners: they are held in place, and only an
    // object with more spills into a list.
    constexpr std::size_t kInPlace = 8;
    Target in_place[kInPlace];
    std::size_t count = 0;
    std::vector<Target> spilled;
    for (Component* c : own->game_object().components()) {
        if (kind == Kind::Stay && !c->wants_trigger_stay()) continue;
        TriggerListener* l = c->trigger_listener();
        if (l == nullptr) continue;
        if (count < kInPlace) {
            in_place[count++] = {c->instance_id(), c, l};
        } else {
            if (spilled.empty()) spilled.assign(in_place, in_place + kInPlace);
            spilled.push_back({c->instance_id(), c, l});
            ++count;
        }
    }
    if (count == 0 || live(collider_side) == nullptr) return;
    if (kind != Kind::Exit && !known(pair)) return;  // an earlier callback ended the pair
    const Target* first = spilled.empty() ? in_place : spilled.data();
    for (const Target* it = first; it != first + count; ++it) {
        const Target& t = *it;
        if (rt.resolve(t.id) != t.component || t.component->dying()) continue;
        Collider* other = live(collider_side);
        if (other == nullptr) return;
        if (kind != Kind::Exit && !known(pair)) return;
        switch (kind) {
            case Kind::Enter: rt.guarded(*t.component, "OnTriggerEnter", [&] { t.listener->on_trigger_enter(*other); }); break;
            case Kind::Stay: rt.guarded(*t.component, "OnTriggerStay", [&] { t.listener->on_trigger_stay(*other); }); break;
            case Kind::Exit: rt.guarded(*t.component, "OnTriggerExit", [&] { t.listener->on_trigger_exit(*other); }); break;
        }
    }
}

}  // namespace engine
