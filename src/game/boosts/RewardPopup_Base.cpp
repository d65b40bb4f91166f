/*
 * Formats a boost's remaining time and writes it to a label from a short routine that refers to
 * the popup only through a handle.
 */
#include "game/boosts/RewardPopup_Base.h"

#include <cmath>
#include <cstdio>

#include "game/world/util/CoroutineUtil.h"

namespace Zuzeze::RV {

std::string RewardPopup_Base::CountText(float seconds)
{
    const float s = seconds < 0.0f ? 0.0f : seconds;
    // Minutes are not split into hours: 125.7 gives floor(2.095) = 2 and a remainder of 5.7 cut to
    // 5, so "2m 05s", while 3600 gives "60m 00s".
    const int minutes = static_cast<int>(std::floor(s / static_cast<float>(MinToSec)));
    const int rest = static_cast<int>(std::fmod(s, static_cast<float>(MinToSec)));
    char text[32];
    std::snprintf(text, sizeof text, "%dm %02ds", minutes, rest);
    return text;
}

void RewardPopup_Base::Counting(float seconds)
{
    // Stops the previous count first, otherwise two routines would write different values to the
    // same label.
    Zuzeze::Util::CoroutineUtil::CoroutineStop(co_count);
    co_count = Zuzeze::Util::CoroutineUtil::CoroutineStart(Co_Counting(self<RewardPopup_Base>(), seconds));
}

engine::Routine RewardPopup_Base::Co_Counting(engine::Handle<RewardPopup_Base> self, float seconds)
{
    float s = seconds;
    for (int write = 0; write < MaxUpdateCount; ++write) {
        // Looked up again after each wait, since the popup may have been destroyed meanwhile.
        // Starting from 3 seconds, the five writes show 3, 2, 1, 0 and 0.
        RewardPopup_Base* popup = self.get();
        if (popup == nullptr) {
            co_return;
        }
        if (engine::RichLabel* label = popup->TMP_BuffItem.get()) {
            label->set_text(CountText(s));
        }
        co_await engine::wait_seconds(1.0);
        s = s - 1.0f < 0.0f ? 0.0f : s - 1.0f;
    }
    if (RewardPopup_Base* popup = self.get()) {
        popup->co_count = {};
    }
}

void RewardPopup_Base::on_destroy() { Zuzeze::Util::CoroutineUtil::CoroutineStop(co_count); }

void RewardPopup_Base::visit_refs(engine::RefVisitor& v)
{
    v(BTN_Close);
    v(BTN_Reward);
    v(TMP_Number);
    v(TMP_Min);
    v(TMP_Ribbon);
    v(TMP_Title);
    v(TMP_Effect);
    v(TMP_Free);
    v(TMP_BuffItem);
    v(BuffItemAnimator);
}

}  // namespace Zuzeze::RV
