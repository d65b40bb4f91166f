#include "game/ui/Navigator.h"

#include "framework/util/CallJournal.h"

namespace Zuzeze::UI::Navigation {

void Navigator::Reset() { Kavendro::Util::CallJournal::Record("Navigator.Reset"); }

}  // namespace Zuzeze::UI::Navigation
