#include "game/ads/AdsHelper.h"

#include <string>

#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"

namespace Kavendro::Ads {

namespace {

struct State {
    bool loaded = false;
    bool showing = false;
};

State& state()
{
    static engine::PerRuntime<State> current;
    return current.get();
}

}  // namespace

void AdsHelper::Banner::Load(Position position)
{
    Util::CallJournal::Record("AdsHelper.Banner.Load", std::to_string(static_cast<int>(position)));
    state().loaded = true;
}

void AdsHelper::Banner::Show()
{
    Util::CallJournal::Record("AdsHelper.Banner.Show");
    state().showing = true;
}

void AdsHelper::Banner::Hide()
{
    Util::CallJournal::Record("AdsHelper.Banner.Hide");
    state().showing = false;
}

bool AdsHelper::Banner::IsLoaded() { return state().loaded; }
bool AdsHelper::Banner::IsShowing() { return state().showing; }

}  // namespace Kavendro::Ads
