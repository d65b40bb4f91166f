#include "engine/world/ContactStep.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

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

constexpr std::uint32_t kChanged = ~std::uint32_t{0};

// Where a box starts on x, as the sort sees it: not a number sorts last.
float order_key(float x) { return std::isnan(x) ? std::numeric_limits<float>::infinity() : x; }

// The same collider, object, layer, trigger flag and shape to the bit: the
// box follows from the shape.
bool same_entry(const ContactStep::Entry& a, const ContactStep::Entry& b) {
    return a.id == b.id && a.collider == b.collider && a.owner == b.owner && a.layer == b.layer &&
           a.trigger == b.trigger && a.shape.core == b.shape.core && identical(a.shape.a, b.shape.a) &&
           identical(a.shape.b, b.shape.b) && identical(a.shape.radius, b.shape.radius);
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
    // Sweep along x (by_x_ lists the entries by where they start): a pair is
    // looked at only while its boxes meet on x. The order among equal starts
    // does not matter: the pairs are sorted next.
    for (std::size_t i = 0; i < by_x_.size(); ++i) {
        const Sweep& p = by_x_[i];
        const float reach = p.max_x + kSlack;
        for (std::size_t j = i + 1; j < by_x_.size(); ++j) {
            const Sweep& q = by_x_[j];
            if (reach < q.min_x) break;
            const Entry& pe = entries[p.entry];
            const Entry& qe = entries[q.entry];
            if (!meet(pe, qe)) continue;
            out.push_back(Swept{make_pair(*pe.collider, *qe.collider), p.entry, q.entry});
        }
    }
    std::sort(out.begin(), out.end(), [](const Swept& a, const Swept& b) { return a.pair < b.pair; });
}

ContactStep::Entry ContactStep::entry_of(Collider& c, std::uint64_t components_added) {
    const Collider::WorldVolume& v = c.kept_world_volume();
    const GameObject* owner = &c.game_object();
    return Entry{&c, owner, v.shape, v.min, v.max, c.instance_id(), owner->layer(), c.is_trigger(),
                 c.deaf_to_stays(components_added)};
}

bool ContactStep::note_moved(Collider& c) noexcept {
    try {
        moved_.emplace_back(c.instance_id(), &c);
        return true;
    } catch (...) {
        return false;
    }
}

void ContactStep::order_by_x(const std::vector<Entry>& entries, bool anew) {
    const std::size_t n = entries.size();
    const auto width = [](const Entry& e) { return e.max.x - e.min.x; };
    if (anew || by_x_.size() != n) {
        by_x_.clear();
        widest_ = 0.0f;
        for (std::uint32_t i = 0; i < n; ++i) {
            by_x_.push_back(Sweep{entries[i].min.x, entries[i].max.x, i});
            widest_ = std::max(widest_, width(entries[i]));
        }
        std::sort(by_x_.begin(), by_x_.end(),
                  [](const Sweep& a, const Sweep& b) { return order_key(a.min_x) < order_key(b.min_x); });
        x_rank_.resize(n);
        for (std::uint32_t r = 0; r < n; ++r) x_rank_[by_x_[r].entry] = r;
        return;
    }
    // Only the changed entries moved, and mostly by a little: the order is
    // nearly right, and an insertion sort mends it in about one pass. The
    // widest box stays a bound (a box that shrank leaves it a little wide).
    for (const std::uint32_t i : changed_) {
        Sweep& at = by_x_[x_rank_[i]];
        at.min_x = entries[i].min.x;
        at.max_x = entries[i].max.x;
        widest_ = std::max(widest_, width(entries[i]));
    }
    for (std::size_t k = 1; k < n; ++k) {
        if (!(order_key(by_x_[k].min_x) < order_key(by_x_[k - 1].min_x))) continue;
        const Sweep v = by_x_[k];
        std::size_t m = k;
        for (; m > 0 && order_key(v.min_x) < order_key(by_x_[m - 1].min_x); --m) {
            by_x_[m] = by_x_[m - 1];
            x_rank_[by_x_[m].entry] = static_cast<std::uint32_t>(m);
        }
        by_x_[m] = v;
        x_rank_[v.entry] = static_cast<std::uint32_t>(m);
    }
}

