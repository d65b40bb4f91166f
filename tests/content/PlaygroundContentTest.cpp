// Stage 1's playground as shipped: its platform, its zones and its four
// stations in the sheet's kind order, each with its prop, opened with the
// playground and reading the shipped action times.

#include <gtest/gtest.h>

#include <string>

#include "game/facilities/FacilityManager.h"
#include "game/facilities/FacilityPlatform.h"
#include "game/facilities/FollowZone.h"
#include "game/facilities/PlayGroundFacility.h"
#include "game/facilities/PlayGroundItem.h"
#include "game/facilities/PlayGroundSeat.h"
#include "game/facilities/PrisonerStatusTrigger.h"
#include "game/facilities/WatingLine.h"
#include "game/world/currency/CurrencyPlace.h"
#include "game/world/WorldManager.h"
#include "support/game/GameTest.h"

namespace {

using Zuzeze::Common::ForFacility::EFacility;
using Zuzeze::Common::ForFacility::FacilityManager;
using Zuzeze::Common::ForFacility::FacilityPlatform;
using Zuzeze::Common::ForFacility::PlayGroundFacility;
using Zuzeze::Common::ForFacility::PlayGroundSeat;
using Zuzeze::Prisoner::EPrisonerCondition;
using ESeatType = PlayGroundSeat::ESeatType;

// Follows one playground from its platform to its building, stations and props, then builds it and
// reads the opened state. The platform is looked up by this fixed id, which also has to be what
// the manager returns for the playground once it is built. Stations are checked by position: index
// k picks the expected kind, the station and, after building, its action time, so the three lists
// must keep the same order. References are compared before InitBuilding runs, and opening and
// times after it.
constexpr int kPlayground = 1000600;

// The fixture has no SetUp of its own, so the test calls rt() itself before it asks whether the
// game has started.
class PlaygroundContentTest : public testsupport::GameTest {};

TEST_F(PlaygroundContentTest, StageOnesPlaygroundHasFourStationsWithTheirPropsAndOpensWithThem)
{
    rt();
    ASSERT_TRUE(game_started());
    run_for(1.0);
    auto* platform = dynamic_cast<FacilityPlatform*>(Zuzeze::WorldManager::Instance().GetPlatform(kPlayground));
    ASSERT_NE(platform, nullptr) << "the playground's platform";
    EXPECT_EQ(platform->_facilityType, EFacility::PlayGround);
    EXPECT_TRUE(platform->_moneyPlace);
    auto* playground = dynamic_cast<PlayGroundFacility*>(platform->Building().get());
    ASSERT_NE(playground, nullptr);
    EXPECT_EQ(playground->_recoveryTypeBuilding, EPrisonerCondition::Health);
    ASSERT_TRUE(playground->_statusCollider);
    EXPECT_EQ(playground->_statusCollider->_condition, EPrisonerCondition::Health);
    EXPECT_TRUE(playground->_waitingLine);
    ASSERT_TRUE(playground->_followZone);
    // The playground holds the zone as a game object, so the component has to be looked for on it;
    // having the object alone is not enough.
    EXPECT_NE(playground->_followZone->get<Zuzeze::Common::FollowZone>(), nullptr);

    // The stations in the order of the sheet's list, each with its prop.
    const ESeatType kinds[] = {ESeatType::Pullup, ESeatType::BasketBall, ESeatType::Barbell, ESeatType::Soccer};
    // Both sizes are asserted before the loop, which indexes the tables up to 3.
    ASSERT_EQ(playground->_tables.size(), 4u);
    ASSERT_EQ(platform->_childTables.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(PlayGroundSeat::SeatTypeName(kinds[k]));
        const auto& seat = playground->_tables[k];
        ASSERT_TRUE(seat);
        EXPECT_EQ(seat->GetHealthSeatType(), kinds[k]);
        EXPECT_TRUE(seat->Info().TR_Seat());
        // The station keeps its own reference to the zone, and it has to be the very object the
        // playground holds, not a second zone.
        EXPECT_EQ(seat->_followZone, playground->_followZone) << "served players wait in the playground's zone";
        EXPECT_EQ(seat->MoneyPlace(), platform->_moneyPlace) << "paid into the playground's pile";
        Zuzeze::Common::PlayGroundItem* prop = seat->Info().Item();
        ASSERT_NE(prop, nullptr);
        EXPECT_TRUE(prop->Item());
        // Props share one base type, so each kind of station is told by a cast to the type it
        // needs. A prop of the wrong type gives null.
        switch (kinds[k]) {
            case ESeatType::Pullup:
                EXPECT_NE(dynamic_cast<Zuzeze::Common::Pullup*>(prop), nullptr);
                break;
            case ESeatType::Barbell: {
                auto* barbell = dynamic_cast<Zuzeze::Common::Barbell*>(prop);
                ASSERT_NE(barbell, nullptr);
                EXPECT_TRUE(barbell->_startTR) << "its rack";
                break;
            }
            case ESeatType::BasketBall:
            case ESeatType::Soccer: {
                // This cast has to succeed at the soccer station too, so a PG_Soccer prop must
                // also be a BasketBall.
                auto* ball = dynamic_cast<Zuzeze::Common::BasketBall*>(prop);
                ASSERT_NE(ball, nullptr);
                // Compares two yes-or-no answers, so it works both ways: a soccer prop at the
                // basketball station gives true against false and fails, and so does a plain
                // basketball at the soccer station.
                EXPECT_EQ(dynamic_cast<Zuzeze::Common::PG_Soccer*>(prop) != nullptr, kinds[k] == ESeatType::Soccer);
                // The length is fixed before the two ends are read by index.
                ASSERT_EQ(ball->_endTR.size(), 2u) << "the hit and the miss";
                EXPECT_TRUE(ball->_endTR[0] && ball->_endTR[1]);
                ASSERT_TRUE(ball->_rigid);
                // A kinematic body is not moved by forces or gravity, so the ball stays where the
                // template puts it until play begins.
                EXPECT_TRUE(ball->_rigid->is_kinematic) << "at rest";
                EXPECT_TRUE(ball->_vfx);
                break;
            }
        }
    }

    // Built as a purchase builds it: the need registers and the stations
    // open with the shipped action times, "4,5,3,3".
    platform->game_object().set_active(true);
    platform->InitBuilding();
    // Opening is checked after a second of running, not directly after the call, so that start-up
    // spread over several frames is finished.
    run_for(1.0);
    EXPECT_EQ(FacilityManager::GetFacilityID(EFacility::PlayGround), kPlayground);
    // Runs parallel to the kinds above: pull-up 4, basketball 5, barbell 3 and soccer 3 seconds.
    // Reordering the stations means reordering this list as well.
    const float times[] = {4.0f, 5.0f, 3.0f, 3.0f};
    for (std::size_t k = 0; k < 4; ++k) {
        const auto& seat = playground->_tables[k];
        EXPECT_TRUE(seat->IsOpendTable()) << k;
        EXPECT_FLOAT_EQ(seat->ActionDelay(), times[k]) << k;
    }
    // The whole log is counted, so errors from loading and from building both fail the test.
    EXPECT_EQ(rt().log().count(engine::LogType::Error), 0u);
    EXPECT_EQ(rt().log().count(engine::LogType::Exception), 0u);
}

}  // namespace
