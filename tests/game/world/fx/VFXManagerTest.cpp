// The effect pools: built from the manager's template entry by entry, grown
// a batch at a time, used in turn past 100 copies, and rid of copies that
// died with the objects they were parented to, on both ways of taking one.

#include "game/world/fx/VFXManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "fx/EffectTemplates.h"
#include "game/world/StageTest.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::ParticleEmitter;
using Zuzeze::FX::EParticle;
using Zuzeze::FX::VFXManager;

// The helpers hold no state of their own and ask the manager through its static calls, so a test
// can destroy the manager and go on using them with the next one.
class VFXManagerTest : public stagetest::StageTest {
protected:
    /// The pool's copies.
    [[nodiscard]] static const std::vector<Handle<ParticleEmitter>>& Copies(EParticle kind)
    {
        const VFXManager::VFX* pool = VFXManager::GetPool(kind);
        EXPECT_NE(pool, nullptr);
        return *pool->Particle;
    }

    /// Shows the effect and answers the copy that played.
    static Handle<ParticleEmitter> Play(EParticle kind, const Handle<GameObject>& parent = {})
    {
        // The last argument is the loop flag. With false the copy plays once and goes idle by
        // itself, which is what the tests wait for with run_for(1.0).
        return VFXManager::ShowLoop(kind, {1.0f, 2.0f, 3.0f}, parent, false);
    }

    /// A pool of `copies` copies, every one of them playing.
    static void GrowTo(EParticle kind, std::size_t copies)
    {
        // The null check comes first because Copies dereferences the pool. No time may pass inside
        // the loop: the pool grows only when all its copies are busy. In batches of 3, the 100th
        // play finds 99 busy copies and takes the pool to 102.
        while (VFXManager::GetPool(kind) == nullptr || Copies(kind).size() < copies) {
            (void)Play(kind);
        }
    }

    /// Replaces the manager's template before its first use.
    void Entries(const std::vector<VFXManager::VFX>& entries)
    {
        // The list is captured by value, so the builder has its own entries whenever a manager is
        // made from the template, even after the caller's list is gone.
        rt().resources().register_template(VFXManager::KEY_PATH, [entries](GameObject& root) {
            root.add<VFXManager>()->_vfxs = entries;
        });
    }

    static VFXManager::VFX Entry(EParticle kind, bool withList = true)
    {
        VFXManager::VFX entry;
        entry.Type = kind;
        // A batch of two, so a built entry ends with two copies, the number the stop test looks
        // for.
        entry.Capacity = 2;
        // An emplaced list is empty but present. Without it Particle holds no value at all, which
        // is the case the build reports as EMPTY_PREFAB.
        if (withList) {
            entry.Particle.emplace();
        }
        return entry;
    }
};

TEST_F(VFXManagerTest, TheShippedManagerHasABatchOfEveryKindNamedInTurnAndKeptAcrossLoads)
{
    const Handle<VFXManager> manager = VFXManager::Instance();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->name(), "VFXManager");
    for (int i = 0; i < Zuzeze::FX::kEParticleCount; ++i) {
        const auto kind = static_cast<EParticle>(i);
        const std::string name(Zuzeze::FX::EParticleName(kind));
        // An assert, because the next line reads index 2 and needs three copies to be there.
        ASSERT_EQ(Copies(kind).size(), static_cast<std::size_t>(content::kEffectBatch)) << name;
        EXPECT_EQ(Copies(kind)[2]->name(), name + "_3") << "the third copy ends in 3";
        EXPECT_EQ(Copies(kind)[0]->game_object().parent(), &manager->game_object());
    }
    // The handle turns false once its object is destroyed, so it shows whether the first manager
    // survived. Comparing it with a fresh Instance call also rules out a second one.
    engine::load_scene(1);
    step();
    EXPECT_TRUE(manager) << "kept across scene loads";
    EXPECT_EQ(VFXManager::Instance(), manager);
}

