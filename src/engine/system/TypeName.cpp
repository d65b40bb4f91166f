/*
 * Turns a type's mangled name into a readable one through the C++ ABI library.
 */
#include "engine/system/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string demangled_name(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so std::free releases it, after the name is copied
    // into the returned string.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status != 0 || name == nullptr) {
        return type.name();
    }
    return name.get();
}

}  // namespace engine
