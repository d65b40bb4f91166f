#pragma once
// The per-stage record "WorldInnerData_" + the current stage: what lies
// inside each platform (money pile, prisoners per condition, running prison
// event, toilet paper, mess), keyed by platform id in the order first added.

#include "data/save/IPrisonerConditions.h"
#include "data/save/SaveDataBase.h"
#include "engine/compat/OrderedMap.h"

#include <climits>
#include <optional>
#include <span>

namespace Zuzeze::Data {

class SaveData_WorldInners : public SaveDataBase {
public:
    static constexpr const char* KEY_WORLDINNER = "worldinner";
    static constexpr const char* FILE_PREFIX = "WorldInnerData_";
    /// The legacy inner file is this prefix and the record's own file name.
    static constexpr const char* LEGACY_PREFIX = "temp_";

    /// The same numbers as the prisoners' conditions.
    enum class EPrisonerStatus : int {
        None = 0, Arrest = 1, Release = 2, Room = 3, Hungry = 4, Mining = 5, Sick = 6, Health = 7, Visit = 8,
        Riot_sub = 9, Riot = 10, Break_sub = 11, Break = 12, Brawl_sub = 13, Brawl = 14, Max = 15
    };

    class WorldInnerData {
    public:
        using Json = engine::compat::Json;
        /// Counts by condition number; numbers outside the list are kept too.
        using Prisoners = engine::compat::OrderedMap<int, int>;

        static constexpr const char* KEY_CURRENCYAMOUNT = "currency_amount";
        static constexpr const char* KEY_PRISONERS = "dic_prisoners";
        static constexpr const char* KEY_EVENT_TYPE = "event_type";
        static constexpr const char* KEY_TPAPER_COUNT = "tpaper_count";
        static constexpr const char* KEY_POOP_COUNT = "poop_count";
        /// Stored toilet paper "not counted".
        static constexpr int NO_TPAPER_COUNT = INT_MAX;

        WorldInnerData() = default;
        WorldInnerData(int currencyAmount, Prisoners prisoners, int eventType, int tpaperCount, int poopCount);
        virtual ~WorldInnerData() = default;
        WorldInnerData(const WorldInnerData&) = default;
        WorldInnerData& operator=(const WorldInnerData&) = default;

        /// A negative count is not written.
        [[nodiscard]] virtual Json Save() const;
        /// Conditions the node does not name keep their counts.
        virtual void Load(const Json* node);

        [[nodiscard]] int CurrencyAmount() const { return _currencyAmount; }
        void CurrencyAmount(int value) { _currencyAmount = value; }
        [[nodiscard]] const Prisoners& DicPrisoners() const { return _dicPrisoners; }
        [[nodiscard]] int EvnetType() const { return _evnetType; }
        [[nodiscard]] int TpaperCount() const { return _tpaperCount; }
        [[nodiscard]] int PoopCount() const { return _poop_count; }

    private:
        int _currencyAmount = 0;
        Prisoners _dicPrisoners;
        int _evnetType = 0;
        int _tpaperCount = NO_TPAPER_COUNT;
        int _poop_count = 0;
    };

    using Map = engine::compat::OrderedMap<int, WorldInnerData>;

    [[nodiscard]] std::string FileName() const override;
    void OnSave(Json& object) override;
    void OnLoad(const Json* node) override;

    /// Null before any data; a missing id gets a new empty entry (warned).
    WorldInnerData* GetInnerData(int id);
    /// Counts each prisoner under its current condition, or its initial one
    /// when the current is 0; replaces any earlier entry of the id.
    void AddWorldInnerData(int id, int currencyAmount, std::span<const IPrisonerConditions* const> prisoners,
                           int eventType, int tpaperCount, int poopCount);

    [[nodiscard]] const std::optional<Map>& Entries() const { return _dicInnerData; }
    [[nodiscard]] int Version() const { return _version; }

private:
    void LoadNode(const Json* node);
    /// The entries and version of one node; never looks at the legacy file.
    void ReadNode(const Json* node);

    std::optional<Map> _dicInnerData;
    int _version = 0;
};

}  // namespace Zuzeze::Data
