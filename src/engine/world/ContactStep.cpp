#include "engine/world/ContactStep.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/ActivityClock.h"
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

// The same bits: a volume kept to the last bit gives the same answers.
bool identical(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool identical(Vector3 a, Vector3 b) { return identical(a.x, b.x) && identical(a.y, b.y) && identical(a.z, b.z); }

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

bool ContactStep::meet(const Entry& p, const Entry& q) const {
    if (!p.trigger && !q.trigger) return false;
    if (p.max.y + kSlack < q.min.y || q.max.y + kSlack < p.min.y || p.max.z + kSlack < q.min.z ||
        q.max.z + kSlack < p.min.z)
        return false;
    if (p.owner == q.owner) return false;
    if (!world_.layers_collide(p.layer, q.layer)) return false;
    return WorldShape::overlap(p.shape, q.shape);
}

void ContactStep::sweep_all(const std::vector<Entry>& entries, std::vector<Swept>& out) {
    std::vector<Sweep> sweep = std::move(sweep_);
    sweep.clear();
    for (std::uint32_t i = 0; i < entries.size(); ++i) sweep.push_back(Sweep{entries[i].min.x, entries[i].max.x, i});
    // Sweep along x: a pair is looked at only while its boxes meet on x.
    // The order among equal starts does not matter: the pairs are sorted next.
    std::sort(sweep.begin(), sweep.end(), [](const Sweep& a, const Sweep& b) { return a.min_x < b.min_x; });
    for (std::size_t i = 0; i < sweep.size(); ++i) {
        const Sweep& p = sweep[i];
        const float reach = p.max_x + kSlack;
        for (std::size_t j = i + 1; j < sweep.size(); ++j) {
            const Sweep& q = sweep[j];
            if (reach < q.min_x) break;
            const Entry& pe = entries[p.entry];
            const Entry& qe = entries[q.entry];
            if (!meet(pe, qe)) continue;
            out.push_back(Swept{make_pair(*pe.collider, *qe.collider), p.entry, q.entry});
        }
    }
    std::sort(out.begin(), out.end(), [](const Swept& a, const Swept& b) { return a.pair < b.pair; });
    sweep_ = std::move(sweep);
}

void ContactStep::run() {
    std::vector<Collider*> colliders = std::move(colliders_);
    std::vector<Entry> entries = std::move(entries_);
    std::vector<std::uint64_t> found = std::move(found_);
    std::vector<ContactPair> current = std::move(current_);
    std::vector<ContactPair> exits = std::move(exits_), enters = std::move(enters_);
    std::vector<std::uint64_t> stays = std::move(stays_);
    for (auto* v : {&current, &exits, &enters}) v->clear();
    found.clear();
    stays.clear();
    entries.clear();

    Runtime& rt = runtime();
    const std::uint64_t added_at_start = rt.components_added();
    const auto add = [&entries, added_at_start](Collider* c) {
        const Collider::WorldVolume& v = c->kept_world_volume();
        const GameObject* owner = &c->game_object();
        entries.push_back(Entry{c, owner, v.shape, v.min, v.max, c->instance_id(), owner->layer(), c->is_trigger(),
                                c->deaf_to_stays(added_at_start)});
    };
    const std::uint64_t activity = detail::activity_clock();
    if (activity == seen_activity_) {
        // Nothing was added, created, enabled, disabled or destroyed since
        // the last step looked: the colliders in the world are its own, in
        // its order, and in_world_ still lists them.
        for (const Entry& e : seen_) add(e.collider);
    } else {
        world_.live_into<Collider>(WorldKind::Collider, colliders);
        for (Collider* c : colliders)
            if (c->in_world()) add(c);
        // The registry lists colliders by id already.
        const auto by_id = [](const Entry& a, const Entry& b) { return a.id < b.id; };
        if (!std::is_sorted(entries.begin(), entries.end(), by_id)) std::sort(entries.begin(), entries.end(), by_id);
        in_world_.clear();
        for (const Entry& e : entries) in_world_.emplace_back(e.id, e.collider);
    }
    seen_activity_ = activity;

    // Which entries are as the last step saw them; both lists go by id. The
    // box follows from the shape.
    constexpr std::uint32_t kChanged = ~std::uint32_t{0};
    const bool same_layers = world_.layers_version() == seen_layers_;
    kept_at_.assign(seen_.size(), kChanged);
    changed_.clear();
    is_changed_.assign(entries.size(), 0);
    std::size_t s = 0;
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        while (s < seen_.size() && seen_[s].id < e.id) ++s;
        const bool same = same_layers && s < seen_.size() && seen_[s].id == e.id && seen_[s].collider == e.collider &&
                          seen_[s].owner == e.owner && seen_[s].layer == e.layer && seen_[s].trigger == e.trigger &&
                          seen_[s].shape.core == e.shape.core && identical(seen_[s].shape.a, e.shape.a) &&
                          identical(seen_[s].shape.b, e.shape.b) && identical(seen_[s].shape.radius, e.shape.radius);
        if (same) {
            kept_at_[s] = i;
        } else {
            changed_.push_back(i);
            is_changed_[i] = 1;
        }
    }

    next_swept_.clear();
    // Each changed collider is tried against every entry, so past a few the
    // sorted sweep of them all costs less.
    const std::size_t most_changed = 2 * static_cast<std::size_t>(std::bit_width(entries.size())) + 4;
    if (changed_.size() > most_changed) {
        sweep_all(entries, next_swept_);
    } else {
        // Pairs of two unchanged colliders stand as they were, in order.
        for (const Swept& w : swept_) {
            const std::uint32_t a = kept_at_[w.a], b = kept_at_[w.b];
            if (a != kChanged && b != kChanged) next_swept_.push_back(Swept{w.pair, a, b});
        }
        // A changed collider is tried against every other, once per pair.
        fresh_.clear();
        for (const std::uint32_t i : changed_) {
            const Entry& p = entries[i];
            for (std::uint32_t j = 0; j < entries.size(); ++j) {
                if (j == i || (is_changed_[j] != 0 && j < i)) continue;
                const Entry& q = entries[j];
                // The sweep's test on x, whichever of the two starts first.
                const bool apart_x = p.min.x <= q.min.x ? p.max.x + kSlack < q.min.x : q.max.x + kSlack < p.min.x;
                if (apart_x || !meet(p, q)) continue;
                fresh_.push_back(Swept{make_pair(*p.collider, *q.collider), i, j});
            }
        }
        if (!fresh_.empty()) {
            const auto by_pair = [](const Swept& a, const Swept& b) { return a.pair < b.pair; };
            std::sort(fresh_.begin(), fresh_.end(), by_pair);
            const auto middle = static_cast<std::ptrdiff_t>(next_swept_.size());
            next_swept_.insert(next_swept_.end(), fresh_.begin(), fresh_.end());
            std::inplace_merge(next_swept_.begin(), next_swept_.begin() + middle, next_swept_.end(), by_pair);
        }
    }
    for (const Swept& w : next_swept_)
        found.push_back(found_key(w.pair, entries[w.a].deaf_to_stays && entries[w.b].deaf_to_stays));
    // This step's entries are what the next one compares with; the last
    // step's are the spare list.
    seen_.swap(entries);
    swept_.swap(next_swept_);
    seen_layers_ = world_.layers_version();
    std::erase_if(held_, [this](const ContactPair& h) { return !in_world_now(h.trigger) || !in_world_now(h.other); });
    if (!held_.empty()) {
        const auto middle = static_cast<std::ptrdiff_t>(found.size());
        for (const ContactPair& h : held_) found.push_back(found_key(h, false));
        std::inplace_merge(found.begin(), found.begin() + middle, found.end());
    }
    // A pair found twice sorts its loud copy first, which unique keeps.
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
