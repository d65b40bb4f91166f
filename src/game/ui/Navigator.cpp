#include "game/ui/Navigator.h"

#include <algorithm>
#include <map>

#include "engine/PerRuntime.h"
#include "framework/util/CallJournal.h"

namespace Zuzeze::UI::Navigation {

namespace {

std::map<ENaviType, std::vector<INavigatable*>>& targets()
{
    static engine::PerRuntime<std::map<ENaviType, std::vector<INavigatable*>>> current;
    return current.get();
}

}  // namespace

void Navigator::Reset() { Kavendro::Util::CallJournal::Record("Navigator.Reset"); }

void Navigator::RegistNavigator(ENaviType type, INavigatable* target)
{
    if (target == nullptr) {
        return;
    }
    std::vector<INavigatable*>& list = targets()[type];
    if (std::find(list.begin(), list.end(), target) == list.end()) {
        list.push_back(target);
    }
}

void Navigator::UnregistNavigator(ENaviType type, INavigatable* target)
{
    std::vector<INavigatable*>& list = targets()[type];
    list.erase(std::remove(list.begin(), list.end(), target), list.end());
}

std::vector<INavigatable*> Navigator::Targets(ENaviType type)
{
    const auto it = targets().find(type);
    return it == targets().end() ? std::vector<INavigatable*>{} : it->second;
}
void Navigator::OnPlayNavigate() { Kavendro::Util::CallJournal::Record("Navigator.OnPlayNavigate"); }

}  // namespace Zuzeze::UI::Navigation
