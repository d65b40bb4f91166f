#include "game/boosts/BuffManager.h"

#include "framework/util/CallJournal.h"

namespace Zuzeze::Buff {

using Kavendro::Util::CallJournal;

void BuffManager::Init() { CallJournal::Record("BuffManager.Init"); }
void BuffManager::BuffRelease() { CallJournal::Record("BuffManager.BuffRelease"); }
void BuffManager::RefreshAllBuff() { CallJournal::Record("BuffManager.RefreshAllBuff"); }
void BuffManager::RefreshView() { CallJournal::Record("BuffManager.RefreshView"); }

}  // namespace Zuzeze::Buff
