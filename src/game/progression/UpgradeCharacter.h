#pragma once
// The registered characters of one kind, in order of registration and each
// once. Handles: a destroyed character reads as none and is skipped by the
// counts.

#include <vector>

#include "engine/Handle.h"

namespace Zuzeze::Character {
class CharacterBase;
}

namespace Zuzeze::UI::Upgrade {

class UpgradeCharacter {
public:
    using CharacterHandle = engine::Handle<Zuzeze::Character::CharacterBase>;

    static constexpr const char* EMPTY = "리스트에 아무것도 담겨있지않습니다.";

    UpgradeCharacter() = default;
    explicit UpgradeCharacter(const CharacterHandle& first) { AddCharacter(first); }

    /// Appends the character unless it is listed (or none).
    void AddCharacter(const CharacterHandle& character);
    /// The first character; none with an error line for an empty list.
    [[nodiscard]] CharacterHandle First() const;
    /// The first character; none for an empty list.
    [[nodiscard]] CharacterHandle GetFirstCharacter() const;
    /// Characters that still exist.
    [[nodiscard]] int Size() const;
    [[nodiscard]] CharacterHandle GetCharacter(int index) const;
    [[nodiscard]] const std::vector<CharacterHandle>& GetAllCharacters() const { return _characterList; }
    void Release() { _characterList.clear(); }

private:
    void Prune();

    std::vector<CharacterHandle> _characterList;
};

}  // namespace Zuzeze::UI::Upgrade
