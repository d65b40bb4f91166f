/*
 * Holds plain data: an id paired with shared ownership of a context, and a group's two texts,
 * which have no setters.
 */
#pragma once
// A registered cheat (its id and context) and what the panel shows of a
// group. Developer builds only.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "game/devtools/dev/cheat/CheatContext.h"

namespace Kavendro::Util::Cheat {

class CheatItem {
public:
    // Replaces both values together. Until it runs, the id is 0 and the context is null, so
    // readers must check the pointer.
    void Init(std::int32_t id, std::shared_ptr<Context::ICheatContext> context)
    {
        _id = id;
        _context = std::move(context);
    }
    [[nodiscard]] std::int32_t Id() const { return _id; }
    // Hands out a reference to the member; copy the pointer to keep the context alive beyond this
    // item.
    [[nodiscard]] const std::shared_ptr<Context::ICheatContext>& CheatContext() const { return _context; }

private:
    std::int32_t _id = 0;
    std::shared_ptr<Context::ICheatContext> _context;
};

class CheatGroupInfo {
public:
    CheatGroupInfo(std::string groupName, std::string description)
        : _groupName(std::move(groupName)), _description(std::move(description))
    {
    }
    [[nodiscard]] const std::string& GroupName() const { return _groupName; }
    [[nodiscard]] const std::string& Description() const { return _description; }

private:
    std::string _groupName;
    std::string _description;
};

}  // namespace Kavendro::Util::Cheat
