/*
 * Instantiates the counter template once per value type, matching the header's extern
 * declarations.
 */
#include "game/ui/CurrencyHUDBase.h"

namespace Kavendro::UI {

template class CurrencyHUDCore<detail::IntValues>;
template class CurrencyHUDCore<detail::LongValues>;
template class CurrencyHUDCore<detail::BigIntValues>;

}  // namespace Kavendro::UI
