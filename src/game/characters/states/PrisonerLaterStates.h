#pragma once
// The facility and prison-event states of the prisoner tables, for the
// kinds that fill them; each state has its own files.

#include "game/characters/states/PrisonerStateEat.h"
#include "game/characters/states/PrisonerStateEvent_Brawl.h"
#include "game/characters/states/PrisonerStateEvent_Brawl_sub.h"
#include "game/characters/states/PrisonerStateEvent_Break.h"
#include "game/characters/states/PrisonerStateEvent_Break_sub.h"
#include "game/characters/states/PrisonerStateEvent_Riot.h"
#include "game/characters/states/PrisonerStateEvent_Riot_sub.h"
#include "game/characters/states/PrisonerStateHealth.h"
#include "game/characters/states/PrisonerStateMining.h"
#include "game/characters/states/PrisonerStateSick.h"
#include "game/characters/states/PrisonerStateVisit.h"
