#pragma once
// The trigger contact step, run inside every fixed step after fixed_update.
// A pair is two colliders in the world on different objects, at least one a
// trigger, on layers that interact, whose volumes overlap. Each step sends
// exits of ended pairs first, then enters of new pairs, then stays of
// continuing pairs, each group sorted by (trigger collider id, other
// collider id). When both are triggers the lower id is the trigger side.
// A pair whose collider leaves the world is forgotten without an exit.
//
// Most colliders of a running stage stand still, so the step keeps what it
// saw last time: the pairs of two colliders whose object, layer, trigger
// flag and world volume are all as they were (and the layer matrix too) are
// taken over as found, and only pairs with a changed side are looked at
// again. When more than a few have changed (a number that grows with the
// log of the colliders), the whole sweep runs instead.
//
// While no collider joined or left the world since the last step (each
// tells the step when it does), no component was added and the layer matrix
// is as it was, the colliders that may have changed are those that told the
// step so (a pose, layer, trigger flag or volume change tells it): only they
// are looked at again.

#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/world/WorldShape.h"

namespace engine {

class Collider;
class GameObject;
class WorldRegistry;

struct ContactPair {
    std::int32_t trigger = 0;
    std::int32_t other = 0;
    friend auto operator<=>(const ContactPair&, const ContactPair&) = default;
};

class ContactStep {
public:
    /// A collider of the running step with its volume.
    struct Entry {
        Collider* collider;
        const GameObject* owner;
        WorldShape shape;  ///< the collider's world shape
        Vector3 min, max;  ///< and its box
        std::int32_t id;
        int layer;
        bool trigger;
        /// No component of the object takes stays.
        bool deaf_to_stays;
    };

    /// An entry's extent on x in the sweep along x.
    struct Sweep {
        float min_x, max_x;
        std::uint32_t entry;
    };

    explicit ContactStep(WorldRegistry& world) : world_(world) {}
    ContactStep(const ContactStep&) = delete;
    ContactStep& operator=(const ContactStep&) = delete;

    void run();
    /// Drops every pair of the collider, with no exit.
    void forget(std::int32_t collider);

    /// Sends the enter now and holds the pair, whatever the volumes say,
    /// until inject_exit or until a collider leaves the world; it stays
    /// on every step meanwhile.
    void inject_enter(Collider& trigger, Collider& other);
    /// Sends the exit now and releases the pair (a real overlap enters again
    /// at the next step).
    void inject_exit(Collider& trigger, Collider& other);

    /// Notes a collider that may have changed since the last step; false
    /// when it could not be noted.
    [[nodiscard]] bool note_moved(Collider& c) noexcept;
    /// A collider joined or left the world (created, enabled, disabled or
    /// destroyed, or its object activated or deactivated).
    void members_changed() noexcept { ++members_version_; }
    /// A change that could not be told to its step: every step takes a
    /// fresh look at all its colliders next time.
    static void tell_lost() noexcept { lost_tells_.fetch_add(1, std::memory_order_relaxed); }

    [[nodiscard]] std::vector<ContactPair> pairs() const { return known_; }
    [[nodiscard]] bool touching(const Collider& a, const Collider& b) const;

private:
    enum class Kind { Enter, Stay, Exit };
    [[nodiscard]] static ContactPair make_pair(const Collider& a, const Collider& b);
    void dispatch(Kind kind, const ContactPair& pair);
    void tell(Kind kind, std::int32_t listener_side, std::int32_t collider_side, const ContactPair& pair);
    /// The collider of `id` while it lives, else null.
    [[nodiscard]] Collider* live(std::int32_t id) const;
    [[nodiscard]] bool known(const ContactPair& pair) const;
    [[nodiscard]] bool in_world_now(std::int32_t id) const;

