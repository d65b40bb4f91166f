// Cell toilets on the frame clock: when a use spends paper, the break of an
// empty toilet and its refill by a character carrying rolls, the HUD's
// empty-toilet counter through breaks, refills and a replaced cell, and the
// toilet-paper maker's production on its pile.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "data/save/UserData.h"
#include "data/save/UserStageData.h"
#include "engine/world/BoxCollider.h"
#include "framework/util/CallJournal.h"
#include "game/facilities/PoopItem.h"
#include "game/facilities/PrisonerFlowTest.h"
#include "game/facilities/Room.h"
#include "game/facilities/Toilet.h"
#include "game/facilities/ToiletPaperMaker.h"
#include "game/facilities/ToiletStateHelper.h"
#include "game/progression/ToiletPaperOnboard.h"
#include "game/ui/UIManager.h"
#include "game/world/stack/StackPlace.h"
#include "settings/LayerNames.h"
#include "world/ToiletContent.h"

namespace {

using engine::Handle;
using engine::Vector3;
using Kavendro::Statics::DataBase;
using Kavendro::Statics::ECharacterType;
using Kavendro::Statics::RemoteConfig;
using Kavendro::Util::CallJournal;
using Zuzeze::Character::CharacterBase;
using Zuzeze::Common::StackableBase;
using Zuzeze::Toilet::Toilet;
using Zuzeze::Toilet::ToiletPaperMaker;
using Zuzeze::Toilet::ToiletStateHelper;

// Frame counts below are seconds times this. At 60 frames a second, 0.35 s ends at frame 21 and 2
// s at frame 120, so the tests check just before and just after those frames.
constexpr int kFps = 60;

class ToiletTest : public flowtest::PrisonerFlowTest {
protected:
    // Sets one remote value for the test. A row that is already loaded is changed in place, and a
    // table holding the key is parsed only when the lookup finds none.
    static void SetRemote(std::string_view key, const std::string& value)
    {
        if (RemoteConfig* row = DataBase::Get<RemoteConfig>(key)) {
            row->value = value;
            return;
        }
        // The value goes into the JSON text as it stands, without escaping, so pass plain text
        // such as 3 or x, free of quotes and backslashes.
        DataBase::Parse<RemoteConfig>(R"([{"key":""},{"key":")" + std::string(key) + R"(","value":")" + value +
                                      R"("}])");
    }

    /// A registered toilet as a cell's: seat, hidden sign, effects, three
    /// mess spots, a trigger the warden counts in.
    void SetUp() override
    {
        PrisonerFlowTest::SetUp();
        Zuzeze::Data::UserStageData::Level(1);
    }

    /// Away from the characters, so that only the test's own enter and
    /// exit calls reach it.
    Handle<Toilet> MakeToilet(const std::string& name, Vector3 at = {30, 0, 30})
    {
        Handle<engine::GameObject> obj = Make(name);
        obj->transform().set_position(at);
        Handle<Toilet> toilet = obj->add<Toilet>();
        toilet->_layerMask = engine::LayerMask::of_layer(content::kPlayableLayer);
        toilet->_toiletTr = obj->create_child("Seat");
        toilet->_canvas = obj->create_child("Sign");
        toilet->_canvas->set_active(false);
        content::BuildToiletEffects(*obj, *toilet);
        for (int k = 0; k < 3; ++k) toilet->_poopSpawnPos.push_back({obj->create_child("Mess"), {}});
        obj->add<engine::BoxCollider>()->set_is_trigger(true);
        toilet->Init();
        ToiletStateHelper::RegistToliet(toilet);
        return toilet;
    }

    /// The warden's stand-in with `rolls` rolls of the maker in its column.
    Handle<CharacterBase> Carrier(int rolls)
    {
        const Handle<CharacterBase> c = Picker(ECharacterType::Player, 0, {0, 0, 0});
        c->StackingSystem().Init({});
        // Each roll comes off a running maker's pile and may cost frames of waiting, and those
        // frames pass for the toilets of the test as well. With zero rolls no maker is built.
        for (int k = 0; k < rolls; ++k) c->StackingSystem().StackUp(TakeRoll());
        rt().run_frames(30);
        return c;
    }

    /// A roll off the pile of a running maker.
    Handle<StackableBase> TakeRoll()
    {
        if (!maker) {
            maker = content::BuildToiletPaperMaker(*Make("Stage"), {20, 0, 0});
            maker->Init();
        }
        const Handle<Zuzeze::Common::StackPlace> pile = maker->_stackPlace;
        EXPECT_TRUE(RunUntil([pile] { return pile->CurrentCount() > 0; }, 2.0));
        return pile->StaffGetItem();
    }

    /// Back with its maker: queued, or on the pile again.
    bool BackAtTheMaker(const Handle<StackableBase>& roll) const
    {
        // The maker keeps running while a test waits, so a returned roll may already have moved
        // from the queue to the pile; either place counts. The maker must exist, which holds once
        // a carrier with at least one roll was made.
        const auto& queue = maker->ItemQueue();
        const auto& pile = maker->_stackPlace->Items();
        return std::find(queue.begin(), queue.end(), roll) != queue.end() ||
               std::find(pile.begin(), pile.end(), roll) != pile.end();
    }

    static int Hud() { return Zuzeze::UI::UIManager::Instance()->ToiletCount(); }

    // A use is played by its end alone: ToiletExit spends the paper, if any is to be spent, and
    // starts the 2 s until the toilet is free. A failed ASSERT here leaves this helper only, and
    // the calling test goes on.
    static void UseOnce(Toilet& toilet)
    {
        ASSERT_FALSE(toilet.IsUseToilet()) << "free for the next user";
        toilet.ToiletExit();
    }

    Handle<ToiletPaperMaker> maker;
};