bool ContactStep::pairs_after_changes(const std::vector<Entry>& entries, const std::vector<std::uint32_t>* kept_at) {
    next_swept_.clear();
    order_by_x(entries, kept_at != nullptr);
    // Each changed collider is tried against the entries near it on x, so
    // past a few the sweep of them all costs less.
    const std::size_t most_changed = 2 * static_cast<std::size_t>(std::bit_width(entries.size())) + 4;
    if (changed_.size() > most_changed) {
        sweep_all(entries, next_swept_);
        return false;
    }
    // A changed collider is tried against every other whose box can meet
    // its own on x, once per pair: one that starts more than the widest box
    // before it ends before it starts. The margin covers the rounding.
    fresh_.clear();
    const auto starts_before = [](const Sweep& e, float x) { return order_key(e.min_x) < x; };
    for (const std::uint32_t i : changed_) {
        const Entry& p = entries[i];
        const float from = p.min.x - widest_ - 2.0f * kSlack - (std::fabs(p.min.x) + widest_) * 1e-6f;
        const float to = p.max.x + kSlack;
        // A box with no place on x (not a number) is tried against all.
        const auto first = std::isnan(from) ? by_x_.begin() : std::lower_bound(by_x_.begin(), by_x_.end(), from, starts_before);
        for (auto it = first; it != by_x_.end(); ++it) {
            if (it->min_x > to) break;
            const std::uint32_t j = it->entry;
            if (j == i || (is_changed_[j] != 0 && j < i)) continue;
            const Entry& q = entries[j];
            // The sweep's test on x, whichever of the two starts first.
            const bool apart_x = p.min.x <= q.min.x ? p.max.x + kSlack < q.min.x : q.max.x + kSlack < p.min.x;
            if (apart_x || !meet(p, q)) continue;
            fresh_.push_back(Swept{make_pair(*p.collider, *q.collider), i, j});
        }
    }
    const auto by_pair = [](const Swept& a, const Swept& b) { return a.pair < b.pair; };
    std::sort(fresh_.begin(), fresh_.end(), by_pair);
    if (kept_at == nullptr) {
        // Most steps the changed colliders touch what they touched before:
        // then the last step's pairs stand as they are.
        dropped_.clear();
        for (const Swept& w : swept_)
            if (is_changed_[w.a] != 0 || is_changed_[w.b] != 0) dropped_.push_back(w.pair);
        if (std::equal(dropped_.begin(), dropped_.end(), fresh_.begin(), fresh_.end(),
                       [](const ContactPair& d, const Swept& f) { return d == f.pair; }))
            return true;
    }
    // Pairs of two unchanged colliders stand as they were, in order.
    for (const Swept& w : swept_) {
        std::uint32_t a = w.a, b = w.b;
        if (kept_at != nullptr) {
            a = (*kept_at)[a];
            b = (*kept_at)[b];
            if (a == kChanged || b == kChanged) continue;
        } else if (is_changed_[a] != 0 || is_changed_[b] != 0) {
            continue;
        }
        next_swept_.push_back(Swept{w.pair, a, b});
    }
    if (!fresh_.empty()) {
        const auto middle = static_cast<std::ptrdiff_t>(next_swept_.size());
        next_swept_.insert(next_swept_.end(), fresh_.begin(), fresh_.end());
        std::inplace_merge(next_swept_.begin(), next_swept_.begin() + middle, next_swept_.end(), by_pair);
    }
    return false;
}