TEST_F(VFXManagerTest, AFreeCopyIsReusedAndABusyPoolGrowsByABatch)
{
    // No frame runs between these plays, so each copy is still busy when the next is asked for.
    const Handle<ParticleEmitter> first = Play(EParticle::FX_Hit);
    const Handle<ParticleEmitter> second = Play(EParticle::FX_Hit);
    const Handle<ParticleEmitter> third = Play(EParticle::FX_Hit);
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_EQ(Copies(EParticle::FX_Hit).size(), 3u);
    const Handle<ParticleEmitter> fourth = Play(EParticle::FX_Hit);
    EXPECT_EQ(Copies(EParticle::FX_Hit).size(), 6u) << "all three busy: a new batch";
    // A new batch goes to the end of the list as copies 4 to 6, and the play that caused it takes
    // number 6, not number 4.
    EXPECT_EQ(fourth, Copies(EParticle::FX_Hit).back()) << "the last copy of the list plays";
    EXPECT_EQ(fourth->name(), "FX_Hit_6");
    run_for(1.0);  // the copies have played out
    // With idle copies around, the scan takes the first from the front of the list, so copy 1
    // plays again and nothing is added.
    EXPECT_EQ(Play(EParticle::FX_Hit), first);
    EXPECT_EQ(Copies(EParticle::FX_Hit).size(), 6u);
}

TEST_F(VFXManagerTest, APoolGrownPast100HandsOutItsCopiesInTurnWhilePlaying)
{
    // 102 is the first multiple of the batch of 3 above 100; at 99 the pool would still be scanned
    // for a free copy.
    GrowTo(EParticle::Heal, 102);
    const std::vector<Handle<ParticleEmitter>> copies = Copies(EParticle::Heal);
    ASSERT_EQ(copies.size(), 102u);
    // No time has passed since the growth, so a scan would find busy copies and add a batch. The
    // turn ignores that: 101 plays take indices 0 to 100, and the 102nd starts at 0 again without
    // reaching index 101.
    for (std::size_t i = 0; i <= 100; ++i) {
        ASSERT_EQ(Play(EParticle::Heal), copies[i]) << "turn " << i;
    }
    EXPECT_EQ(Play(EParticle::Heal), copies[0]) << "after 101 turns the count starts again";
    EXPECT_EQ(Copies(EParticle::Heal).size(), 102u) << "no new batch while in turn";
}

struct DeadCopyCase {
    const char* name;
    // GoogleTest finds this by argument-dependent lookup and prints the case by its name instead
    // of as raw bytes.
    friend void PrintTo(const DeadCopyCase& c, std::ostream* os) { *os << c.name; }
    std::size_t poolSize;  ///< 3: the scan; 102: the turn past 100
};

class VFXDeadCopyTest : public VFXManagerTest, public ::testing::WithParamInterface<DeadCopyCase> {};

TEST_P(VFXDeadCopyTest, ACopyDestroyedWithItsParentIsDroppedAndTheNextOnePlays)
{
    GrowTo(EParticle::Out, GetParam().poolSize);
    run_for(1.0);  // every copy idle again
    // Taken by value: the pool drops the dead copy later, and before[1] must still mean the second
    // copy of the old list.
    const std::vector<Handle<ParticleEmitter>> before = Copies(EParticle::Out);
    // The copy next in line goes with the object it was shown on.
    const Handle<GameObject> cell = Make("Cell");
    const Handle<ParticleEmitter> lost = Play(EParticle::Out, cell);
    ASSERT_EQ(lost, before[0]);
    // The scan meets the lost copy first anyway. In turn, the play on the cell used index 0, so
    // 100 more plays use 1 to 100 and the count is back at 0.
    if (GetParam().poolSize > 100) {
        // Come round again to the lost copy.
        for (std::size_t i = 1; i <= 100; ++i) {
            (void)Play(EParticle::Out);
        }
    }
    // The copy is a child of the cell and is destroyed with it at once, which leaves a dead handle
    // at the front of the pool.
    engine::destroy_immediate(cell.get());
    ASSERT_FALSE(lost);

    const Handle<ParticleEmitter> played = Play(EParticle::Out);
    ASSERT_TRUE(played) << "the effect still plays";
    EXPECT_TRUE(played->is_playing());
    // For the scan this is the first idle copy left. For the turn it may still be playing from the
    // loop above and is taken all the same.
    EXPECT_EQ(played, before[1]);
    EXPECT_EQ(Copies(EParticle::Out).size(), before.size() - 1) << "the dead copy left the pool";
    EXPECT_EQ(log().count(engine::LogType::Exception), 0u);
}

