/*
 * Loads the server settings as a resource and decodes their Base64 text fields each time they are
 * read. A missing resource gives a default instance after a warning, so Instance can return a
 * reference.
 */
#include "app/gs/GSSettings.h"

#include <cstdint>

#include "app/BuildSetting.h"
#include "app/LogClassPrinter.h"
#include "engine/PerRuntime.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/compat/Text.h"

namespace Kavendro::Core::GS {

namespace {

Util::LogClassPrinter& Printer()
{
    static Util::LogClassPrinter printer("GSSettings", "#ff8855");
    return printer;
}

// Text that cannot be decoded becomes an empty string, with no error raised.
std::string Decode(const std::string& text) { return engine::compat::from_base64_utf8(text).value_or(""); }

}  // namespace

const GSSettings& GSSettings::Instance()
{
    static engine::PerRuntime<std::shared_ptr<GSSettings>> asset;
    return *asset.get([](std::shared_ptr<GSSettings>& loaded) {
        loaded = engine::resources().load<GSSettings>(RESOURCE_PATH);
        if (loaded == nullptr) {
            Printer().Warning("Instance", "Not found resource. Create new instance.");
            loaded = std::make_shared<GSSettings>();
        }
    });
}

std::string GSSettings::GSU() const
{
    std::string u = Decode(BuildTools::BuildSetting::IS_DEV() ? _gsDU : _gsLU);
    // The empty test must come first, as back() on an empty string is undefined. Callers can
    // append a path directly, since the result always ends in a slash.
    if (u.empty() || u.back() != '/') {
        u += '/';
    }
    return u;
}

std::string GSSettings::AI() const { return Decode(_ai); }
std::string GSSettings::ISBKey() const { return Decode(_isBKey); }

}  // namespace Kavendro::Core::GS
