// The sheet parser and the static-data loader. An input is "<sheet name>\n"
// and the sheet's text (the seeds are the shipped sheets in that form), parsed
// as that sheet; any other input is the sheet index the loader starts from.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "data/Helper.h"
#include "data/Parser.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace {

using Kavendro::Statics::Helper;
using Kavendro::Statics::Parser;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzzsupport::text_of(data, size);
    engine::Runtime& runtime = fuzzsupport::fresh_runtime();
    const std::size_t line_end = text.find('\n');
    const std::string_view name = line_end == text.npos ? std::string_view() : text.substr(0, line_end);
    if (Parser::IsSheetName(name)) {
        Parser parser;
        const std::string_view sheet = text.substr(line_end + 1);
        parser.ParseStatic(name, sheet);
        parser.ParseStatic(name, sheet);  // a second parse of the same sheet adds to the first
        return 0;
    }
    runtime.resources().register_text("text/statics/versions", std::string(text));
    runtime.resources().register_text("text/statics/RemoteConfig_1", R"([{"key":""},{"key":"IS_ON","value":"1"}])");
    Helper::Init(std::make_shared<Parser>());
    bool answered = false;
    Helper::singleton()->Load([&answered](bool) { answered = true; });
    fuzzsupport::check(answered, "the loader always answers");
    (void)Helper::staticVersions();
    return 0;
}