// The case name becomes the end of the test's name, so it may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(BothWays, VFXDeadCopyTest,
                         ::testing::Values(DeadCopyCase{"Scan", 3}, DeadCopyCase{"InTurn", 102}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VFXManagerTest, TheBuildStopsAtADuplicateKindOrAnEntryWithoutAList)
{
    struct Case {
        const char* name;
        std::vector<VFXManager::VFX> entries;
        const char* error;
    };
    // The faulty entry is second in both lists: Heal before it shows what is kept, and Out after
    // it shows that nothing more is built.
    const Case cases[] = {
        {"duplicate", {Entry(EParticle::Heal), Entry(EParticle::Heal), Entry(EParticle::Out)}, VFXManager::DUPLICATE_KEY},
        {"no list", {Entry(EParticle::Heal), Entry(EParticle::Sleep, false), Entry(EParticle::Out)},
         VFXManager::EMPTY_PREFAB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A living manager would be answered again and the new template never used. Instance
        // builds one when there is none, so the first case also begins by destroying a manager.
        if (const Handle<VFXManager> old = VFXManager::Instance()) {
            engine::destroy_immediate(&old->game_object());
        }
        Entries(c.entries);
        // Drops the lines of earlier builds, so the count of one below belongs to this case alone.
        rt().log().clear_capture();
        ASSERT_TRUE(VFXManager::Instance());
        EXPECT_EQ(CountLines(engine::LogType::Error, c.error), 1);
        ASSERT_NE(VFXManager::GetPool(EParticle::Heal), nullptr) << "entries before the fault are built";
        EXPECT_EQ(Copies(EParticle::Heal).size(), 2u);
        EXPECT_EQ(VFXManager::GetPool(EParticle::Out), nullptr) << "the build stopped";
        EXPECT_FALSE(VFXManager::ShowLoop(EParticle::Out, {}, {}, false)) << "a kind without a pool plays nothing";
    }
}

TEST_F(VFXManagerTest, TheThreeFormsPlaceParentAndScaleTheirCopy)
{
    const Handle<VFXManager> manager = VFXManager::Instance();
    const Handle<GameObject> prisoner = Make("Prisoner");
    prisoner->transform().set_position({10.0f, 0.0f, 0.0f});

    VFXManager::Show(EParticle::Emoji_Happy, {10.0f, 2.0f, 0.0f}, prisoner);
    const Handle<ParticleEmitter> shown = Copies(EParticle::Emoji_Happy)[0];
    EXPECT_EQ(shown->game_object().parent(), prisoner.get());
    // The position is in world space. Taken as local to the prisoner at x = 10, it would put the
    // copy at x = 20.
    EXPECT_EQ(shown->transform().position(), (engine::Vector3{10.0f, 2.0f, 0.0f}));
    EXPECT_TRUE(shown->is_playing());

    VFXManager::Show(EParticle::Emoji_Sad, {4.0f, 0.0f, 0.0f});
    EXPECT_EQ(Copies(EParticle::Emoji_Sad)[0]->game_object().parent(), &manager->game_object())
        << "without a parent, under the manager";

    // The prisoner is passed here too, but the copy stays under the manager, so it neither moves
    // with the prisoner nor is destroyed with it.
    VFXManager::Show(EParticle::Upgrade_Speed, {0.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, prisoner);
    const Handle<ParticleEmitter> scaled = Copies(EParticle::Upgrade_Speed)[0];
    EXPECT_EQ(scaled->game_object().parent(), &manager->game_object()) << "the scaled form keeps the parent";
    EXPECT_EQ(scaled->transform().local_scale(), (engine::Vector3{2.0f, 2.0f, 2.0f}));
    EXPECT_TRUE(scaled->is_playing());

    const Handle<ParticleEmitter> fight = VFXManager::ShowLoop(EParticle::FX_Fight, {}, prisoner, true);
    run_for(5.0);
    EXPECT_TRUE(fight->is_playing()) << "the fight cloud loops until its caller stops it";
    fight->stop();
    EXPECT_FALSE(fight->is_playing());
}

}  // namespace
