/*
 * Turns the list of VIP entries into JSON text and back, and moves that text to and from the file
 * store. Save goes through Text, and Load goes through Parse. Text and Parse touch no file and
 * work on decoded text, while Save and Load pass the same encoding flags so that one can read what
 * the other wrote. Nothing is kept between calls apart from the log printer.
 */
#include "data/save/VipPrisonerSave.h"

#include <string>

#include "app/FileSaveUtil.h"
#include "app/LogClassPrinter.h"
#include "data/save/SaveNode.h"
#include "data/save/SaveTextReader.h"
#include "data/save/SaveTextWriter.h"
#include "engine/compat/Format.h"
#include "engine/compat/Record.h"

namespace Zuzeze::Data {

namespace {

using Json = engine::compat::Json;
using Kavendro::Core::FileSaveUtil;

constexpr const char* kLoad = "LoadVipPrisoner";

const Kavendro::Util::LogClassPrinter& Printer()
{
    static const Kavendro::Util::LogClassPrinter printer("PrisonerManager", "#f55355");
    return printer;
}

// x and z as saved; the height is always the ground's.
engine::Vector3 PilePoint(const std::string& text)
{
    // A well-formed "(1.00, 0.70, 2.00)" comes back as (1, 0.05, 2). Text that does not parse
    // keeps the pile but puts it at the fallback point, whose height is 1 and not PILE_HEIGHT.
    const auto parts = engine::compat::parse_vector3(text);
    if (!parts.has_value()) {
        Printer().Warning(kLoad, "입력 문자열의 형식이 올바르지 않습니다.");
        return {1.0f, 1.0f, 1.0f};
    }
    return {(*parts)[0], VipPrisonerSave::PILE_HEIGHT, (*parts)[2]};
}

}  // namespace

std::string VipPrisonerSave::Text(const std::vector<Entry>& entries)
{
    Json root = Json::object();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        Json member = Json::object();
        member["Condition"] = std::to_string(entry.Condition);
        member["Id"] = std::to_string(entry.Id);
        member["Money"] = std::to_string(entry.Money);
        Json piles = Json::object();
        for (const Pile& pile : entry.piles) {
            // Keyed by the pile's own index, so indices must be unique within an entry: a second
            // pile with the same index replaces the first.
            piles[std::to_string(pile.index)] = engine::compat::vector3_text(pile.pos.x, pile.pos.y, pile.pos.z);
        }
        // "money" holds the piles and "Money" above holds the purse. The keys differ only in
        // letter case, which JSON respects, so neither spelling may be changed.
        member["money"] = std::move(piles);
        // Left out for 0, so an entry of unknown stage reads back as unknown.
        if (entry.Stage > 0) member["Stage"] = std::to_string(entry.Stage);
        root[std::to_string(i)] = std::move(member);
    }
    return SaveTextWriter::Write(root);
}

std::optional<std::vector<VipPrisonerSave::Entry>> VipPrisonerSave::Parse(std::string_view text)
{
    // Empty text is not the same as "{}": the first gives no result, the second a valid empty
    // list.
    if (text.empty()) {
        Printer().Log(kLoad, "Vip_Prisoner_Data.json을 발견하지 못했습니다.");
        return std::nullopt;
    }
    const SaveTextReader::Result parsed = SaveTextReader::Parse(text);
    if (!parsed.tree.has_value() || !parsed.tree->is_object()) {
        Printer().Error(kLoad, "Vip_Prisoner_Data.json 파싱 실패");
        return std::nullopt;
    }
    std::vector<Entry> entries;
    for (const auto& [key, member] : parsed.tree->items()) {
        // A member that is no object reads as every neutral value, as a
        // missing one does.
        const Json* node = member.is_object() ? &member : nullptr;
        Entry entry;
        entry.Condition = SaveNode::Int(node, "Condition");
        entry.Id = SaveNode::Int(node, "Id");
        entry.Money = SaveNode::Int(node, "Money");
        entry.Stage = SaveNode::Int(node, "Stage");
        const Json* piles = SaveNode::Find(node, "money");
        // An entry without a usable pile object is still kept, just with no piles.
        if (piles != nullptr && piles->is_object()) {
            for (const auto& [index, point] : piles->items()) {
                // The pile's index is the member's key, a plain string. Wrapping it as a JSON
                // value lets SaveNode::Int convert it like the other quoted numbers, so "2"
                // becomes 2.
                const Json index_text = index;
                entry.piles.push_back({SaveNode::Int(&index_text), PilePoint(SaveNode::Text(&point))});
            }
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool VipPrisonerSave::Save(const std::vector<Entry>& entries)
{
    return FileSaveUtil::Save(FILE_NAME, Text(entries), UseEncode, UseEncode);
}

std::vector<VipPrisonerSave::Entry> VipPrisonerSave::Load()
{
    const std::string text = FileSaveUtil::Load(FILE_NAME, UseEncode, UseEncode);
    std::optional<std::vector<Entry>> entries = Parse(text);
    // Folds a failed parse into an empty list. A caller that must tell damage from "no VIP" has to
    // use Parse.
    return entries.has_value() ? std::move(*entries) : std::vector<Entry>{};
}

}  // namespace Zuzeze::Data
