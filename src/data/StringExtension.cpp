/*
 * Forwards each typed reader to the ExtensionMethod function for the same type and adds no
 * default, check or conversion, so a change to how a key's text is turned into a number belongs
 * there.
 */
#include "data/StringExtension.h"

#include "data/ExtensionMethod.h"

namespace Kavendro::LaunchOps::Util {

namespace Rc = Statics::ExtensionMethod;

std::string StringExtension::RemoteConfigToString(std::string_view key) { return Rc::RemoteConfigAsString(key); }
std::int32_t StringExtension::RemoteConfigToInt(std::string_view key) { return Rc::RemoteConfigAsInt(key); }
std::int64_t StringExtension::RemoteConfigToLong(std::string_view key) { return Rc::RemoteConfigAsLong(key); }
float StringExtension::RemoteConfigToFloat(std::string_view key) { return Rc::RemoteConfigAsFloat(key); }
double StringExtension::RemoteConfigToDouble(std::string_view key) { return Rc::RemoteConfigAsDouble(key); }

}  // namespace Kavendro::LaunchOps::Util
