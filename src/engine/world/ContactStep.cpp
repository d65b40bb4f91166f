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

using Sweep = ContactStep::Sweep;

bool boxes_apart_yz(const Sweep& p, const Sweep& q) {
    return p.max.y + kSlack < q.min.y || q.max.y + kSlack < p.min.y || p.max.z + kSlack < q.min.z ||
           q.max.z + kSlack < p.min.z;
}

// A found pair as one sortable word: the pair in id order above, and below
// it a bit set when neither side's object takes stays (so a loud copy of a
// pair sorts first). Ids are positive 31-bit numbers.
std::uint64_t found_key(const ContactPair& p, bool quiet) {
    return static_cast<std::uint64_t>(p.trigger) << 33 | static_cast<std::uint64_t>(p.other) << 1 | (quiet ? 1u : 0u);
}

ContactPair pair_of(std::uint64_t key) {
    return {static_cast<std::int32_t>(key >> 33), static_cast<std::int32_t>(key >> 1 & 0xFFFFFFFFu)};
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
    std::vector<std::uint64_t> found = std::move(found_);
    std::vector<Sweep> sweep = std::move(sweep_);
    std::vector<ContactPair> current = std::move(current_);
    std::vector<ContactPair> exits = std::move(exits_), enters = std::move(enters_);
    std::vector<std::uint64_t> stays = std::move(stays_);
    for (auto* v : {&current, &exits, &enters}) v->clear();
    found.clear();
    sweep.clear();
    stays.clear();
    entries.clear();

    Runtime& rt = runtime();
    const std::uint64_t added_at_start = rt.components_added();
    world_.live_into<Collider>(WorldKind::Collider, colliders);
    in_world_.clear();
    for (Collider* c : colliders) {
        if (!c->in_world()) continue;
        const Collider::WorldVolume& v = c->kept_world_volume();
        const GameObject* owner = &c->game_object();
        sweep.push_back(Sweep{v.min, v.max, static_cast<std::uint32_t>(entries.size()), c->is_trigger()});
        entries.push_back(Entry{c, owner, &v.shape, owner->layer(), c->is_trigger(),
                                c->deaf_to_stays(added_at_start)});
        in_world_.emplace_back(c->instance_id(), c);
    }
    // The registry lists colliders by id already.
    const auto by_id = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(in_world_.begin(), in_world_.end(), by_id)) std::sort(in_world_.begin(), in_world_.end(), by_id);

    // Sweep along x: a pair is looked at only while its boxes meet on x.
    // The order among equal starts does not matter: the pairs are sorted next.
    std::sort(sweep.begin(), sweep.end(), [](const Sweep& a, const Sweep& b) { return a.min.x < b.min.x; });
    for (std::size_t i = 0; i < sweep.size(); ++i) {
        const Sweep& p = sweep[i];
        const float reach = p.max.x + kSlack;
        for (std::size_t j = i + 1; j < sweep.size(); ++j) {
            const Sweep& q = sweep[j];
            if (reach < q.min.x) break;
            if (!p.trigger && !q.trigger) continue;
            if (boxes_apart_yz(p, q)) continue;
            const Entry& pe = entries[p.entry];
            const Entry& qe = entries[q.entry];
            if (pe.owner == qe.owner) continue;
            if (!world_.layers_collide(pe.layer, qe.layer)) continue;
            if (!WorldShape::overlap(*pe.shape, *qe.shape)) continue;
            found.push_back(found_key(make_pair(*pe.collider, *qe.collider), pe.deaf_to_stays && qe.deaf_to_stays));
        }
    }
    std::erase_if(held_, [this](const ContactPair& h) { return !in_world_now(h.trigger) || !in_world_now(h.other); });
    for (const ContactPair& h : held_) found.push_back(found_key(h, false));
    // A pair found twice sorts its loud copy first, which unique keeps.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end(), [](std::uint64_t a, std::uint64_t b) { return a >> 1 == b >> 1; }),
                found.end());
    current.reserve(found.size());
    for (const std::uint64_t f : found) current.push_back(pair_of(f));

    // Both lists are sorted: one walk tells ended, new and continuing pairs.
    std::size_t k = 0, c = 0;
    while (k < known_.size() || c < current.size()) {
        if (c == current.size() || (k < known_.size() && known_[k] < current[c])) {
            const ContactPair& ended = known_[k++];
            if (in_world_now(ended.trigger) && in_world_now(ended.other)) exits.push_back(ended);
        } else if (k == known_.size() || current[c] < known_[k]) {
            enters.push_back(current[c++]);
        } else {
            stays.push_back(found[c++]);
            ++k;
        }
    }
    known_.swap(current);

    for (const ContactPair& p : exits) dispatch(Kind::Exit, p);
    for (const ContactPair& p : enters) dispatch(Kind::Enter, p);
    // A quiet stay has no one to tell, unless a callback has added a
    // component since the step began.
    for (const std::uint64_t f : stays)
        if ((f & 1u) == 0 || rt.components_added() != added_at_start) dispatch(Kind::Stay, pair_of(f));

    // The last step's pairs are this step's spare list.
    colliders_ = std::move(colliders);
    entries_ = std::move(entries);
    found_ = std::move(found);
    sweep_ = std::move(sweep);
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
