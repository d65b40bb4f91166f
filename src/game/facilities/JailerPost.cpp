/*
 * Lines up the post's points at start and answers for its prisoners through the jailer's following
 * system, so a post without a jailer reports none.
 */
#include "game/facilities/JailerPost.h"

#include <algorithm>
#include <string>

#include "framework/util/CallJournal.h"
#include "game/characters/JailerBase.h"

namespace Zuzeze::Common {

void Jailer::OnInit()
{
    // An existing record is kept, so a purchase already marked in it is not lost.
    if (!Data) Data.emplace();
    // Points without a partner stay put: with 3 targets and 2 destinations, the first 2 targets
    // are moved.
    const std::size_t pairs = std::min(_targets_TR.size(), _moveToWards_TR.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        if (_targets_TR[i] && _moveToWards_TR[i]) {
            _targets_TR[i]->transform().set_position(_moveToWards_TR[i]->transform().position());
        }
    }
}

void Jailer::LoadPrisoner(int prisonerCondition, int prisonerAmount)
{
    if (!_jailer) return;
    Kavendro::Util::CallJournal::Record("Jailer.LoadPrisoner",
                                        std::to_string(prisonerCondition) + ", " + std::to_string(prisonerAmount));
}

std::vector<engine::Handle<Zuzeze::Prisoner::PrisonerBase>> Jailer::GetPrisonersInPlatform() const
{
    if (!_jailer) return {};
    return _jailer->FollowingSystem().GetPrisoners();
}

void Jailer::visit_refs(engine::RefVisitor& v)
{
    BuildingBase::visit_refs(v);
    for (auto& t : _targets_TR) v(t);
    for (auto& t : _moveToWards_TR) v(t);
    v(_jailer);
}

}  // namespace Zuzeze::Common
