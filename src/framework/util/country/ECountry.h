/*
 * Defines the country values, a compile-time table pairing them with codes, and CodeOf, which
 * answers by scanning that table. The enumeration, the code table and the name table behind
 * enum_names are separate lists joined only by the enumerators, so a new country needs an entry in
 * all three.
 */
#pragma once
// The framework's countries, each with exactly one two-letter code
// (ISO 3166-1 alpha-2); Unknown has none.

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/compat/Text.h"

namespace Kavendro::Util {

enum class ECountry : int {
    // Zero, so a value-initialised ECountry{} is Unknown and not a real country.
    Unknown = 0,
    UnitedStates = 1,
    Korea = 2,
    Japan = 3,
    China = 4,
    UnitedKingdom = 5,
    France = 6,
    Germany = 7,
    Italy = 8,
    Spain = 9,
    Russia = 10,
    Brazil = 11,
    Mexico = 12,
    Canada = 13,
    Australia = 14,
    Singapore = 15,
    Malaysia = 16,
    Indonesia = 17,
    Thailand = 18,
    Vietnam = 19,
    Philippines = 20,
    HongKong = 21,
    Taiwan = 22,
    India = 23,
    Pakistan = 24,
    Bangladesh = 25,
    Nepal = 26,
    SriLanka = 27,
    Myanmar = 28,
    Iran = 29,
    Iraq = 30,
    SaudiArabia = 31,
    UnitedArabEmirates = 32,
    Oman = 33,
    Qatar = 34,
    Bahrain = 35,
    Kuwait = 36,
    Lebanon = 37,
    Israel = 38,
    Egypt = 39,
    Nigeria = 40,
    Kenya = 41,
    SouthAfrica = 42,
    Turkey = 43,
    // The values run from 0 to 44 without a gap, and COUNTRY_CODES has 44 rows because Unknown is
    // left out. Another country raises that size to 45 together with its row. A larger size
    // without the row still compiles, but the spare element becomes Unknown with an empty text,
    // and CodeOf(Unknown) would then return that text instead of none.
    Greece = 44,
};

/// Every country but Unknown with its code, in value order.
inline constexpr std::array<std::pair<ECountry, std::string_view>, 44> COUNTRY_CODES = {{
    {ECountry::UnitedStates, "US"},       {ECountry::Korea, "KR"},       {ECountry::Japan, "JP"},
    {ECountry::China, "CN"},              {ECountry::UnitedKingdom, "GB"}, {ECountry::France, "FR"},
    {ECountry::Germany, "DE"},            {ECountry::Italy, "IT"},       {ECountry::Spain, "ES"},
    {ECountry::Russia, "RU"},             {ECountry::Brazil, "BR"},      {ECountry::Mexico, "MX"},
    {ECountry::Canada, "CA"},             {ECountry::Australia, "AU"},   {ECountry::Singapore, "SG"},
    {ECountry::Malaysia, "MY"},           {ECountry::Indonesia, "ID"},   {ECountry::Thailand, "TH"},
    {ECountry::Vietnam, "VN"},            {ECountry::Philippines, "PH"}, {ECountry::HongKong, "HK"},
    {ECountry::Taiwan, "TW"},             {ECountry::India, "IN"},       {ECountry::Pakistan, "PK"},
    {ECountry::Bangladesh, "BD"},         {ECountry::Nepal, "NP"},       {ECountry::SriLanka, "LK"},
    {ECountry::Myanmar, "MM"},            {ECountry::Iran, "IR"},        {ECountry::Iraq, "IQ"},
    {ECountry::SaudiArabia, "SA"},        {ECountry::UnitedArabEmirates, "AE"}, {ECountry::Oman, "OM"},
    {ECountry::Qatar, "QA"},              {ECountry::Bahrain, "BH"},     {ECountry::Kuwait, "KW"},
    {ECountry::Lebanon, "LB"},            {ECountry::Israel, "IL"},      {ECountry::Egypt, "EG"},
    {ECountry::Nigeria, "NG"},            {ECountry::Kenya, "KE"},       {ECountry::SouthAfrica, "ZA"},
    {ECountry::Turkey, "TR"},             {ECountry::Greece, "GR"},
}};

/// The country's code; none for Unknown or a value outside the enumeration.
[[nodiscard]] constexpr std::optional<std::string_view> CodeOf(ECountry country)
{
    for (const auto& [member, code] : COUNTRY_CODES) {
        // Japan, for instance, matches the third row and yields "JP". The view points at a string
        // literal, so it stays valid after the call.
        if (member == country) {
            return code;
        }
    }
    // Reached when no row matched, as for static_cast<ECountry>(99).
    return std::nullopt;
}

/// The runtime's names of the members, for log lines.
[[nodiscard]] const engine::compat::EnumNames<ECountry>& enum_names(ECountry);

}  // namespace Kavendro::Util
