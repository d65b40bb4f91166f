// Stage 1 from a fresh install, played with the joystick and taps: paying
// for the purchase that completes the ride gift's trigger group opens the
// gift, a tap takes it, and when the gifted ride runs out the paid ride's
// pad is placed at once; the gift is not offered again after a restart.

#include <gtest/gtest.h>

#include "data/save/UserData.h"
#include "engine/Engine.h"
#include "framework/util/CallJournal.h"
#include "game/boosts/BuffManager.h"
#include "game/boosts/FreeOfferHandlers.h"
#include "game/boosts/IPopup.h"
#include "game/boosts/RVPlatformManager.h"
#include "game/boosts/VehicleHandler.h"
#include "game/boosts/VehiclePopup_Base.h"
#include "game/facilities/StageOneScenario.h"

namespace {

using Kavendro::Util::CallJournal;
using Zuzeze::Buff::BuffManager;
using Zuzeze::Buff::EBuffType;
using Zuzeze::RV::EPlatformType;
using Zuzeze::RV::RVPlatformManager;

class FreeGiftScenarioTest : public scenario::StageOneScenario {
protected:
    FreeGiftScenarioTest()
    {
        // The gift follows the first cell; below the paid ride's level, so
        // only the gift's end can bring the paid pad.
        set_remote_default("FREE_RV_V_TRG_GID", "1000002");
        set_remote_default("FREE_RV_V_DR_MS", "5000");
        user_level = 1;
    }

    static Zuzeze::RV::FreeVehicleHandler* Gift()
    {
        return dynamic_cast<Zuzeze::RV::FreeVehicleHandler*>(RVPlatformManager::GetHandler(EPlatformType::FreeVehicle));
    }
    static Zuzeze::RV::VehiclePopup_Base* GiftPopup()
    {
        return dynamic_cast<Zuzeze::RV::VehiclePopup_Base*>(Gift()->Popup());
    }
    static bool PaidRideUp()
    {
        auto* rides = dynamic_cast<Zuzeze::RV::VehicleHandler*>(RVPlatformManager::GetHandler(EPlatformType::Vehicle));
        for (int i = 0; i < 3; ++i) {
            if (rides->Placement(i)->Controller().IsVisible()) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(FreeGiftScenarioTest, TheTriggerPurchaseOpensTheRideGiftOnceAndItsEndPlacesThePaidRidesPad)
{
    ASSERT_NE(Gift(), nullptr);
    Buy(kCounter, 3);
    EXPECT_FALSE(GiftPopup()->game_object().active_self()) << "not the trigger group";
    CallJournal::Clear();
    Buy(kFirstCell, 3);
    ASSERT_TRUE(RunUntil([] { return GiftPopup()->game_object().active_self(); }, 3.0)) << "the gift opens";
    EXPECT_EQ(CallJournal::Count("RVPlatformManager.ShowPopup"), 1);
    EXPECT_EQ(engine::prefs().get_int("firstFreeVehicle", 1), 0);
    run_for(0.5);

    tap(GiftPopup()->BTN_Reward);
    ASSERT_TRUE(RunUntil([] { return BuffManager::GetBuffCurrentDuration(EBuffType::Vehicle) > 0.0f; }, 3.0))
        << "the ride is given";
    EXPECT_FALSE(GiftPopup()->game_object().active_self());
    EXPECT_EQ(Zuzeze::Data::UserData::Buff::BuffVehicleIdx(), 0) << "the first ride";
    EXPECT_FALSE(PaidRideUp());

    ASSERT_TRUE(RunUntil([] { return BuffManager::GetBuffCurrentDuration(EBuffType::Vehicle) <= 0.0f; }, 8.0));
    ASSERT_TRUE(RunUntil([] { return PaidRideUp(); }, 0.5)) << "the paid ride's pad at once";

    graceful_restart();
    ASSERT_TRUE(game_started());
    EXPECT_FALSE(Gift()->IsFirst()) << "the gift is not offered again";
}

}  // namespace
