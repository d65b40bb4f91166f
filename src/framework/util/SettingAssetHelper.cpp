/*
 * Cuts a qualified type name after its last "::", so "A::B" gives "B" and a plain name returns
 * whole.
 */
#include "framework/util/SettingAssetHelper.h"

namespace Kavendro::Util {

std::string SettingAssetHelper::SimpleTypeName(const std::string& qualified)
{
    const std::size_t pos = qualified.rfind("::");
    return pos == std::string::npos ? qualified : qualified.substr(pos + 2);
}

}  // namespace Kavendro::Util
