/*
 * Checks a list of characters at two levels: UpgradeCharacter on its own, then the static
 * CharacterUpgradeManager, which is handed one character at a time and asked whether it has
 * workers. In both, a destroyed character stops counting without being removed by hand. The
 * manager keeps its characters between calls, so its test clears them with Release before each new
 * staff kind.
 */
#include "game/progression/UpgradeCharacter.h"

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "game/progression/CharacterUpgradeManager.h"
#include "game/world/character/CharacterBase.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::Handle;
using Kavendro::Statics::ECharacterType;
using Zuzeze::Character::CharacterBase;
using Zuzeze::UI::Upgrade::CharacterUpgradeManager;
using Zuzeze::UI::Upgrade::UpgradeCharacter;

class UpgradeCharacterTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override { rt(); }

    static Handle<CharacterBase> Figure(ECharacterType type)
    {
        Handle<CharacterBase> figure = engine::create_object("Figure")->add<CharacterBase>();
        figure->_characterType = type;
        return figure;
    }
};

TEST_F(UpgradeCharacterTest, ACharacterIsListedOnceInOrderAndADestroyedOneLeaves)
{
    const Handle<CharacterBase> a = Figure(ECharacterType::Jailer);
    const Handle<CharacterBase> b = Figure(ECharacterType::Jailer);
    UpgradeCharacter list(a);
    list.AddCharacter(a);
    list.AddCharacter(b);
    // Of the four handles passed in, two stay: the constructor already took a, the second a is a
    // duplicate, and an empty handle is not stored.
    list.AddCharacter({});
    EXPECT_EQ(list.Size(), 2);
    EXPECT_EQ(list.First(), a);
    EXPECT_EQ(list.GetCharacter(1), b);
    EXPECT_FALSE(list.GetCharacter(2));

    // No remove call follows, so the list itself has to leave out the dead object; b then moves
    // from index 1 to the front.
    engine::destroy_immediate(a);
    EXPECT_EQ(list.Size(), 1);
    EXPECT_EQ(list.GetFirstCharacter(), b);
}

TEST_F(UpgradeCharacterTest, OnlyFirstOfAnEmptyListComplains)
{
    UpgradeCharacter list;
    const std::size_t errors = log().count(engine::LogType::Error);
    EXPECT_FALSE(list.GetFirstCharacter());
    // This must be read before First runs, because First logs EMPTY on the same empty list.
    EXPECT_EQ(log().count(engine::LogType::Error), errors);
    EXPECT_FALSE(list.First());
    EXPECT_TRUE(logged_fragment(UpgradeCharacter::EMPTY));
}

TEST_F(UpgradeCharacterTest, WorkersAreTheStaffKindsAndReleaseForgetsThem)
{
    CharacterUpgradeManager::AddCharacter(Figure(ECharacterType::Player));
    CharacterUpgradeManager::AddCharacter(Figure(ECharacterType::Guard));
    CharacterUpgradeManager::AddCharacter(Figure(ECharacterType::Cleaner));
    EXPECT_FALSE(CharacterUpgradeManager::HasWorkers()) << "the warden and the rewarded guards are no staff";

    for (const ECharacterType staff : {ECharacterType::Jailer, ECharacterType::Miner, ECharacterType::RestaurantStaff,
                                       ECharacterType::Trainer, ECharacterType::Doctor, ECharacterType::Visit}) {
        // Clears the three non-staff characters on the first pass and the destroyed worker on
        // later ones, so a true answer can only come from the worker added next.
        CharacterUpgradeManager::Release();
        const Handle<CharacterBase> worker = Figure(staff);
        CharacterUpgradeManager::AddCharacter(worker);
        EXPECT_TRUE(CharacterUpgradeManager::HasWorkers()) << static_cast<int>(staff);
        engine::destroy_immediate(worker);
        EXPECT_FALSE(CharacterUpgradeManager::HasWorkers()) << "a destroyed worker does not count";
    }
    // A Doctor counted as staff in the loop and is not destroyed here, so the false below is the
    // work of Release.
    CharacterUpgradeManager::AddCharacter(Figure(ECharacterType::Doctor));
    CharacterUpgradeManager::Release();
    EXPECT_FALSE(CharacterUpgradeManager::HasWorkers());
}

}  // namespace
