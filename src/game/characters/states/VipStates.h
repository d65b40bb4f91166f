#pragma once
// The VIP's wait, follow and release: the common states with the VIP's
// enter and exit hooks (its coin drops while it walks, the purse emptied at
// the release desk).

#include "game/characters/states/PrisonerStateFollow.h"
#include "game/characters/states/PrisonerStateRelease.h"
#include "game/characters/states/PrisonerStateWait.h"

namespace Zuzeze::Prisoner {

class PrisonerVip;

class VipStateWait : public PrisonerStateWait {
public:
    explicit VipStateWait(PrisonerVip& vip);

protected:
    void _Enter() override;
    void _Exit() override;

private:
    PrisonerVip* _vipPrisoner;
};

class VipStateFollow : public PrisonerStateFollow {
public:
    explicit VipStateFollow(PrisonerVip& vip);

protected:
    void _Enter() override;
    void _Exit() override;

private:
    PrisonerVip* _vipPrisoner;
};

class VipStateRelease : public PrisonerStateRelease {
public:
    explicit VipStateRelease(PrisonerVip& vip);

protected:
    void _Enter() override;
    void _Exit() override;

private:
    PrisonerVip* _vipPrisoner;
};

}  // namespace Zuzeze::Prisoner
