#pragma once
// The glue beside each in-game ad surface, as far as the HUD's overlay
// button uses it: the static switch of every surface's statistics overlay,
// handed to the in-game advertising service. The surfaces themselves come
// with ads and shop.

namespace Kavendro::AnzuHelper {

class AnzuControllerForKavendro {
public:
    static void SetState(bool on);

    AnzuControllerForKavendro() = delete;
};

}  // namespace Kavendro::AnzuHelper
