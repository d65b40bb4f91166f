#pragma once

namespace Kavendro::Statics {

/// The shop category a product is shown in.
enum class EProductCategoryType : int { UnKnown = 0, Premium = 1, CharacterSkin = 2 };

}  // namespace Kavendro::Statics
