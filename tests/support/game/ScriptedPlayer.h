#pragma once
// A scripted player for whole-stage scenarios. It drives only what a person
// drives, the HUD's joystick with a thumb and taps on widgets through the
// engine's picking, and reads the stage as a player's eyes would: the
// purchase places shown with their remaining cost, the coins on the HUD, the
// money piles and bills on the floor, the counter's line, the pick-up zone,
// the free beds of the cells, the warden's train, the prison's count.
//
// Each decision picks one goal, "walk to X and stay until Y or a time-out",
// by a small priority rule (see next_goal). Walking steers straight toward
// the goal on the walkable ground; a goal that makes no progress for
// kStuckSeconds is dropped for the next one and logged once.
//
//     testsupport::ScriptedPlayer player(finger);
//     player.play_until([] { return done(); }, 600.0);
//     EXPECT_TRUE(player.log_lines().size() > 0);
//
// Everything it reads and does depends only on the frames run, so the same
// seed, content and frames give the same log.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "support/Finger.h"

namespace testsupport {

class ScriptedPlayer {
public:
    /// Seconds without coming nearer before a walk is given up.
    static constexpr double kStuckSeconds = 3.0;
    /// Nearer than this to its goal, the warden stands and waits.
    static constexpr float kArrived = 0.5f;
    /// Simulated seconds a goal given up or timed out is not picked again.
    static constexpr double kRestSeconds = 20.0;
    /// Simulated seconds a walk to a goal may take at most.
    static constexpr double kWalkLimit = 60.0;

    enum class Kind { Pay, Collect, CheckIn, Release, Need, PickUp, LeadToBed, Wait };

    struct Goal {
        Kind kind = Kind::Wait;
        /// What the log calls it, e.g. "pay 1000101".
        std::string name;
        engine::Vector3 target{};
        /// The goal is reached; the player moves on at once.
        std::function<bool()> done;
        /// Simulated seconds the warden stays on the goal waiting for `done`.
        double time_out = 10.0;
    };

    explicit ScriptedPlayer(Finger& finger) : finger_(finger) {}

    /// Whether the gate to the next stage counts as a place to pay (off: a
    /// player who stays on this stage leaves it alone).
    void pay_gate(bool on) { pay_gate_ = on; }

    /// Plays goal after goal until `until` holds or `seconds` of simulated
    /// time have passed; answers whether `until` holds.
    bool play_until(const std::function<bool()>& until, double seconds);

    /// The goal the priority rule picks now; none while nothing is to do.
    [[nodiscard]] std::optional<Goal> next_goal() const;

    /// One line per goal started, finished, timed out or given up, each
    /// with the frame it happened on.
    [[nodiscard]] const std::vector<std::string>& log_lines() const { return log_; }
    /// The ids of the platforms bought while playing, in purchase order.
    [[nodiscard]] const std::vector<int>& bought() const { return bought_; }
    /// How many goals were given up because the warden made no progress.
    [[nodiscard]] int stuck_count() const { return stuck_; }

    /// Where the warden stands, height ignored.
    [[nodiscard]] static engine::Vector3 warden_position();
    /// The coins the HUD shows.
    [[nodiscard]] static int coins();

private:
    /// Runs one goal to its end; answers false when `until` held on the way
    /// or the time ran out.
    void run_goal(const Goal& goal, const std::function<bool()>& until, int last_frame);
    /// What covers the play field and a person closes first: the level-up
    /// popup, the one-time offers, the interstitial announcement and open
    /// dialogs. Answers whether it tapped something.
    bool close_popups();
    /// Thumb down on the joystick; false when something else took it.
    bool thumb_down();
    void thumb_up();
    void note(const std::string& line);
    void rest(const std::string& name);
    void record_purchases();

    Finger& finger_;
    std::vector<std::string> log_;
    std::vector<int> bought_;
    std::vector<std::string> stuck_names_;
    /// Goals given up and the frame their cool-down ends.
    std::vector<std::pair<std::string, int>> resting_;
    int stuck_ = 0;
    bool thumb_ = false;
    bool pay_gate_ = false;
    /// The free offers already answered (each opens once per run at most).
    std::set<int> offers_answered_;
    bool thumb_refused_ = false;
    engine::Vector2 origin_{};
};

}  // namespace testsupport
