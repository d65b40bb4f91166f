// The gate to the next prison on stage 1: its purchase adds the play time to
// the stage's total, sends the purchase event with the next stage and then
// opens that stage on the world map, in that order; the world-map button's
// appearance plays once, at the unlock level.

#include <gtest/gtest.h>

#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "framework/util/CallJournal.h"
#include "game/world/building/NextStage.h"
#include "game/world/platform/PlatformKinds.h"
#include "game/world/purchase/CoinPurchasePlace.h"
#include "support/game/GameTest.h"

namespace {

using engine::Handle;
using Kavendro::Util::CallJournal;
using Zuzeze::Building::NextWorldPlatform;

class NextWorldPlatformTest : public testsupport::GameTest {
protected:
    Handle<NextWorldPlatform> Gate(int nextStage)
    {
        Handle<engine::GameObject> obj = rt().create_object("Gate");
        Handle<NextWorldPlatform> gate = obj->add<NextWorldPlatform>();
        gate->_purchasePlace = obj->create_child("Place")->add<Zuzeze::Purchase::CoinPurchasePlace>();
        Handle<Zuzeze::Common::NextStage> building = obj->create_child("Building")->add<Zuzeze::Common::NextStage>();
        building->_nextStageLevel = nextStage;
        gate->_building = building;
        return gate;
    }
};

TEST_F(NextWorldPlatformTest, BuyingTheGateCountsThePlayTimeSendsTheEventThenOpensTheNextStage)
{
    rt();
    const Handle<NextWorldPlatform> gate = Gate(2);
    gate->OnInit();
    gate->OnInit();  // a second set-up adds no second set of handlers
    EXPECT_EQ(gate->NextStageLevel(), 2);
    run_for(3.0);
    const float before = Zuzeze::Data::UserStageData::Stage(1).Total_PT;
    CallJournal::Clear();

    gate->_purchasePlace->PurchaseEvent().invoke();

    EXPECT_GT(Zuzeze::Data::UserStageData::Stage(1).Total_PT, before) << "the play time joins the stage's total";
    ASSERT_EQ(CallJournal::Count("AnalyticsHelper.SendNextStagePlacePurchase"), 1);
    ASSERT_EQ(CallJournal::Count("WorldMapManager.UnlockNextWorld"), 1);
    EXPECT_LT(CallJournal::IndexOf("AnalyticsHelper.SendNextStagePlacePurchase"),
              CallJournal::IndexOf("WorldMapManager.UnlockNextWorld"));
    EXPECT_EQ(CallJournal::LastArgs("WorldMapManager.UnlockNextWorld"), "2");
    EXPECT_EQ(CallJournal::LastArgs("AnalyticsHelper.SendNextStagePlacePurchase").rfind("2, ", 0), 0u);
}

TEST_F(NextWorldPlatformTest, TheWorldMapButtonAppearsOnceAtTheUnlockLevel)
{
    set_remote_default("WM_ICON_LV", "5");
    set_remote_default("WM_ICON_ID", "-1");
    rt();
    const Handle<NextWorldPlatform> gate = Gate(2);
    gate->OnInit();
    CallJournal::Clear();
    gate->WorldMapOpenPopup(4);
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendWorldmap_Funnel"), 0) << "below the unlock level";
    gate->WorldMapOpenPopup(5);
    gate->WorldMapOpenPopup(6);
    EXPECT_EQ(CallJournal::Count("AnalyticsHelper.SendWorldmap_Funnel"), 1) << "the first time only";
    EXPECT_EQ(CallJournal::LastArgs("AnalyticsHelper.SendWorldmap_Funnel"), "0, 5");
    EXPECT_TRUE(Zuzeze::Data::UserData::PrisonStage::FirstOnWorldIcon()) << "marked done";
}

}  // namespace
