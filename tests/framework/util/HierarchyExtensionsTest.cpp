/*
 * Checks searches through an object tree by name or path, and layer changes applied to an object
 * together with its descendants. The fixture builds a tree with repeated slot names at different
 * depths, one of them inactive, so that order, duplicates and activity matter. The layer helpers
 * accept an object, a component or a transform, and a layer number or name.
 */
#include "framework/util/HierarchyExtensions.h"

#include <gtest/gtest.h>

#include "engine/world/Layers.h"
#include "support/RuntimeFixture.h"

namespace Kavendro::Util {
namespace {

// Holds nothing; its presence lets a component search tell one Slot_1 from the other.
class Seat : public engine::Behaviour {};

class HierarchyExtensionsTest : public testsupport::RuntimeTest {
protected:
    // Room ─ Slot_1 ─ Slot_2 (active: false)
    //      └ Row ─ Slot_1 (with a Seat) ─ Slot_2
    void SetUp() override
    {
        rt();
        room = engine::create_object("Room");
        // Returns the new child, so a further level can be attached to it or its state changed.
        auto add = [](const engine::Handle<engine::GameObject>& parent, const char* name) {
            auto child = engine::create_object(name);
            child->set_parent(parent);
            return child;
        };
        auto first = add(room, "Slot_1");
        add(first, "Slot_2")->set_active(false);
        row = add(room, "Row");
        seat_slot = add(row, "Slot_1");
        seat_slot->add<Seat>();
        add(seat_slot, "Slot_2");
    }
    engine::Handle<engine::GameObject> room, row, seat_slot;
};

TEST_F(HierarchyExtensionsTest, SearchesWalkDepthFirstInChildOrder)
{
    // This search includes the object it starts from, unlike FindRecursive below, which finds no
    // Room under room.
    EXPECT_EQ(HierarchyExtensions::GetChildWith(room, "Room").id(), room.id());
    EXPECT_EQ(HierarchyExtensions::GetChildWith(row, "Slot_1").id(), seat_slot.id());
    // The prefix is cut off and repeats are dropped: four slots match, but only 1 and 2 are
    // returned.
    EXPECT_EQ(HierarchyExtensions::GetChildNames(room, "Slot_"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(HierarchyExtensions::GetChildsWithName(room, "Slot_2").size(), 2u);
    // The third argument leaves out inactive objects, so only the Slot_2 under Row remains.
    EXPECT_EQ(HierarchyExtensions::GetChildsWithName(room, "Slot_2", true).size(), 1u);
    EXPECT_FALSE(HierarchyExtensions::FindRecursive(room, "Room"));
    EXPECT_EQ(HierarchyExtensions::FindRecursive(room, "Slot_2")->parent()->name(), "Slot_1");
    EXPECT_EQ(HierarchyExtensions::FindTransform(room, "Row/Slot_1").id(), seat_slot.id());
    EXPECT_TRUE(HierarchyExtensions::FindComponent<Seat>(room, "Row/Slot_1"));
    // The path is followed from room itself, and the Slot_1 directly below it has no Seat.
    EXPECT_FALSE(HierarchyExtensions::FindComponent<Seat>(room, "Slot_1"));
    EXPECT_FALSE(HierarchyExtensions::FindEngineObject({}, "Row"));
}

TEST_F(HierarchyExtensionsTest, LayersOfWholeSubTreesAndMasks)
{
    HierarchyExtensions::SetLayerWithChildren(row, 5);
    EXPECT_EQ(row->layer(), 5);
    EXPECT_EQ(seat_slot->child(0).layer(), 5);
    EXPECT_EQ(room->layer(), 0);
    HierarchyExtensions::SetLayerWithChildren({}, 5);
    EXPECT_TRUE(logged("[SetLayerWithChildren] This object is null !"));

    for (int layer = 0; layer < 4; ++layer) {
        SCOPED_TRACE(layer);
        // The mask 0b1010 has bits 1 and 3 set, and a layer's number is its bit position.
        EXPECT_EQ(HierarchyExtensions::HasLayer(0b1010u, layer), layer == 1 || layer == 3);
    }
}

TEST_F(HierarchyExtensionsTest, TheObjectMayBeGivenByAComponentOrItsTransformAndTheLayerByName)
{
    engine::Layers::set_layer_name(8, "Seats");
    const engine::Handle<Seat> seat = seat_slot->get_handle<Seat>();
    HierarchyExtensions::SetLayerWithChildren(seat, "Seats");
    EXPECT_EQ(seat_slot->layer(), 8);
    EXPECT_EQ(seat_slot->child(0).layer(), 8);
    EXPECT_EQ(row->layer(), 0) << "only the object of the component and below";

    // Overwrites the layer 8 given to the seat's objects above, so the 3 read below comes from
    // this call.
    HierarchyExtensions::SetLayerWithChildren(row->transform(), 3);
    EXPECT_EQ(row->layer(), 3);
    EXPECT_EQ(seat_slot->child(0).layer(), 3);
    HierarchyExtensions::SetLayerWithChildren(room->transform(), "Seats");
    EXPECT_EQ(room->child(0).child(0).layer(), 8) << "inactive descendants too";
    HierarchyExtensions::SetLayerWithChildren(seat, 2);
    EXPECT_EQ(seat_slot->layer(), 2);

    HierarchyExtensions::SetLayerWithChildren(room, "NoSuchLayer");
    EXPECT_EQ(room->layer(), 8) << "an unknown name changes nothing";
    EXPECT_TRUE(logged_fragment("No layer is named \"NoSuchLayer\""));
    // The component goes with its object, so seat is now a dead handle; the name form and the
    // number form must each report it.
    engine::destroy_immediate(seat_slot);
    HierarchyExtensions::SetLayerWithChildren(seat, "Seats");
    HierarchyExtensions::SetLayerWithChildren(seat, 1);
    EXPECT_EQ(rt().log().count(engine::LogType::Error), 3u) << "two absent objects and one unknown name";
}

}  // namespace
}  // namespace Kavendro::Util
