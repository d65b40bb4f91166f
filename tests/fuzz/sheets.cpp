// The sheet parser and the static-data loader. An input is "<sheet name>\n"
// and the sheet's text (the seeds are the shipped sheets in that form), parsed
// as that sheet; any other input is the sheet index the loader starts from.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "data/Helper.h"
#include "data/Parser.h"
#include "data/sheets/BuildingData.h"
#include "data/sheets/CharUpgradeData.h"
#include "data/sheets/FacilityData.h"
#include "data/sheets/MapData.h"
#include "data/sheets/ObjectGuideData.h"
#include "data/sheets/PrisonEventData.h"
#include "data/sheets/RoomData.h"
#include "data/sheets/ShopProductData.h"
#include "data/sheets/StageCompleteRewardData.h"
#include "data/sheets/UnlockSeqData.h"
#include "data/sheets/UpgradeData.h"
#include "data/sheets/VipRewardData.h"
#include "data/save/UserData.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

namespace {

using namespace Kavendro::Statics;

volatile std::int64_t g_sink = 0;

void touch(const Data* row)
{
    if (row != nullptr) {
        g_sink = g_sink + row->id + static_cast<std::int64_t>(row->key.size());
    }
}

template <class V>
void touch_all(const V& rows)
{
    for (const auto* row : rows) {
        touch(row);
    }
}

// What the game asks of the sheets once they are in: every lookup at ids a
// sheet is likely to hold, each row it hands out read (a row freed by a
// second parse shows here).
void read_back()
{
    Zuzeze::Data::UserData::LoadData();  // reward amounts follow the player's stage
    for (const std::int32_t k : {-1, 0, 1, 2, 3, 5, 100, 1000}) {
        touch_all(PrisonEventData::GetPrisonEventData(k));
        EStageType stageType{};
        (void)MapData::TryGetStageType(k, stageType);
        MapData* map = nullptr;
        if (MapData::TryGetMapData(k, map)) {
            touch(map);
        }
        (void)FacilityData::GetID(k);
        (void)FacilityData::GetOrders(k);
        if (const auto* complete = StageCompleteRewardData::GetCompleteData(k)) {
            g_sink = g_sink + static_cast<std::int64_t>(std::vector(*complete).size());
        }
        (void)StageCompleteRewardData::GetRewardAmount(k);
        if (const auto* seq = UnlockSeqData::GetListUnlockSeqData(k)) {
            touch_all(*seq);
        }
        (void)VipRewardData::GetCurrentReward(k);
        for (const std::int32_t level : {0, 1, 2}) {
            touch(BuildingData::GetData(k, level, 1));
            touch(UpgradeData::GetData(k, level, 1));
            touch(UpgradeData::GetData(k, level));
            (void)UpgradeData::GetGroupID(k, level);
            (void)UpgradeData::GetIds(k, level);
        }
        touch(UpgradeData::GetData(k));
        (void)UpgradeData::GetGroupID(k);
        (void)UpgradeData::GetObjectLevelByGroupId(k);
        (void)UpgradeData::GetGroupIDCount(k);
        (void)UpgradeData::GetObjectID(k);
        (void)UpgradeData::GetLevelOfRoomObject(k);
        (void)ObjectGuideData::GetData(k);
        (void)RoomData::GetID(k);
        (void)RoomData::GetRoomAmount(k);
        ShopProductData* product = nullptr;
        if (ShopProductData::TryGetProductList(static_cast<EProductName>(k), product)) {
            touch(product);
        }
    }
    (void)MapData::GetIdList();
    (void)FacilityData::GetOrders();
    (void)CharUpgradeData::GetOrder();
    (void)BuildingData::CurrentResourceGroup();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = fuzzsupport::text_of(data, size);
    engine::Runtime& runtime = fuzzsupport::fresh_runtime();
    const std::size_t line_end = text.find('\n');
    const std::string_view name = line_end == text.npos ? std::string_view() : text.substr(0, line_end);
    if (Parser::IsSheetName(name)) {
        Parser parser;
        const std::string_view sheet = text.substr(line_end + 1);
        parser.ParseStatic(name, sheet);
        parser.ParseStatic(name, sheet);  // a second parse of the same sheet adds to the first
        read_back();
        return 0;
    }
    runtime.resources().register_text("text/statics/versions", std::string(text));
    runtime.resources().register_text("text/statics/RemoteConfig_1", R"([{"key":""},{"key":"IS_ON","value":"1"}])");
    Helper::Init(std::make_shared<Parser>());
    bool answered = false;
    Helper::singleton()->Load([&answered](bool) { answered = true; });
    fuzzsupport::check(answered, "the loader always answers");
    (void)Helper::staticVersions();
    return 0;
}
