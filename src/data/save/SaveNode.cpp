/*
 * Lookups and scalar readings for JSON nodes that may be absent. Find locates a member, and the
 * Int, Float and Bool readings turn it into text first and convert that, so a stored "5" and a
 * bare 5 read alike.
 */
#include "data/save/SaveNode.h"

#include "framework/CollectionExtensions.h"
#include "framework/StringExtensions.h"

namespace Zuzeze::Data {

using Kavendro::Util::CollectionExtensions;
using Kavendro::Util::StringExtensions;

const SaveNode::Json* SaveNode::Find(const Json* node, std::string_view key)
{
    if (!IsObject(node)) {
        return nullptr;
    }
    const auto it = node->find(std::string(key));
    // The pointer leads into the node's own tree, so it holds only while that tree lives
    // unchanged.
    return it == node->end() ? nullptr : &*it;
}

const SaveNode::Json* SaveNode::Member(const Json* node, std::string_view key)
{
    // Static, so the pointer returned for a missing member outlives the call.
    static const Json empty = Json::object();
    if (!IsObject(node)) {
        return nullptr;
    }
    const Json* member = Find(node, key);
    return member != nullptr ? member : &empty;
}

std::string SaveNode::Text(const Json* value)
{
    return value == nullptr ? std::string() : StringExtensions::MemberText(*value);
}

std::int32_t SaveNode::Int(const Json* value)
{
    return StringExtensions::DecodeInt32(Text(value));
}

float SaveNode::Float(const Json* value)
{
    return CollectionExtensions::TryFloat(Text(value)).value_or(0.0f);
}

bool SaveNode::Bool(const Json* value)
{
    const std::string text = Text(value);
    const std::optional<bool> parsed = CollectionExtensions::TryBool(text);
    // Text that is no boolean still counts by presence: "abc" gives true, "" gives false.
    return parsed.has_value() ? *parsed : !text.empty();
}

}  // namespace Zuzeze::Data
