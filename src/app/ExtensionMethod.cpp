/*
 * Both directions use the engine's matching UTF-16 base64 helpers, so text encoded by one is
 * readable by the other.
 */
#include "app/ExtensionMethod.h"

#include "engine/compat/Text.h"

namespace Kavendro::Core::ExtensionMethod {

std::string EncodeToBase64(std::string_view text)
{
    return engine::compat::base64_utf16(text);
}

std::optional<std::string> DecodeFromBase64(std::string_view base64)
{
    return engine::compat::from_base64_utf16(base64);
}

}  // namespace Kavendro::Core::ExtensionMethod
