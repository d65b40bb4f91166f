#pragma once
// The shipped game on a fresh data folder: the shipped scenes and content,
// every outside service a local stand-in, and the start-up run to the game
// scene before the test body sees the runtime. Scenarios build on this:
//
//     class WardenTest : public testsupport::GameTest {};
//     TEST_F(WardenTest, WalksWhileTheJoystickIsHeld) {
//         finger.press(joystick);
//         finger.drag_by({0, 150}, 10);
//         run_for(2.0);
//         finger.release();
//         graceful_restart();           // or restart(), as a kill
//         EXPECT_TRUE(saved_text("UserData"));
//     }
//
// rt() makes and starts the game on first use; set `config` fields,
// `start_up` and `stage` in the test's constructor or SetUp before that.
// Both restarts bring the new runtime to the same point on the same folders.

#include <optional>
#include <string>
#include <vector>

#include "support/Finger.h"
#include "support/RuntimeFixture.h"

namespace testsupport {

/// How far a new runtime is taken before the test body sees it.
enum class StartUp {
    /// Until the game scene has started, the loading screen skipping its
    /// logo and its 5 s gauge (a test switch of the loading screen).
    Quick,
    /// Until the game scene has started, the loading screen as shipped.
    Shipped,
    /// Booted only: scene 0 built, no frame run, the loading screen as shipped.
    Booted,
};

class GameTest : public RuntimeTest {
protected:
    /// Simulated seconds the start-up may take before the test fails.
    static constexpr double kStartUpLimit = 60.0;

    GameTest();

    /// Runs frames until the game scene has started; fails the test when it
    /// has not within kStartUpLimit.
    void run_to_game();
    [[nodiscard]] static bool game_started();
    /// Stage 1's opening is running (it plays while the counter is not bought).
    [[nodiscard]] static bool opening_plays();
    /// When the opening plays: waits for its welcome dialog's close button
    /// and taps it with `finger`, as a player does, then waits for the
    /// opening to end (the HUD back, the warden free, the camera back on
    /// the warden). Fails the test when
    /// the dialog does not come or the opening does not end.
    void close_welcome_dialog();

    /// A tap at the widget's centre by `finger`; fails the test, naming what
    /// took it, when the widget does not.
    void tap(engine::GameObject& widget, std::source_location at = std::source_location::current()) {
        finger.tap(widget, at);
    }
    template <class T>
    void tap(const engine::Handle<T>& widget, std::source_location at = std::source_location::current()) {
        finger.tap(widget, at);
    }

    /// Changes a remote-configuration default in this test's copy of the
    /// shipped sheet, before the first rt(): the game then starts with it,
    /// as a device would after a fetch. Fails the test when the sheet has
    /// no such key.
    void set_remote_default(const std::string& key, const std::string& value);

    /// Every place of the current stage bought but the gate to the next one,
    /// whose place is shown; `coins` (when not negative) on the stage's balance; saved, and the game started again on
    /// that save (a graceful restart): a stage played to its end in a moment.
    void plant_full_stage(int coins = -1);

    /// File names in the data folder, sorted.
    [[nodiscard]] std::vector<std::string> saved_files() const;
    /// A data-folder file's bytes as on the device; nothing when it is
    /// missing. Readable with or without a runtime.
    [[nodiscard]] std::optional<std::string> saved_text(const std::string& name) const;

    void on_booted(engine::Runtime& rt) override;

    StartUp start_up = StartUp::Quick;
    /// The stage the first start plays (1 to 5): before it, the user record
    /// is written with this stage current and unlocked. Restarts play
    /// whatever stage the record holds by then.
    int stage = 1;
    /// The user level the first start's stage record holds; 0 leaves the
    /// fresh record. Restarts keep whatever the record holds by then.
    int user_level = 0;
    /// The highest unlocked stage the first start's record holds, when above
    /// `stage`.
    int unlocked_stage = 0;
    /// Every start runs on until the opening's welcome dialog is closed
    /// (close_welcome_dialog), unless this is set.
    bool keep_opening = false;
    /// The player's first finger; more are Finger(1), Finger(2)...
    Finger finger;

private:
    /// Writes the chosen stage and user level into a fresh data folder's records.
    void plant_stage();

    bool first_boot_ = true;
};

}  // namespace testsupport
