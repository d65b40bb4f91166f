// Game-server answers as the game reads a response body: any bytes give an
// answer or a refusal, never a crash, and an accepted answer's data can be
// copied and written out (which recursion past the nesting limit would not
// survive).

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "app/gs/GSResult.h"
#include "engine/compat/JsonRead.h"
#include "engine/compat/Record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Kavendro::Core::GS::GSResult;
    std::string error;
    const std::optional<GSResult> result = GSResult::FromBody(fuzzsupport::text_of(data, size), error);
    fuzzsupport::check(result.has_value() != !error.empty(), "an answer or a reason, never both");
    if (!result.has_value()) {
        return 0;
    }
    (void)result->ToString();
    if (result->Data.has_value()) {
        const GSResult copy = *result;
        const std::string text = engine::compat::dump_compact(*copy.Data);
        fuzzsupport::check(engine::compat::parse_json(text).has_value(), "written data reads back");
    }
    return 0;
}
