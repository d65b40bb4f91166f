#pragma once
// The web side of the static-data server loader, so the loader can run on
// any transport (and on a fake in tests).

#include <functional>
#include <optional>
#include <string>

namespace Kavendro::Statics {

class IStaticsRequester {
public:
    using Answer = std::function<void(std::optional<std::string> text)>;

    virtual ~IStaticsRequester() = default;
    /// One GET of `url`; `answer` gets the body, or nothing on any failure,
    /// including no answer within `timeoutSeconds`. It may be called on a
    /// later frame, but on the main thread.
    virtual void Get(const std::string& url, double timeoutSeconds, Answer answer) = 0;
};

}  // namespace Kavendro::Statics
