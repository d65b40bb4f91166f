/*
 * Supplies the text names of the ECountry members as one shared table, built on the first call and
 * returned by reference. The texts match the enumerator spellings, and Unknown has a row here
 * although it has no country code.
 */
#include "framework/util/country/ECountry.h"

namespace Kavendro::Util {

// The unnamed parameter matters only for its type: it selects this overload, so generic code can
// write enum_names(key) and reach this table by argument-dependent lookup. Passing Japan or Greece
// returns the same table.
const engine::compat::EnumNames<ECountry>& enum_names(ECountry)
{
    // Initialised once even if threads race to the first call, and alive until static destruction
    // at exit, so callers may hold the reference. The compiler does not check the rows against the
    // enumeration: a new member needs its row added by hand.
    static const engine::compat::EnumNames<ECountry> names{
        "ECountry",
        {
            {"Unknown", ECountry::Unknown},
            {"UnitedStates", ECountry::UnitedStates},
            {"Korea", ECountry::Korea},
            {"Japan", ECountry::Japan},
            {"China", ECountry::China},
            {"UnitedKingdom", ECountry::UnitedKingdom},
            {"France", ECountry::France},
            {"Germany", ECountry::Germany},
            {"Italy", ECountry::Italy},
            {"Spain", ECountry::Spain},
            {"Russia", ECountry::Russia},
            {"Brazil", ECountry::Brazil},
            {"Mexico", ECountry::Mexico},
            {"Canada", ECountry::Canada},
            {"Australia", ECountry::Australia},
            {"Singapore", ECountry::Singapore},
            {"Malaysia", ECountry::Malaysia},
            {"Indonesia", ECountry::Indonesia},
            {"Thailand", ECountry::Thailand},
            {"Vietnam", ECountry::Vietnam},
            {"Philippines", ECountry::Philippines},
            {"HongKong", ECountry::HongKong},
            {"Taiwan", ECountry::Taiwan},
            {"India", ECountry::India},
            {"Pakistan", ECountry::Pakistan},
            {"Bangladesh", ECountry::Bangladesh},
            {"Nepal", ECountry::Nepal},
            {"SriLanka", ECountry::SriLanka},
            {"Myanmar", ECountry::Myanmar},
            {"Iran", ECountry::Iran},
            {"Iraq", ECountry::Iraq},
            {"SaudiArabia", ECountry::SaudiArabia},
            {"UnitedArabEmirates", ECountry::UnitedArabEmirates},
            {"Oman", ECountry::Oman},
            {"Qatar", ECountry::Qatar},
            {"Bahrain", ECountry::Bahrain},
            {"Kuwait", ECountry::Kuwait},
            {"Lebanon", ECountry::Lebanon},
            {"Israel", ECountry::Israel},
            {"Egypt", ECountry::Egypt},
            {"Nigeria", ECountry::Nigeria},
            {"Kenya", ECountry::Kenya},
            {"SouthAfrica", ECountry::SouthAfrica},
            {"Turkey", ECountry::Turkey},
            {"Greece", ECountry::Greece},
        }};
    return names;
}

}  // namespace Kavendro::Util