// --- spending paper ------------------------------------------------------------------------

struct SpendCase {
    const char* name;
    std::optional<std::string> startLevel;  // none: the key is absent
    int stage;
    int level;
    bool spends;
};

class PaperSpendTest : public ToiletTest, public ::testing::WithParamInterface<SpendCase> {};

// Paper is spent when the start level is above zero, the stage is 1 and the level has reached the
// start level. A start level of 0 switches spending off, though level 5 is above it.
TEST_P(PaperSpendTest, AUseSpendsPaperOnlyOnStageOneFromThePaperLevelOn)
{
    const SpendCase& c = GetParam();
    if (c.startLevel) SetRemote(RemoteConfig::TP_ST_LV, *c.startLevel);
    Zuzeze::Data::UserData::Stage(c.stage);
    Zuzeze::Data::UserStageData::Level(c.level);
    const Handle<Toilet> toilet = MakeToilet("Toilet");
    if (!c.startLevel) {
        ASSERT_EQ(Toilet::PaperCountingStartLevel(), 0) << "the default when the key is absent";
    }
    // This fills the toilet as well as setting its maximum: without spending, the count still
    // reads 2 at the end.
    toilet->SetToiletMaxCount(2);
    for (int use = 1; use <= 2; ++use) {
        UseOnce(*toilet);
        // 121 frames, one past the 2 s. Without the wait the second UseOnce would find the toilet
        // taken. After the second use it also gives an empty toilet the time to free itself, which
        // it must not do.
        rt().run_frames(2 * kFps + 1);
    }
    EXPECT_EQ(toilet->GetUsingCount(), c.spends ? 0 : 2);
    EXPECT_EQ(toilet->IsEmptyPaper(), c.spends);
    EXPECT_EQ(toilet->IsUsed(), c.spends) << "an empty toilet stays taken, a full one frees 2 s after use";
    EXPECT_EQ(Hud(), c.spends ? 1 : 0);
}

