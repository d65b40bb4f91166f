/*
 * Answers each full-screen ad request by starting a coroutine on App's host that waits
 * ANSWER_DELAY and then reports success; rewarded and highest-revenue requests share one routine.
 */
#include "game/ads/StubAdapters.h"

#include <utility>

#include "app/App.h"
#include "app/User.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"

namespace Kavendro::Ads::Adapter {

namespace {

engine::Routine Co_AnswerInterstitial(IAdapter::InterstitialCallback callback)
{
    co_await engine::wait_seconds(DummyAdapter::ANSWER_DELAY);
    if (callback) {
        callback(true);
    }
}

engine::Routine Co_AnswerRewarded(IAdapter::RewardedCallback callback)
{
    co_await engine::wait_seconds(DummyAdapter::ANSWER_DELAY);
    // Stamped before the callback runs, so code inside it already reads the new time, and stamped
    // even when the callback is empty.
    Core::User::LastAdTime() =
        engine::compat::DateTime(engine::clock().local_now(), engine::compat::DateTimeKind::Local);
    if (callback) {
        callback(Code::REWARED);
    }
}

}  // namespace

void DummyAdapter::ShowInterstitial(InterstitialCallback callback, const std::string&, bool, float)
{
    Core::App::Coroutine(Co_AnswerInterstitial(std::move(callback)));
}

void DummyAdapter::ShowRewardedVideo(RewardedCallback callback, const std::string&, bool, float)
{
    Core::App::Coroutine(Co_AnswerRewarded(std::move(callback)));
}

void DummyAdapter::ShowHighestRevenueAd(RewardedCallback callback, const std::string&, bool, float)
{
    // Always answers as a rewarded video, so callers get a reward code here too.
    Core::App::Coroutine(Co_AnswerRewarded(std::move(callback)));
}

}  // namespace Kavendro::Ads::Adapter
