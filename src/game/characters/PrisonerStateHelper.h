#pragma once
// The registry of prisoners by condition that jailers search, as far as the
// game scene starts it per stage. The registry comes with the characters.

namespace Zuzeze::Prisoner {

class PrisonerStateHelper {
public:
    static void Initialize();
    PrisonerStateHelper() = delete;
};

}  // namespace Zuzeze::Prisoner
