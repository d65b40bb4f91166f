#pragma once
// The facility and prison-event states of the prisoner tables, in their
// first form: registered under their own names so that the tables are
// complete; entering, running and leaving them does nothing yet. The
// cell-life, eat, mining, health and visit states have their own files.

#include "game/characters/state/StateBase.h"
#include "game/characters/states/PrisonerStateEat.h"
#include "game/characters/states/PrisonerStateHealth.h"
#include "game/characters/states/PrisonerStateMining.h"
#include "game/characters/states/PrisonerStateSick.h"
#include "game/characters/states/PrisonerStateVisit.h"

namespace Zuzeze::Prisoner {

class PrisonerBase;

/// A state that does nothing yet.
class PrisonerStateFirstForm : public Zuzeze::State::StateBase<PrisonerBase> {
public:
    using StateBase::StateBase;
    void Enter(PrisonerBase& /*entity*/) override {}
    void Execute(PrisonerBase& /*entity*/) override {}
    void Exit(PrisonerBase& /*entity*/) override {}
};

class PrisonerStateEvent_Riot : public PrisonerStateFirstForm {
public:
    using PrisonerStateFirstForm::PrisonerStateFirstForm;
};

class PrisonerStateEvent_Riot_sub : public PrisonerStateFirstForm {
public:
    using PrisonerStateFirstForm::PrisonerStateFirstForm;
};

class PrisonerStateEvent_Break : public PrisonerStateFirstForm {
public:
    using PrisonerStateFirstForm::PrisonerStateFirstForm;
};

class PrisonerStateEvent_Break_sub : public PrisonerStateFirstForm {
public:
    using PrisonerStateFirstForm::PrisonerStateFirstForm;
};

class PrisonerStateEvent_Brawl : public PrisonerStateFirstForm {
public:
    using PrisonerStateFirstForm::PrisonerStateFirstForm;
};

class PrisonerStateEvent_Brawl_sub : public PrisonerStateFirstForm {
public:
    using PrisonerStateFirstForm::PrisonerStateFirstForm;
};

}  // namespace Zuzeze::Prisoner
