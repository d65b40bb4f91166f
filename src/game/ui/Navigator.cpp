#include "game/ui/Navigator.h"

#include "framework/util/CallJournal.h"

namespace Zuzeze::UI::Navigation {

void Navigator::Reset() { Kavendro::Util::CallJournal::Record("Navigator.Reset"); }

void Navigator::OnPlayNavigate() { Kavendro::Util::CallJournal::Record("Navigator.OnPlayNavigate"); }

}  // namespace Zuzeze::UI::Navigation
