#pragma once
#include <stdexcept>
#include <string>

namespace engine {

/// Thrown when game code dereferences a handle whose object is gone. The frame
/// loop catches it like any other exception from a callback.
class MissingObjectError : public std::runtime_error {
public:
    explicit MissingObjectError(const std::string& what) : std::runtime_error(what) {}
};

/// Thrown when engine state is reached without a runtime.
class NoRuntimeError : public std::logic_error {
public:
    NoRuntimeError() : std::logic_error("no engine runtime is running") {}
};

}  // namespace engine
