#pragma once
// One answer of the game server.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Kavendro::Core::GS {

enum class EGSResultCode : int {
    Success = 200,
    RequestValidationFailed = 422,
    InternalServerError = 500,
    UnknowError = -2147483647 - 1,
};

[[nodiscard]] const char* ResultCodeName(EGSResultCode code);

class GSResult {
public:
    using Json = nlohmann::ordered_json;

    static constexpr const char* JNN_CODE = "code";
    static constexpr const char* JNN_MESSAGE = "message";
    static constexpr const char* JNN_ERROR_MESSAGE = "error_msg";
    static constexpr const char* JNN_DETAIL = "detail";
    static constexpr const char* JNN_DATA = "data";

    EGSResultCode Code = EGSResultCode::UnknowError;
    std::string Message;
    std::string ErrorMessage;
    std::string Detail;
    /// Absent unless the answer's "data" is a JSON object.
    std::optional<Json> Data;

    [[nodiscard]] bool IsSuccess() const { return Code == EGSResultCode::Success; }
    [[nodiscard]] std::string ToString() const;

    /// A missing object gives ErrorResult("", UnknowError).
    [[nodiscard]] static GSResult FromJson(const Json* json);
    /// The answer a response body holds. Absent, with the reason in `error`,
    /// when the body is not a JSON object or nests deeper than outside JSON
    /// may (engine::compat::kMaxJsonDepth).
    [[nodiscard]] static std::optional<GSResult> FromBody(std::string_view body, std::string& error);
    [[nodiscard]] static GSResult ErrorResult(std::string errorMessage, EGSResultCode errorCode);
};

}  // namespace Kavendro::Core::GS
