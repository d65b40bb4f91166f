#pragma once
// The base of every sheet row. Rows take part in the field table of the
// record mechanism, so each row type lists `id` and `key` with its own fields.

#include <cstdint>
#include <string>

namespace Kavendro::Statics {

class Data {
public:
    Data() = default;
    Data(const Data&) = default;
    Data& operator=(const Data&) = default;
    virtual ~Data() = default;

    /// Rows that take part in an id index have an id of 1 or more.
    std::int32_t id = 0;
    std::string key;

    /// Called once per row right after it is decoded; rows that keep side
    /// indexes build them here. A row is already in its tables by then.
    virtual void ParseJson() {}
};

}  // namespace Kavendro::Statics
