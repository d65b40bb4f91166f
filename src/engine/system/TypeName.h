#pragma once
// Readable C++ type names for the engine's own log texts ("<type>: <what()>",
// "at <Type>.<callback>").

#include <string>
#include <typeinfo>

namespace engine {

/// The demangled name of a type, e.g. "std::runtime_error"; the raw name when
/// demangling fails.
[[nodiscard]] std::string demangled_name(const std::type_info& type);

template <class T>
[[nodiscard]] std::string type_name() {
    return demangled_name(typeid(T));
}

}  // namespace engine
