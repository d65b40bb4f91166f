/*
 * Gives tables and ad formats their fixed names, and finds a table by comparing a text with those
 * same names.
 */
#include "game/analytics/ServerLogModels.h"

namespace Kavendro::Analytics::Server {

std::string_view TableName(ETableType table)
{
    switch (table) {
        case ETableType::_iaa: return "_iaa";
        case ETableType::_ga: return "_ga";
        case ETableType::_pf: return "_pf";
    }
    // Reached only by a value outside the enum.
    return "_iaa";
}

std::optional<ETableType> ParseTableName(std::string_view name)
{
    // A new table must join this list too, or its name is not found.
    for (const ETableType table : {ETableType::_iaa, ETableType::_ga, ETableType::_pf}) {
        if (TableName(table) == name) {
            return table;
        }
    }
    return std::nullopt;
}

}  // namespace Kavendro::Analytics::Server

namespace Kavendro::Analytics::Server::Model {

std::string_view AdFormatName(AdFormat format) { return format == AdFormat::interstitial ? "interstitial" : "reward"; }

}  // namespace Kavendro::Analytics::Server::Model