    /// A pair the sweep found, with the places of its two entries in that
    /// step's list.
    struct Swept {
        ContactPair pair;
        std::uint32_t a, b;
    };
    /// Whether two entries make a pair, as the sweep decides once their
    /// boxes meet on x.
    [[nodiscard]] bool meet(const Entry& p, const Entry& q) const;
    /// Every pair of `entries`, by sweeping them all along x, into `out`.
    void sweep_all(const std::vector<Entry>& entries, std::vector<Swept>& out);
    /// Into next_swept_: the pairs of `entries`, where the last step's pairs
    /// of two unchanged colliders stand and only the entries listed in
    /// changed_ (and marked in is_changed_) are looked at again. `kept_at`
    /// maps the last step's entries to `entries` (kChanged: changed or
    /// gone); null when the lists are the same.
    /// True, with next_swept_ left as it was, when the last step's entries
    /// are `entries` and the changed ones make the same pairs as before:
    /// swept_ then stands.
    [[nodiscard]] bool pairs_after_changes(const std::vector<Entry>& entries, const std::vector<std::uint32_t>* kept_at);
    [[nodiscard]] static Entry entry_of(Collider& c, std::uint64_t components_added);
    /// Keeps by_x_ listing `entries` by where their boxes start on x, and
    /// widest_ at least the widest box on x: `anew` for a new list, else
    /// only the entries in changed_ have moved.
    void order_by_x(const std::vector<Entry>& entries, bool anew);

    WorldRegistry& world_;
    /// Sorted, no duplicates.
    std::vector<ContactPair> known_;
    std::vector<ContactPair> held_;
    /// The colliders in the world at the start of the running step, by id.
    std::vector<std::pair<std::int32_t, Collider*>> in_world_;
    /// The last step's entries by id, its swept pairs sorted, and the layer
    /// matrix it ran with.
    std::vector<Entry> seen_;
    std::vector<Swept> swept_;
    std::uint64_t seen_layers_ = ~std::uint64_t{0};
    /// Counts of joins and leaves, of added components and of lost tells,
    /// now and as the last step saw them.
    std::uint64_t members_version_ = 0;
    std::uint64_t seen_members_ = ~std::uint64_t{0};
    std::uint64_t seen_added_ = ~std::uint64_t{0};
    std::uint64_t seen_lost_ = ~std::uint64_t{0};
    static inline std::atomic<std::uint64_t> lost_tells_{0};
    /// The colliders that told of a change since the last step began, by id
    /// and pointer (one may be gone since), and the spare list.
    std::vector<std::pair<std::int32_t, Collider*>> moved_, moved_spare_;
    // Kept from step to step so a step allocates nothing once the stage has
    // settled; each is taken out while in use, so a callback that runs the
    // step again gets its own.
    std::vector<Collider*> colliders_;
    std::vector<Entry> entries_;
    /// Pairs as sortable words (see found_key).
    std::vector<std::uint64_t> found_, stays_;
    std::vector<ContactPair> current_, exits_, enters_;
    std::vector<Swept> next_swept_, fresh_;
    /// For each of the last step's entries, its place in this step's list
    /// when it has not changed, else kChanged.
    std::vector<std::uint32_t> kept_at_;
    std::vector<std::uint32_t> changed_;
    /// The last step's entries by where their boxes start on x, each
    /// entry's place in that list, and a bound on the widest box.
    std::vector<Sweep> by_x_;
    std::vector<std::uint32_t> x_rank_;
    float widest_ = 0.0f;
    /// The pairs of the last step with a changed side.
    std::vector<ContactPair> dropped_;
    /// found_ holds the last step's found pairs (no step ran inside its
    /// callbacks), and known_ has not moved since that step set it: counted
    /// by known_version_, read at that moment into seen_known_version_.
    bool found_kept_ = false;
    std::uint64_t runs_ = 0;
    std::uint64_t known_version_ = 0;
    std::uint64_t seen_known_version_ = ~std::uint64_t{0};
    std::vector<char> is_changed_;
};

}  // namespace engine
