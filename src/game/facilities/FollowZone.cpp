#include "game/facilities/FollowZone.h"

#include <algorithm>

#include "game/characters/PrisonerBase.h"
#include "game/facilities/WatingLine.h"

namespace Zuzeze::Common {

void FollowZone::OnStart()
{
    if (isInit) return;
    isInit = true;
    Location = game_object_handle();
}

void FollowZone::RegistPrisoner(const PrisonerHandle& prisoner)
{
    OnStart();
    if (!prisoner) return;
    if (std::find(_followPrisoners.begin(), _followPrisoners.end(), prisoner) != _followPrisoners.end()) return;
    _followPrisoners.push_back(prisoner);
    const engine::Vector3 spot = _watingLine ? _watingLine->SetWatingFollowLine() : transform().position();
    const engine::Handle<engine::GameObject> line = _watingLine ? _watingLine->game_object_handle() : Location;
    prisoner->EnterFollowZone(self<FollowZone>(), line, spot);
}

void FollowZone::UnRegistPrisoner(const PrisonerHandle& prisoner)
{
    const auto it = std::find(_followPrisoners.begin(), _followPrisoners.end(), prisoner);
    if (it != _followPrisoners.end()) _followPrisoners.erase(it);
}

bool FollowZone::TryRemoveLastPrisoner()
{
    if (_followPrisoners.empty()) return false;
    const PrisonerHandle last = _followPrisoners.back();
    _followPrisoners.pop_back();
    if (last) last->Release();
    if (_watingLine) _watingLine->RemoveIndex();
    return true;
}

bool FollowZone::IsMaximumZone() const { return static_cast<int>(_followPrisoners.size()) >= _maximum; }

FollowZone::PrisonerHandle FollowZone::FirstPrisoner() const
{
    return _followPrisoners.empty() ? PrisonerHandle{} : _followPrisoners.front();
}

engine::Vector3 FollowZone::CurrentLine(int index) const { return _watingLine ? _watingLine->GetLine(index) : engine::Vector3{}; }

void FollowZone::visit_refs(engine::RefVisitor& v)
{
    TriggerBase::visit_refs(v);
    v(_watingLine);
    v(Location);
    for (auto& p : _followPrisoners) v(p);
}

}  // namespace Zuzeze::Common
