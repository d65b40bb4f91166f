#pragma once

namespace Kavendro::Statics {

/// Whether a product, once taken, is owned.
enum class EProductCategory : int { Unknown = 0, Owned = 2 };

}  // namespace Kavendro::Statics
