/*
 * Puts a random forest of objects through 600 rounds of pose, parent, copy and destroy edits, then
 * checks the world poses. After each round the world position and rotation that a Transform
 * reports must match, bit for bit, values worked out again from the local ones. change_one makes
 * the edits, gather collects the live objects, and the two from_locals helpers supply the expected
 * values. All of them draw from one seeded generator and one list of handles, so the order of the
 * draws fixes the whole run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "support/RuntimeFixture.h"

using namespace engine;

namespace {

class TransformTest : public testsupport::RuntimeTest {};

// Comparing bytes is stricter than ==: a last-digit rounding difference fails, and so does 0
// against -0.
bool same_bits(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool same_bits(Quaternion a, Quaternion b) { return std::memcmp(&a, &b, sizeof a) == 0; }

/// The world rotation from the local ones, composed from the root down as a
/// first reading would.
Quaternion rotation_from_locals(const GameObject& o) {
    const GameObject* p = o.parent();
    // Grouping matters here: float products round, so (root * a) * b and root * (a * b) can differ
    // in their last bits, which a bitwise check would report.
    return p == nullptr ? o.transform().local_rotation() : rotation_from_locals(*p) * o.transform().local_rotation();
}

/// The world position from the local values, through the parent's own
/// point transform (which keeps nothing).
Vector3 position_from_locals(const GameObject& o) {
    const GameObject* p = o.parent();
    return p == nullptr ? o.transform().local_position() : p->transform().transform_point(o.transform().local_position());
}

TEST_F(TransformTest, AWorldPoseReadAgainIsTheOneWorkedOutFromTheLocalsAfterEveryKindOfChange) {
    rt();
    Random random(7);
    // The upper bound must be exclusive: pick(9) has to reach cases 0 to 8, and pick(size) must
    // stay a valid index.
    const auto pick = [&random](int n) { return random.range_int(0, n); };
    const auto spot = [&random](float r) { return Vector3(random.range_float(-r, r), random.range_float(-r, r), random.range_float(-r, r)); };
    const auto turn = [&random] {
        return Quaternion::from_euler(random.range_float(0, 360), random.range_float(0, 360), random.range_float(0, 360));
    };
    // A forest three or four levels deep; copies of subtrees join and leave.
    std::vector<Handle<GameObject>> nodes;
    for (int i = 0; i < 24; ++i) {
        auto o = create_object("n" + std::to_string(i));
        // The first three objects stay roots. Later ones take a parent from those already made, so
        // no cycle can form.
        if (i >= 3) o->set_parent(nodes[static_cast<std::size_t>(pick(i))], false);
        o->transform().set_local_position(spot(5));
        o->transform().set_local_rotation(turn());
        nodes.push_back(o);
    }
    // Handles of destroyed objects stay in nodes and test false, so the draw repeats until it hits
    // a live one. At least one must be live.
    const auto any = [&]() -> GameObject* {
        for (;;) {
            auto& h = nodes[static_cast<std::size_t>(pick(static_cast<int>(nodes.size())))];
            if (h) return h.get();
        }
    };
    // The walk starts at o itself, so an object counts as below itself and self-parenting is
    // caught too.
    const auto is_below = [](const GameObject* o, const GameObject* top) {
        for (; o != nullptr; o = o->parent())
            if (o == top) return true;
        return false;
    };
    const auto change_one = [&] {
        GameObject* o = any();
        Transform& t = o->transform();
        switch (pick(9)) {
            case 0: t.set_local_position(spot(5)); break;
            case 1: t.set_local_rotation(turn()); break;
            case 2: t.set_local_scale(Vector3::one() * (0.5f + static_cast<float>(pick(4)) * 0.5f)); break;
            case 3: t.set_position(spot(8)); break;
            case 4: t.set_rotation(turn()); break;
            case 5: t.translate({0.25f, 0.0f, -0.5f}); break;
            case 6: {
                GameObject* to = pick(5) == 0 ? nullptr : any();
                // Hanging an object under its own descendant would close a loop, and the walks up
                // through parent() would never end.
                if (to != nullptr && is_below(to, o)) to = nullptr;
                o->set_parent(to, pick(2) == 0);
                break;
            }
            case 7:
                if (pick(3) == 0) {
                    GameObject* under = pick(3) == 0 ? nullptr : any();
                    if (under != nullptr && is_below(under, o)) under = nullptr;
                    nodes.push_back(instantiate(o->handle(), under ? under->handle() : Handle<GameObject>{}));
                } else if (std::count_if(nodes.begin(), nodes.end(), [](const auto& h) { return bool(h); }) > 12) {
                    destroy_immediate(o->handle());
                }
                break;
            case 8: t.set_local_euler_angles(spot(180)); break;
        }
    };
    for (int round = 0; round < 600; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // One to three edits pile up before the next check.
        for (int n = pick(3); n >= 0; --n) change_one();
        // Every object, the copies' insides included, each once.
        std::vector<GameObject*> live;
        const auto gather = [&live](const GameObject& o, const auto& self) -> void {
            live.push_back(const_cast<GameObject*>(&o));
            for (const GameObject* k : o.children()) self(*k, self);
        };
        // Starting from roots alone reaches each object once, including children of copies, which
        // have no entry in nodes.
        for (auto& h : nodes)
            if (h && h->parent() == nullptr) gather(*h, gather);
        // Some are read twice: a kept reading must not outlive a change.
        for (GameObject* o : live) {
            // Skipping about a third leaves some poses unread across several rounds of edits.
            if (pick(3) == 0) continue;
            ASSERT_TRUE(same_bits(o->transform().position(), position_from_locals(*o))) << o->name();
            ASSERT_TRUE(same_bits(o->transform().rotation(), rotation_from_locals(*o))) << o->name();
            ASSERT_TRUE(same_bits(o->transform().rotation(), rotation_from_locals(*o))) << o->name();
        }
    }
}

}  // namespace
