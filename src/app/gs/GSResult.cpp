/*
 * Turns a response body into a GSResult, or into a reason why it cannot be one. FromBody rejects
 * text that does not parse or is not an object, then FromJson fills the fields one by one. A
 * missing or odd field does not fail the whole answer; it falls back to an empty text, an unknown
 * code or absent Data.
 */
#include "app/gs/GSResult.h"

#include "engine/compat/Format.h"
#include "engine/compat/JsonRead.h"

namespace Kavendro::Core::GS {

namespace {

std::string Text(const GSResult::Json& json, const char* name)
{
    const auto it = json.find(name);
    if (it == json.end() || it->is_null()) {
        return {};
    }
    // A value that is not a string is kept as its JSON text, so the number 5 becomes "5".
    return it->is_string() ? it->get<std::string>() : it->dump();
}

EGSResultCode CodeOf(const GSResult::Json& json)
{
    const auto it = json.find(GSResult::JNN_CODE);
    // The code must be a JSON integer: 200 is accepted, while "200" in quotes and 200.0 are not.
    if (it == json.end() || !it->is_number_integer()) {
        return EGSResultCode::UnknowError;
    }
    switch (it->get<long long>()) {
    case 200: return EGSResultCode::Success;
    case 422: return EGSResultCode::RequestValidationFailed;
    case 500: return EGSResultCode::InternalServerError;
    // Other integers, such as 404, are folded into one value, so the original number is lost.
    default: return EGSResultCode::UnknowError;
    }
}

}  // namespace

const char* ResultCodeName(EGSResultCode code)
{
    switch (code) {
    case EGSResultCode::Success: return "Success";
    case EGSResultCode::RequestValidationFailed: return "RequestValidationFailed";
    case EGSResultCode::InternalServerError: return "InternalServerError";
    case EGSResultCode::UnknowError: return "UnknowError";
    }
    // Reached only by a value cast to the enum that matches none of its names.
    return "UnknowError";
}

std::string GSResult::ToString() const
{
    return engine::compat::format("IsSuccess: {0}, Code: {1}, Message: {2}, ErrorMessage: {3}, Detail: {4}",
                                  IsSuccess(), ResultCodeName(Code), Message, ErrorMessage, Detail);
}

GSResult GSResult::FromJson(const Json* json)
{
    if (json == nullptr || !json->is_object()) {
        return ErrorResult("", EGSResultCode::UnknowError);
    }
    GSResult r;
    r.Code = CodeOf(*json);
    r.Message = Text(*json, JNN_MESSAGE);
    r.ErrorMessage = Text(*json, JNN_ERROR_MESSAGE);
    r.Detail = Text(*json, JNN_DETAIL);
    // Data of another type, such as an array or null, leaves the field absent, which callers must
    // check before use.
    if (const auto it = json->find(JNN_DATA); it != json->end() && it->is_object()) {
        r.Data = *it;
    }
    return r;
}

std::optional<GSResult> GSResult::FromBody(std::string_view body, std::string& error)
{
    engine::compat::JsonRead<Json> read = engine::compat::read_json_as<Json>(body);
    if (!read.tree.has_value()) {
        error = std::move(read.error);
        return std::nullopt;
    }
    if (!read.tree->is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    return FromJson(&*read.tree);
}

GSResult GSResult::ErrorResult(std::string errorMessage, EGSResultCode errorCode)
{
    GSResult r;
    r.Code = errorCode;
    r.ErrorMessage = std::move(errorMessage);
    return r;
}

}  // namespace Kavendro::Core::GS