void ContactStep::run() {
    std::vector<Collider*> colliders = std::move(colliders_);
    std::vector<Entry> entries = std::move(entries_);
    std::vector<std::uint64_t> found = std::move(found_);
    std::vector<ContactPair> current = std::move(current_);
    std::vector<ContactPair> exits = std::move(exits_), enters = std::move(enters_);
    std::vector<std::uint64_t> stays = std::move(stays_);
    for (auto* v : {&current, &exits, &enters}) v->clear();
    stays.clear();
    entries.clear();
    const bool found_kept = found_kept_;
    found_kept_ = false;
    const std::uint64_t run = ++runs_;

    Runtime& rt = runtime();
    const std::uint64_t added_at_start = rt.components_added();
    // What the colliders told since the last step is taken in first, and a
    // new round begins, so a change made from now on tells again.
    Transform::begin_tell_round();
    std::vector<std::pair<std::int32_t, Collider*>> moved = std::move(moved_);
    moved_ = std::move(moved_spare_);
    moved_.clear();
    for (const auto& [id, c] : moved)
        if (rt.resolve(id) == c) c->told_taken();

    const std::uint64_t members = members_version_;
    const std::uint64_t lost = lost_tells_.load(std::memory_order_relaxed);
    const bool same_layers = world_.layers_version() == seen_layers_;
    changed_.clear();
    bool pairs_stand = false;
    if (members == seen_members_ && added_at_start == seen_added_ && lost == seen_lost_ && same_layers) {
        // The colliders in the world are the last step's, and only those
        // that told of a change can have one.
        for (const auto& [id, c] : moved) {
            if (rt.resolve(id) != c) continue;
            const auto it = std::lower_bound(seen_.begin(), seen_.end(), id,
                                             [](const Entry& e, std::int32_t key) { return e.id < key; });
            if (it == seen_.end() || it->id != id || it->collider != c) continue;
            const Entry now = entry_of(*c, added_at_start);
            if (same_entry(*it, now)) continue;
            *it = now;
            changed_.push_back(static_cast<std::uint32_t>(it - seen_.begin()));
        }
        std::sort(changed_.begin(), changed_.end());
        changed_.erase(std::unique(changed_.begin(), changed_.end()), changed_.end());
        is_changed_.assign(seen_.size(), 0);
        for (const std::uint32_t i : changed_) is_changed_[i] = 1;
        pairs_stand = pairs_after_changes(seen_, nullptr);
    } else {
        if (members == seen_members_) {
            // No collider joined or left since the last step looked: the
            // colliders in the world are its own, in its order, and
            // in_world_ still lists them.
            for (const Entry& e : seen_) entries.push_back(entry_of(*e.collider, added_at_start));
        } else {
            world_.live_into<Collider>(WorldKind::Collider, colliders);
            for (Collider* c : colliders)
                if (c->in_world()) entries.push_back(entry_of(*c, added_at_start));
            // The registry lists colliders by id already.
            const auto by_id = [](const Entry& a, const Entry& b) { return a.id < b.id; };
            if (!std::is_sorted(entries.begin(), entries.end(), by_id))
                std::sort(entries.begin(), entries.end(), by_id);
            in_world_.clear();
            for (const Entry& e : entries) in_world_.emplace_back(e.id, e.collider);
        }

        // Which entries are as the last step saw them; both lists go by id.
        kept_at_.assign(seen_.size(), kChanged);
        is_changed_.assign(entries.size(), 0);
        std::size_t s = 0;
        for (std::uint32_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            while (s < seen_.size() && seen_[s].id < e.id) ++s;
            if (same_layers && s < seen_.size() && same_entry(seen_[s], e)) {
                kept_at_[s] = i;
            } else {
                changed_.push_back(i);
                is_changed_[i] = 1;
            }
        }
        (void)pairs_after_changes(entries, &kept_at_);
        // This step's entries are what the next one compares with; the last
        // step's are the spare list.
        seen_.swap(entries);
    }
    seen_members_ = members;
    seen_added_ = added_at_start;
    seen_lost_ = lost;
    if (!pairs_stand) swept_.swap(next_swept_);
    seen_layers_ = world_.layers_version();
    moved.clear();
    moved_spare_ = std::move(moved);

    std::erase_if(held_, [this](const ContactPair& h) { return !in_world_now(h.trigger) || !in_world_now(h.other); });
    // With the same pairs as the last step, none held, and the known pairs
    // as that step left them, every pair stays and the found list is the
    // last step's.
    const std::vector<std::uint64_t>* staying = &stays;
    if (pairs_stand && found_kept && held_.empty() && known_version_ == seen_known_version_) {
        staying = &found;
    } else {
        found.clear();
        for (const Swept& w : swept_)
            found.push_back(found_key(w.pair, seen_[w.a].deaf_to_stays && seen_[w.b].deaf_to_stays));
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
        ++known_version_;
    }
    seen_known_version_ = known_version_;

    for (const ContactPair& p : exits) dispatch(Kind::Exit, p);
    for (const ContactPair& p : enters) dispatch(Kind::Enter, p);
    // A quiet stay has no one to tell, unless a callback has added a
    // component since the step began.
    for (const std::uint64_t f : *staying)
        if ((f & 1u) == 0 || rt.components_added() != added_at_start) dispatch(Kind::Stay, pair_of(f));

    // The last step's pairs are this step's spare list; the found pairs are
    // kept for the next step unless a step ran in the callbacks.
    colliders_ = std::move(colliders);
    entries_ = std::move(entries);
    found_ = std::move(found);
    found_kept_ = runs_ == run;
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
    ++known_version_;
}

void ContactStep::inject_enter(Collider& trigger, Collider& other) {
    const ContactPair p{trigger.instance_id(), other.instance_id()};
    insert_sorted(held_, p);
    insert_sorted(known_, p);
    ++known_version_;
    dispatch(Kind::Enter, p);
}

void ContactStep::inject_exit(Collider& trigger, Collider& other) {
    const ContactPair p{trigger.instance_id(), other.instance_id()};
    erase_sorted(held_, p);
    erase_sorted(known_, p);
    ++known_version_;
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
