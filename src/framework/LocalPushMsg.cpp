/*
 * Keeps a fixed table of twenty title and body pairs and appends fifteen of them, each with a fire
 * time, to the list that MobileNotificationRegister hands out. The queuing step builds a shuffled
 * list of table indices and a separate list of local times, then matches the two by position. The
 * times therefore keep a fixed pattern while the texts vary.
 */
#include "framework/LocalPushMsg.h"

#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "app/MobileNotificationRegister.h"
#include "engine/Runtime.h"
#include "engine/compat/TimeSpan.h"
#include "framework/CollectionExtensions.h"

namespace Kavendro::Core {

namespace {

using engine::compat::DateTime;
using engine::compat::TimeSpan;

const std::array<LocalPushMsg::Pair, 20> kCatalogue = {{
    {"Time to level up!👆 ", "How far can you go?🏃🏃🏃"},
    {"Powerful boss is waiting😈", "come and defeat them!🗡️"},
    {"Can you level up to 9999? ", "Come and try!😛😛😛"},
    {"Only 10% can defeat the final boss😈", "Think you're one of them?🤔 give it a try!😛"},
    {"Pull out a sword!", "Kill the enemies!⚔️⚔️⚔️"},
    {"Keep leveling up!👆👆👆", "Become the most powerful warrior!"},
    {"Kick the boss's ass!🦶", "blow them up to the sky☁️"},
    {"I only defeated 10 enemies😭", "Can you do better?🤔"},
    {"The portal is open, come in!😃", ""},
    {"Boss😈 sent a message ✉️", "Hey coward!🐔 Come and fight with me!💪"},
    {"Kill all the enemies!", "You can become a hero!🦸"},
    {"I'm only level 10😭😭😭", "What's your level?"},
    {"Enemies are coming😨", "can you defeat them?⚔️"},
    {"Who has the highest level?", "Can you be the number one?🥇 Try it!💪"},
    {"Defeat all the bosses!👊 Become a hero!🦸", ""},
    {"Help me!🥺", "Bosses are too powerful to defeat!😭😭😭"},
    {"Slash!⚔️ Slash!⚔️ Slash!⚔️", "Blow the most powerful shot👊"},
    {"I can't stop leveling up😆", "Come in and level up together!😊"},
    {"OMG! My level is too low😢", "Please help me🥺"},
    {"New Bosses😈 are ready.", "Defeat em' all!🔥🔥🔥"},
}};

}  // namespace

const std::array<LocalPushMsg::Pair, 20>& LocalPushMsg::Catalogue() { return kCatalogue; }

void LocalPushMsg::RegistMobileNotifications()
{
    // Starts as 0 to 19, each once, so shuffling it cannot give the same pair twice within one
    // call.
    std::array<std::int32_t, 20> order{};
    std::iota(order.begin(), order.end(), 0);
    Util::CollectionExtensions::ShuffleIntArray(order);

    const DateTime now(engine::clock().local_now(), engine::compat::DateTimeKind::Local);
    // date() drops the time of day, so these two fall at 12:00 and 18:00 tomorrow whatever the
    // hour is now.
    const DateTime tomorrowNoon = now.date() + TimeSpan::from_days(1.0) + TimeSpan::from_hours(12.0);
    const DateTime tomorrowEvening = now.date() + TimeSpan::from_days(1.0) + TimeSpan::from_hours(18.0);
    std::vector<DateTime> times = {now + TimeSpan::from_hours(3.0), now + TimeSpan::from_hours(12.0), tomorrowNoon};
    for (int d = 1; d <= 6; ++d) {
        times.push_back(tomorrowNoon + TimeSpan::from_days(d));
    }
    // Called on the 5th, the loop above gives noon on the 7th to the 12th, and this one 18:00 on
    // the 8th, 10th and so on to the 18th. The list is thus not in time order.
    for (int d = 2; d <= 12; d += 2) {
        times.push_back(tomorrowEvening + TimeSpan::from_days(d));
    }

    auto& queue = MobileNotificationRegister::notificationMessageList();
    // Three times plus six plus six make fifteen, which must not exceed the twenty entries of
    // order.
    for (std::size_t i = 0; i < times.size(); ++i) {
        const Pair& pair = kCatalogue[static_cast<std::size_t>(order[i])];
        queue.push_back({std::string(pair.first), std::string(pair.second), times[i]});
    }
}

}  // namespace Kavendro::Core
