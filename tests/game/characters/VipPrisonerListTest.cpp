// The VIP list and what the VIP file keeps of it: one entry per VIP,
// every release takes it out, other stages' entries survive a save.

#include <gtest/gtest.h>

#include <string>

#include "app/ExtensionMethod.h"
#include "data/save/VipPrisonerSave.h"
#include "game/characters/PrisonerManager.h"
#include "game/characters/kinds/PrisonerVip.h"
#include "game/facilities/PrisonerFlowTest.h"
#include "support/SaveFiles.h"

namespace {

using engine::Handle;
using Zuzeze::Data::VipPrisonerSave;
using Zuzeze::Pool::EPool;
using Zuzeze::Prisoner::PrisonerBase;
using Zuzeze::Prisoner::PrisonerManager;
using Zuzeze::Prisoner::PrisonerVip;
using PrisonerHandle = Handle<PrisonerBase>;

// Drives the VIP list through release, load, save and stage change, and reads the result back from
// the saved file. The constant is the name that file is planted and read under. Vip supplies a
// spawned VIP from the pool, the tests register it with PrisonerManager, and DecodedFile turns
// what SaveVipPrisoner wrote into text for an exact comparison, so key order and spacing count.
constexpr const char* kEncodedName = "VgBpAHAAXwBQAHIAaQBzAG8AbgBlAHIAXwBEAGEAdABhAA==";

class VipPrisonerListTest : public flowtest::PrisonerFlowTest {
protected:
    PrisonerHandle Vip()
    {
        PrisonerHandle p = Take(EPool::Vip_Prisoner, {});
        EXPECT_TRUE(p);
        // A helper that returns a value cannot use ASSERT, so an empty handle is reported above
        // and skipped here.
        if (p) p->Spawn(EPool::Vip_Prisoner, Make("Desk"), {});
        return p;
    }

    static std::string DecodedFile()
    {
        const auto raw = savetest::file_text(kEncodedName);
        if (!raw.has_value()) return "<missing>";
        return Kavendro::Core::ExtensionMethod::DecodeFromBase64(*raw).value_or("<not base64>");
    }
};

TEST_F(VipPrisonerListTest, AVipIsListedOnceAndEveryReleaseTakesItOut)
{
    const PrisonerHandle vip = Vip();
    const PrisonerHandle common = Take(EPool::Common_Prisoner, {});
    PrisonerManager::RegistVipPrisoner(vip);
    // Of the four calls only the first adds an entry: the repeat, the common prisoner and the
    // empty handle are ignored.
    PrisonerManager::RegistVipPrisoner(vip);
    PrisonerManager::RegistVipPrisoner(common);
    PrisonerManager::RegistVipPrisoner({});
    ASSERT_EQ(PrisonerManager::VipPrisoners(), std::vector<PrisonerHandle>{vip});

    // Not only the release desk: a restore dropping it, a counter trimming it.
    vip->Release();
    EXPECT_TRUE(PrisonerManager::VipPrisoners().empty());
    PrisonerManager::SaveVipPrisoner();
    EXPECT_EQ(DecodedFile(), "{}") << "a pooled VIP is not saved again";
}

TEST_F(VipPrisonerListTest, SavingKeepsOtherStagesAndAStageReleaseEmptiesTheList)
{
    // An entry of stage 4, foreign to the stage 1 played here, which load and save must carry
    // through.
    savetest::plant(kEncodedName, Kavendro::Core::ExtensionMethod::EncodeToBase64(
                                      R"j({"0":{"Condition":"1", "Id":"5", "Money":"9", "money":{}, "Stage":"4"}})j"));
    PrisonerManager::LoadVipPrisoner();
    const PrisonerHandle p = Vip();
    auto& vip = static_cast<PrisonerVip&>(*p);
    vip._platformId = VipPrisonerSave::FOLLOW_ID;
    vip.SetPurse(30, 30);
    PrisonerManager::RegistVipPrisoner(p);
    PrisonerManager::SaveVipPrisoner();
    // The listed VIP is written first, with FOLLOW_ID as its Id and the purse's 30 as its Money,
    // so the stage 4 entry moves from key 0 to key 1.
    EXPECT_EQ(DecodedFile(),
              std::string(R"j({"0":{"Condition":")j") + std::to_string(static_cast<int>(vip.LastCondition)) +
                  R"j(", "Id":"999999", "Money":"30", "money":{}, "Stage":"1"}, )j"
                  R"j("1":{"Condition":"1", "Id":"5", "Money":"9", "money":{}, "Stage":"4"}})j");

    // The VIP leaves the list but joins the kept entries behind stage 4's, so its 30 is not lost.
    PrisonerManager::ReleaseStageVips(1);
    EXPECT_TRUE(PrisonerManager::VipPrisoners().empty()) << "the next stage starts without them";
    PrisonerManager::SaveVipPrisoner();
    const auto kept = PrisonerManager::KeptVipEntries();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].Stage, 4);
    EXPECT_EQ(kept[1].Stage, 1) << "the left stage's VIP is still saved";
    EXPECT_EQ(kept[1].Money, 30);
}

}  // namespace
