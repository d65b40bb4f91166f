/*
 * Reads remote-configuration rows as typed values, with the string reader as the single lookup on
 * which the number and date readers build.
 */
#include "data/ExtensionMethod.h"

#include "data/DataBase.h"
#include "data/RemoteConfig.h"
#include "framework/CollectionExtensions.h"
#include "framework/util/TimeUtil.h"

namespace Kavendro::Statics::ExtensionMethod {

using Util::CollectionExtensions;

std::string RemoteConfigAsString(std::string_view key)
{
    // Get returns null for an empty key as well as for an unknown one, so both read as "".
    const RemoteConfig* row = DataBase::Get<RemoteConfig>(key);
    return row == nullptr ? std::string() : row->value;
}

std::int32_t RemoteConfigAsInt(std::string_view key) { return CollectionExtensions::IntValue(RemoteConfigAsString(key), 0); }
std::int64_t RemoteConfigAsLong(std::string_view key) { return CollectionExtensions::LongValue(RemoteConfigAsString(key), 0); }
float RemoteConfigAsFloat(std::string_view key) { return CollectionExtensions::FloatValue(RemoteConfigAsString(key), 0.0f); }
double RemoteConfigAsDouble(std::string_view key) { return CollectionExtensions::DoubleValue(RemoteConfigAsString(key), 0.0); }

engine::compat::DateTime RemoteConfigAsDateTime(std::string_view key)
{
    // A missing row passes "" to the date parser, so an absent key takes the same path as a
    // malformed date.
    return Util::TimeUtil::ParseDateTime(RemoteConfigAsString(key), Util::TimeUtil::DEFAULT_DATE_FORMAT);
}

}  // namespace Kavendro::Statics::ExtensionMethod
