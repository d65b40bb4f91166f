/*
 * Forwards the enter and exit hooks of the wait, follow and release states to the VIP. Each class
 * keeps its own PrisonerVip pointer, because the hooks take no argument.
 */
#include "game/characters/states/VipStates.h"

#include "game/characters/kinds/PrisonerVip.h"

namespace Zuzeze::Prisoner {

VipStateWait::VipStateWait(PrisonerVip& vip) : PrisonerStateWait(vip), _vipPrisoner(&vip) {}
// PrisonerStateWait calls this last in Enter, when the walk has already been ordered.
void VipStateWait::_Enter() { _vipPrisoner->OnEnter(); }
void VipStateWait::_Exit() { _vipPrisoner->OnExit(); }

VipStateFollow::VipStateFollow(PrisonerVip& vip) : PrisonerStateFollow(vip), _vipPrisoner(&vip) {}
void VipStateFollow::_Enter() { _vipPrisoner->OnEnter(); }
void VipStateFollow::_Exit() { _vipPrisoner->OnExit(); }

VipStateRelease::VipStateRelease(PrisonerVip& vip) : PrisonerStateRelease(vip), _vipPrisoner(&vip) {}
void VipStateRelease::_Enter() { _vipPrisoner->OnEnter(); }
void VipStateRelease::_Exit() { _vipPrisoner->OnExit(); }

}  // namespace Zuzeze::Prisoner
