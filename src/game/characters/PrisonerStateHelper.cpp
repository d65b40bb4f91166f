#include "game/characters/PrisonerStateHelper.h"

#include <algorithm>

#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"
#include "game/characters/PrisonerBase.h"

namespace Zuzeze::Prisoner {

namespace {

std::vector<engine::Handle<PrisonerBase>>& prisoners()
{
    static engine::PerRuntime<std::vector<engine::Handle<PrisonerBase>>> current;
    return current.get();
}

}  // namespace

void PrisonerStateHelper::Initialize()
{
    Kavendro::Util::CallJournal::Record("PrisonerStateHelper.Initialize");
    prisoners().clear();
}

void PrisonerStateHelper::Regist(const engine::Handle<PrisonerBase>& prisoner)
{
    auto& list = prisoners();
    if (prisoner && std::find(list.begin(), list.end(), prisoner) == list.end()) {
        list.push_back(prisoner);
    }
}

void PrisonerStateHelper::UnRegist(const engine::Handle<PrisonerBase>& prisoner)
{
    auto& list = prisoners();
    list.erase(std::remove(list.begin(), list.end(), prisoner), list.end());
}

engine::Handle<PrisonerBase> PrisonerStateHelper::FindPrisoner(const Zuzeze::Room::Room::Info& info)
{
    if (!info.BedObject) {
        return {};
    }
    for (const auto& prisoner : prisoners()) {
        if (prisoner && prisoner->RoomBed() == info.BedObject) {
            return prisoner;
        }
    }
    return {};
}

}  // namespace Zuzeze::Prisoner
