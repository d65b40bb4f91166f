/*
 * Keeps a list of character handles without duplicates, in which destroyed characters may linger
 * until the next successful add. Adding is what removes dead entries; the reading methods skip
 * them or hand them out as empty handles.
 */
#include "game/progression/UpgradeCharacter.h"

#include <algorithm>
#include <string>

#include "engine/Runtime.h"
#include "game/world/character/CharacterBase.h"

namespace Zuzeze::UI::Upgrade {

void UpgradeCharacter::AddCharacter(const CharacterHandle& character)
{
    if (!character) return;
    // Pruning shifts later entries down, so an index taken before an add may name another
    // character afterwards.
    Prune();
    if (std::find(_characterList.begin(), _characterList.end(), character) == _characterList.end()) {
        _characterList.push_back(character);
    }
}

UpgradeCharacter::CharacterHandle UpgradeCharacter::First() const
{
    const CharacterHandle first = GetFirstCharacter();
    if (!first) engine::log(engine::LogType::Error, std::string("[UpgradeCharacter.First] ") + EMPTY);
    return first;
}

UpgradeCharacter::CharacterHandle UpgradeCharacter::GetFirstCharacter() const
{
    // The front entry may be a destroyed character, so the first living one is searched for.
    for (const CharacterHandle& c : _characterList) {
        if (c) return c;
    }
    return {};
}

int UpgradeCharacter::Size() const
{
    return static_cast<int>(std::count_if(_characterList.begin(), _characterList.end(),
                                          [](const CharacterHandle& c) { return static_cast<bool>(c); }));
}

UpgradeCharacter::CharacterHandle UpgradeCharacter::GetCharacter(int index) const
{
    // The index is a raw list position, dead entries included. With three entries whose middle one
    // is destroyed, Size() gives 2 while index 2 still reaches the third and index 1 returns an
    // empty handle.
    if (index < 0 || index >= static_cast<int>(_characterList.size())) return {};
    return _characterList[static_cast<std::size_t>(index)];
}

void UpgradeCharacter::Prune()
{
    _characterList.erase(std::remove_if(_characterList.begin(), _characterList.end(),
                                        [](const CharacterHandle& c) { return !c; }),
                         _characterList.end());
}

}  // namespace Zuzeze::UI::Upgrade
