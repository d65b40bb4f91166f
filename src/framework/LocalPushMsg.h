#pragma once
// The catalogue of reminder texts and the operation that queues fifteen of
// them over the next two weeks. Nothing in the game calls it, so start-up
// finds the queue empty. It sits with the framework's kit because the order
// of the texts is the kit's integer shuffle.

#include <array>
#include <string_view>
#include <utility>

namespace Kavendro::Core {

class LocalPushMsg {
public:
    using Pair = std::pair<std::string_view, std::string_view>;

    /// TITLE_n / CONTENTS_n for n = 1..20, in catalogue order.
    [[nodiscard]] static const std::array<Pair, 20>& Catalogue();

    /// Queues fifteen pairs at the fixed schedule from now, in the order that
    /// CollectionExtensions::ShuffleIntArray gives the indices 0 to 19.
    static void RegistMobileNotifications();

    LocalPushMsg() = delete;
};

}  // namespace Kavendro::Core
