#pragma once
// Per stage, the warden's move speed and train capacity and each staff
// kind's capacity, raised in levels bought with stage money (or free after a
// rewarded video) in the upgrade panel of the stage's upgrade room.
//
// Levels are kept per kind and stage in a plain file named by the kind and
// the stage ("Player_1", "Chef_3"), written at once on every change. The
// level tables come from the stage's rows of the character-upgrade sheet
// (CharacterSheetData). Characters register when they are made and read
// their values here; the panel (IView) shows the rows and calls back the
// purchases, which check the money and the level gate before they charge.
//
// The manager is made by the first call that needs it once the save is
// loaded, and released at a stage switch. State belongs to the current
// runtime.

#include <cstdint>
#include <string>

#include "data/sheets/ECharacterType.h"
#include "engine/Handle.h"
#include "game/progression/CharacterSheetData.h"
#include "game/progression/ITargetRoomRedDot.h"
#include "game/progression/UpgradeCharacter.h"

namespace Zuzeze::Character {
class CharacterBase;
}

namespace Zuzeze::Onboard {
class UpgradePopupOnboard;
}

namespace Zuzeze::UI::Upgrade {

class CharacterUpgradeViewController;

/// The saved levels of one kind on one stage.
class CharacterUpgradeData {
public:
    static constexpr const char* KEY_SPEED = "speed";
    static constexpr const char* KEY_CAPACITY = "capacity";

    /// Reads the file `dataPath` (see Load).
    explicit CharacterUpgradeData(std::string dataPath);

    /// The stored level of the type; 0 after an error line for another type.
    [[nodiscard]] int Level(EUpgradeType type) const;
    /// One level more, saved.
    void UpdateData(EUpgradeType type);
    /// Sets the level, saved.
    void SetTypeLevel(EUpgradeType type, int value);
    /// Writes the file; false when nothing was written.
    bool Save() const;

    [[nodiscard]] int Version() const { return _version; }
    [[nodiscard]] const std::string& DataPath() const { return _dataPath; }
    /// The file text of these values.
    [[nodiscard]] std::string Text() const;

private:
    void Load();

    int _speed = 1;
    int _capacity = 1;
    int _version = 0;
    std::string _dataPath;
};

class CharacterUpgradeManager {
public:
    static constexpr const char* KEY_VIEW_PATH = "UI/CharacterUpgrade/UpgradeView";
    static constexpr const char* VIEW_NAME = "UpgradeView";
    static constexpr int ROW_COUNT = 8;

    /// Destroys the panel, stops listening and forgets the stage's data.
    static void Release();
    /// Registers the character under its kind (each character once).
    static void AddCharacter(const engine::Handle<Zuzeze::Character::CharacterBase>& character);
    /// Whether any staff kind (Jailer, Miner, RestaurantStaff, Trainer,
    /// Doctor, Visit) has a registered character that still exists.
    [[nodiscard]] static bool HasWorkers();
    /// The registered characters of a kind; empty for none.
    [[nodiscard]] static const UpgradeCharacter& Characters(Kavendro::Statics::ECharacterType type);
    /// The character's current value for the type: move speed for Speed,
    /// train capacity for Capacity. A stored level above the table is
    /// brought down to its top and saved. Before the save is loaded, the
    /// plain first-level value.
    [[nodiscard]] static float SetCharacterAbility(Kavendro::Statics::ECharacterType type, EUpgradeType upgradeType);
    /// The room that shows the red dot; null when none is set.
    static void TrySetUpgradeRoom(ITargetRoomRedDot* room);
    [[nodiscard]] static ITargetRoomRedDot* UpgradeRoom();
    /// Opens the panel (the warden entered the upgrade room).
    static void Show();
    static void Hide(bool release);
    /// The cheapest purchase the user level allows now; int.MaxValue for none.
    static std::int32_t GetCharacterUpgradeMinCost();
    static void Log();

    /// The stored level of a kind's type on the current stage (made on first use).
    [[nodiscard]] static int Level(Kavendro::Statics::ECharacterType type, EUpgradeType upgradeType);
    /// The file name of a kind's levels on the current stage.
    [[nodiscard]] static std::string DataPath(Kavendro::Statics::ECharacterType type);
    /// The panel; none before the manager is made or without a HUD.
    [[nodiscard]] static CharacterUpgradeViewController* View();
    [[nodiscard]] static Zuzeze::Onboard::UpgradePopupOnboard* CapHint();
    [[nodiscard]] static Zuzeze::Onboard::UpgradePopupOnboard* SpeedHint();

    // The panel's purchase callbacks.
    static void Player_Speed(bool isFree);
    static void Player_Capacity(bool isFree);
    static void Upgrade_Worker_Ability(Kavendro::Statics::ECharacterType type, bool isFree);

    static void SetCharacterAbilityForTests(Kavendro::Statics::ECharacterType type, EUpgradeType upgradeType,
                                            float value);
    static void SetCharacterUpgradeMinCostForTests(std::int32_t cost);

    CharacterUpgradeManager() = delete;
};

}  // namespace Zuzeze::UI::Upgrade