// The cases with start level 3 mark the edges: level 3 on stage 1 spends, level 2 is one short,
// and level 9 on stage 2 fails on the stage alone. Text that is no number spends nothing, like 0.
INSTANTIATE_TEST_SUITE_P(
    Levels, PaperSpendTest,
    ::testing::Values(SpendCase{"KeyMissing", std::nullopt, 1, 5, false}, SpendCase{"LevelZero", "0", 1, 5, false},
                      SpendCase{"ThreeAtLevelThree", "3", 1, 3, true}, SpendCase{"ThreeAtLevelTwo", "3", 1, 2, false},
                      SpendCase{"ThreeOnStageTwo", "3", 2, 9, false}, SpendCase{"ShippedOneAtLevelOne", "1", 1, 1, true},
                      SpendCase{"NotANumber", "x", 1, 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToiletTest, AToiletFreesTwoSecondsAfterAUseWithPaperLeft)
{
    SetRemote(RemoteConfig::TP_ST_LV, "1");
    const Handle<Toilet> toilet = MakeToilet("Toilet");
    toilet->SetToiletMaxCount(3);
    UseOnce(*toilet);
    EXPECT_EQ(toilet->GetUsingCount(), 2);
    // 114 frames are 1.9 s, and the 8 after them bring it to 122, or 2.03 s, so the two checks
    // close in on the 2 s from both sides.
    rt().run_frames(2 * kFps - 6);
    EXPECT_TRUE(toilet->IsUsed());
    EXPECT_TRUE(toilet->IsUseToilet()) << "a second user finds it taken";
    rt().run_frames(8);
    EXPECT_FALSE(toilet->IsUsed());
}

// --- breaking and refilling ---------------------------------------------------------------------

TEST_F(ToiletTest, AnEmptyToiletBreaksShowsItsSignCountsOnceAndStartsNoMakerWithoutAStage)
{
    SetRemote(RemoteConfig::TP_ST_LV, "1");
    const Handle<Toilet> toilet = MakeToilet("Toilet");
    toilet->SetToiletMaxCount(1);
    // One use takes the count from 1 to 0. The sign, the counted mark and the HUD are all checked
    // before a frame runs, so the break has to happen within this call.
    UseOnce(*toilet);
    EXPECT_TRUE(toilet->IsEmptyPaper());
    EXPECT_TRUE(toilet->_canvas->active_self()) << "the sign";
    EXPECT_TRUE(toilet->IsCounted());
    EXPECT_EQ(Hud(), 1);
    // Restoring or cheating it empty again does not count it twice.
    toilet->SetUsingCount(0);
    EXPECT_EQ(Hud(), 1);
    EXPECT_EQ(ToiletStateHelper::GetEmptyToiletInstance(), toilet);
    rt().run_frames(3 * kFps);
    EXPECT_TRUE(toilet->IsUsed()) << "taken until refilled";
}

TEST_F(ToiletTest, ARefillTakesOneRollForTheRefillCountAndFiveUsesLaterTheToiletIsEmptyAgain)
{
    SetRemote(RemoteConfig::TP_ST_LV, "1");
    Zuzeze::Data::UserStageData::Level(1);
    const Handle<Toilet> toilet = MakeToilet("Toilet");
    // The maximum 10 differs from the refill count 5, so the checks after the refill can tell
    // which of the two was used.
    toilet->SetToiletMaxCount(10);
    toilet->SetRefillToiletAomount(5);
    toilet->SetUsingCount(0);
    ASSERT_EQ(Hud(), 1);

    // Without paper: nothing, and the warden may come back.
    const Handle<CharacterBase> empty = Carrier(0);
    toilet->on_trigger_enter(BodyOf(empty));
    rt().run_frames(kFps);
    EXPECT_TRUE(toilet->IsEmptyPaper());
    EXPECT_FALSE(toilet->IsRefilling()) << "the refill's handle is cleared";
    EXPECT_EQ(Hud(), 1);
    toilet->on_trigger_exit(BodyOf(empty));
    empty->game_object().set_active(false);

    // With two rolls: one goes, the other stays carried.
    const Handle<CharacterBase> warden = Carrier(2);
    // Both handles are read before the refill shortens the column. The roll comes off the back, so
    // the front one is the roll that stays.
    const Handle<StackableBase> kept = warden->StackingSystem().Items().front();
    const Handle<StackableBase> used = warden->StackingSystem().Items().back();
    toilet->on_trigger_enter(BodyOf(warden));
    // The roll leaves the column at once, with no frame run, while the sign, the count and the HUD
    // change only when the refill ends.
    EXPECT_TRUE(toilet->IsRefilling());
    EXPECT_EQ(warden->StackingSystem().CurrentCount(), 1);
    EXPECT_EQ(warden->StackingSystem().Items().front(), kept);
    // 20 frames are 0.333 s and two more make 0.367 s, so the end of the refill at 0.35 s falls
    // between the two sets of checks.
    rt().run_frames(20);
    EXPECT_TRUE(toilet->_canvas->active_self()) << "the sign hides only after 0.35 s";
    EXPECT_EQ(Hud(), 1);
    rt().run_frames(2);
    EXPECT_FALSE(toilet->IsRefilling());
    EXPECT_FALSE(toilet->_canvas->active_self());
    EXPECT_FALSE(toilet->IsUsed()) << "free again";
    EXPECT_EQ(toilet->GetUsingCount(), 5);
    EXPECT_EQ(toilet->GetToiletMaxCount(), 5) << "the full count becomes the refill count";
    EXPECT_EQ(Hud(), 0);
    EXPECT_EQ(toilet->IsCounted(), false);
    toilet->on_trigger_exit(BodyOf(warden));
    rt().run_frames(kFps);
    EXPECT_TRUE(BackAtTheMaker(used)) << "the used roll went back to the maker";

    // Entering a toilet with paper takes nothing.
    toilet->on_trigger_enter(BodyOf(warden));
    rt().run_frames(kFps);
    EXPECT_EQ(warden->StackingSystem().CurrentCount(), 1);
    toilet->on_trigger_exit(BodyOf(warden));

    // Starts from 5 and leaves 4, 3, 2, 1 and 0. Checking for paper before each use catches a
    // toilet that breaks one use early, and the check after the loop one that breaks late.
    for (int use = 1; use <= 5; ++use) {
        EXPECT_FALSE(toilet->IsEmptyPaper()) << "before use " << use;
        UseOnce(*toilet);
        rt().run_frames(2 * kFps + 1);
    }
    EXPECT_TRUE(toilet->IsEmptyPaper()) << "five uses of a refill";
    EXPECT_EQ(Hud(), 1);

    // The warden comes back with the roll he kept.
    toilet->on_trigger_enter(BodyOf(warden));
    rt().run_frames(kFps);
    EXPECT_EQ(toilet->GetUsingCount(), 5);
    EXPECT_EQ(warden->StackingSystem().CurrentCount(), 0);
    EXPECT_EQ(Hud(), 0);
}

TEST_F(ToiletTest, AColliderWithoutACharacterIsLoggedAndLeavesTheToiletEmpty)
{
    const Handle<Toilet> toilet = MakeToilet("Toilet");
    toilet->SetUsingCount(0);
    Handle<engine::GameObject> stray = Make("Stray");
    stray->set_layer(content::kPlayableLayer);
    const Handle<engine::BoxCollider> body = stray->add<engine::BoxCollider>();
    toilet->on_trigger_enter(*body);
    rt().run_frames(kFps);
    EXPECT_EQ(Errors("충돌된 콜라이더를 받아오지 못했습니다"), 1);
    EXPECT_TRUE(toilet->IsEmptyPaper());
    EXPECT_FALSE(toilet->IsRefilling());
}

// --- the HUD's counter when a cell is replaced -----------------------------------------------

TEST_F(ToiletTest, ReplacingACellWithAnEmptyToiletLowersTheHudCounterByOne)
{
    const auto cell = [this](const std::string& name) {
        Handle<engine::GameObject> obj = Make(name);
        Handle<Zuzeze::Room::Room> room = obj->add<Zuzeze::Room::Room>();
        room->_toilet = MakeToilet(name + "_Toilet");
        room->OnInit();
        return room;
    };
    const Handle<Zuzeze::Room::Room> first = cell("Cell_1");
    const Handle<Zuzeze::Room::Room> second = cell("Cell_2");
    const Handle<Zuzeze::Room::Room> full = cell("Cell_3");
    first->LeftToiletCount(0);
    second->LeftToiletCount(0);
    ASSERT_EQ(Hud(), 2);
    // Release gives the counter back along two paths, and only one of them may take effect: 2 goes
    // to 1, where a double return would give 0.
    first->Release();
    EXPECT_EQ(Hud(), 1) << "once, though the unregistration and the toilet's release both give it back";
    // The toilet can still be read after the release and keeps its zero, so the count alone can't
    // tell whether the HUD has had it back.
    EXPECT_EQ(first->GetToilet()->GetUsingCount(), 0);
    full->Release();
    EXPECT_EQ(Hud(), 1) << "a full toilet was never counted";
    second->Release();
    EXPECT_EQ(Hud(), 0);
    EXPECT_TRUE(ToiletStateHelper::Toilets().empty());
}

// --- the stage's toilets ----------------------------------------------------------------------

TEST_F(ToiletTest, TheMessSearchSkipsCellsInAPrisonEventAndTakesTheFirstOpenedCellWithMess)
{
    const auto cell = [this](const std::string& name) {
        Handle<engine::GameObject> obj = Make(name);
        Handle<Zuzeze::Room::Room> room = obj->add<Zuzeze::Room::Room>();
        room->_toilet = MakeToilet(name + "_Toilet");
        room->OnInit();
        return room;
    };
    // The cells are made in the order in which the search goes through them, and the last check
    // depends on it.
    const Handle<Zuzeze::Room::Room> rioting = cell("Cell_1");
    const Handle<Zuzeze::Room::Room> clean = cell("Cell_2");
    const Handle<Zuzeze::Room::Room> soiled = cell("Cell_3");
    EXPECT_FALSE(ToiletStateHelper::GetPoopPos()) << "no mess anywhere";
    rioting->isEventRoom = true;
    ASSERT_TRUE(rioting->TryToiletPoop({}));
    EXPECT_FALSE(ToiletStateHelper::GetPoopPos()) << "a cell held by a prison event is passed over";
    ASSERT_TRUE(soiled->TryToiletPoop({}));
    ASSERT_TRUE(soiled->TryToiletPoop({}));
    EXPECT_EQ(ToiletStateHelper::GetPoopPos(), soiled->GetToilet()->_poopSpawnPos[0].Pos) << "its first soiled spot";
    rioting->isEventRoom = false;
    EXPECT_EQ(ToiletStateHelper::GetPoopPos(), rioting->GetToilet()->_poopSpawnPos[0].Pos) << "in the cells' order";
    (void)clean;
}

TEST_F(ToiletTest, AStageSwitchEmptiesTheToiletsButKeepsWhereTheNextTourStarts)
{
    (void)MakeToilet("Toilet_A");
    (void)MakeToilet("Toilet_B");
    // Index 1 is the second of the two toilets. Release clears the list and the running tour but
    // not this index, so it can outlive the toilets it pointed at.
    ToiletStateHelper::CamTrackingIdx(1);
    ToiletStateHelper::Release();
    EXPECT_TRUE(ToiletStateHelper::Toilets().empty());
    EXPECT_FALSE(ToiletStateHelper::IsTracking());
    EXPECT_EQ(ToiletStateHelper::CamTrackingIdx(), 1);
    ToiletStateHelper::SetCameraTrackingAtEmptyToilets();
    EXPECT_FALSE(ToiletStateHelper::IsTracking()) << "no toilets: no tour";
}

TEST_F(ToiletTest, TheCheatEmptiesEveryRegisteredToilet)
{
    const Handle<Toilet> a = MakeToilet("Toilet_A");
    const Handle<Toilet> b = MakeToilet("Toilet_B");
    ToiletStateHelper::SetEmptyToiletInstance();
    EXPECT_TRUE(a->IsEmptyPaper());
    EXPECT_TRUE(b->IsEmptyPaper());
    EXPECT_EQ(Hud(), 2);
}

TEST_F(ToiletTest, ThreeMessSpotsRefuseAFourthAndACleanedSpotTakesTheNextMessWhichNeedsItsFullTwoSeconds)
{
    const Handle<Toilet> toilet = MakeToilet("Toilet");
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(toilet->TrySpawnPoop()) << "mess " << k;
    EXPECT_FALSE(toilet->TrySpawnPoop()) << "every spot holds one";
    EXPECT_EQ(toilet->GetPoopCount(), 3);
    // The middle spot is the one cleaned, so the next mess shows whether a freed spot is found
    // again by search and not by taking the next one in line.
    const Handle<engine::GameObject> second = toilet->_poopSpawnPos[1].PoopItem;
    const Handle<Zuzeze::Toilet::PoopItem> mess = second->get_handle<Zuzeze::Toilet::PoopItem>();
    ASSERT_TRUE(mess);
    const Handle<CharacterBase> warden = Carrier(0);
    mess->on_trigger_enter(BodyOf(warden));
    rt().run_frames(2 * kFps + 2);
    ASSERT_FALSE(second->active_self()) << "cleaned";
    EXPECT_EQ(toilet->GetPoopCount(), 2);
    // The result points into the toilet's own list, so the addresses are compared.
    EXPECT_EQ(toilet->GetPoopSpwanPos({}), &toilet->_poopSpawnPos[1]) << "the second spot is free";
    mess->on_trigger_exit(BodyOf(warden));

    ASSERT_TRUE(toilet->TrySpawnPoop());
    const Handle<engine::GameObject> next = toilet->_poopSpawnPos[1].PoopItem;
    ASSERT_TRUE(next && next->active_self()) << "the next mess lies on the freed spot";
    const Handle<Zuzeze::Toilet::PoopItem> again = next->get_handle<Zuzeze::Toilet::PoopItem>();
    EXPECT_FLOAT_EQ(again->Progress(), 0.0f);
    again->on_trigger_enter(BodyOf(warden));
    // 110 frames are 1.83 s and 14 more make 2.07 s. Progress left over from the first cleaning
    // would make the mess vanish before the first check.
    rt().run_frames(2 * kFps - 10);
    EXPECT_TRUE(next->active_self()) << "a reused mess needs its full 2 s";
    rt().run_frames(14);
    EXPECT_FALSE(next->active_self());
}

// --- the maker ------------------------------------------------------------------------------

TEST_F(ToiletTest, TheMakerFillsItsPileOneRollEveryCoolTimeWhileItHasRoomAndMakesMoreWhenOut)
{
    maker = content::BuildToiletPaperMaker(*Make("Stage"), {20, 0, 0});
    const Handle<Zuzeze::Common::StackPlace> pile = maker->_stackPlace;
    ASSERT_TRUE(pile);
    ASSERT_FALSE(maker->game_object().active_self()) << "hidden until it starts";
    maker->Init();
    EXPECT_TRUE(maker->game_object().active_self());
    ASSERT_EQ(maker->ItemPool().size(), 10u) << "a first batch of ten";
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(maker->ItemPool()[static_cast<std::size_t>(k)]->name(), "food_" + std::to_string(k));
        EXPECT_FALSE(maker->ItemPool()[static_cast<std::size_t>(k)]->game_object().active_self());
    }
    EXPECT_EQ(pile->CurrentCount(), 0);
    rt().run_frames(20);
    EXPECT_EQ(pile->CurrentCount(), 0) << "the first roll after 0.35 s";
    rt().run_frames(2);
    EXPECT_EQ(pile->CurrentCount(), 1);
    const int max = pile->MaxCount();
    // Three cool times more than the pile needs, so a maker that ignored the limit would overfill
    // it here.
    rt().run_for(0.35 * (max + 3));
    EXPECT_EQ(pile->CurrentCount(), max) << "never beyond the pile's room";
    // The ten rolls are split between pile and queue: with room for 6, say, 4 would be left
    // queued.
    EXPECT_EQ(static_cast<int>(maker->ItemQueue().size()), 10 - max);

    // Taking rolls away lets it go on; an empty queue makes five more.
    for (int k = 0; k < 30 && maker->ItemPool().size() == 10u; ++k) {
        (void)pile->StaffGetItem();
        // Slightly longer than one cool time, so each roll taken is replaced from the queue. The
        // taken ones aren't given back, and once the queue has run dry the pool grows to 15. The
        // bound of 30 passes ends the loop if that doesn't happen.
        rt().run_for(0.36);
    }
    ASSERT_EQ(maker->ItemPool().size(), 15u) << "ten, then five more";
    // The five new rolls are food_0 to food_4 again, so a name doesn't identify a roll within the
    // pool.
    EXPECT_EQ(maker->ItemPool().back()->name(), "food_4") << "named by their index in the batch";
    rt().run_for(0.36);
    EXPECT_EQ(pile->CurrentCount(), max);

    // A roll is queued once.
    const Handle<StackableBase> queued = maker->ItemQueue().front();
    // The roll is still in the queue when it is returned, so the maker warns and doesn't queue it
    // a second time.
    maker->ReturnItem(queued);
    EXPECT_EQ(CountLines(engine::LogType::Warning, "ReturnItem Enqueue " + queued->name()), 1);

    maker->Release();
    EXPECT_FALSE(maker->IsMaking());
    EXPECT_TRUE(maker->ItemPool().empty());
    EXPECT_TRUE(maker->ItemQueue().empty());
}

TEST_F(ToiletTest, StartingTheMakerMarksItOpenedAndPlaysTheTutorialOncePerStage)
{
    maker = content::BuildToiletPaperMaker(*Make("Stage"), {20, 0, 0});
    ASSERT_FALSE(Zuzeze::Data::UserData::PrisonStage::FirstOpenedToiletPaperMaker());
    maker->Init();
    EXPECT_TRUE(Zuzeze::Data::UserData::PrisonStage::FirstOpenedToiletPaperMaker());
    EXPECT_EQ(CallJournal::Count("ToiletPaperOnboard.Play"), 1);
    rt().run_for(1.0);
    EXPECT_TRUE(Zuzeze::Data::UserData::OnBoard::IsFirstToiletOnBoard()) << "marked when the step starts";
    maker->Release();
    // The stage's saved mark outlives the maker's release, so the second Init must find it and
    // register nothing; the count stays at 1.
    maker->Init();
    EXPECT_EQ(CallJournal::Count("OnBoardManager.RegistOnboard"), 1) << "done on this stage: not registered again";
}

}  // namespace
