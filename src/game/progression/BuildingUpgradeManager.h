#pragma once
// The building-upgrade choice. When a building's next level is paid, the
// stage world asks for its variant: the manager shows the level's variants
// as rooms in the preview set and in the choice popup, and calls back with
// the object, the level and the chosen variant's index, or -1 when nothing
// was taken (the stage world then gives the purchase place back).
// Interstitials wait and the HUD buttons are hidden while the choice is open.
//
// The popup, the preview set and the room models of the resource group in
// use are made on the first show and kept for the run. State belongs to the
// current runtime.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "game/progression/IBuildingView.h"
#include "game/world/ECurrnecyType.h"

namespace Kavendro::Statics {
class UpgradeData;
}

namespace Zuzeze::UI::Upgrade {

class BuildingPreview;
class BuildingUpgradeView;

class BuildingUpgradeManager {
public:
    using ChoiceCallback = SelectEvent;

    static constexpr const char* VIEW_PATH = "UI/BuildingUpgradeView";
    static constexpr const char* VIEW_NAME = "Building View";
    static constexpr const char* PREVIEW_PATH = "Objects/Preview/";
    static constexpr const char* PREVIEW_KEY = "Vezaraze";
    static constexpr const char* PREVIEW_NAME = "Preview";
    static constexpr const char* ROOM_PATH = "Objects/Room/";
    static constexpr int Default_Selected_Index = 0;
    static constexpr const char* INVALID_PURCHASE_TYPE = "유효하지 않은 열거형 타입입니다";

    /// Makes the popup, the preview set and the room models when missing.
    static void Initialize();
    /// Opens the choice of the object's level; `selectEvent` gets the answer.
    static void Show(std::int32_t objectId, std::int32_t level, ChoiceCallback selectEvent);
    /// The popup's close action: HUD buttons back, interstitials resumed.
    static void Hide();

    /// Where preview coins fall; none without a preview set.
    [[nodiscard]] static engine::Handle<engine::GameObject> MoneyDropTR();
    /// The row's purchase type; one that is no member is logged and passed on.
    [[nodiscard]] static ECurrnecyType GetPurchaseType(const Kavendro::Statics::UpgradeData& row);

    /// Between a show and the popup's close.
    [[nodiscard]] static bool IsOpen();
    [[nodiscard]] static engine::Handle<BuildingUpgradeView> View();
    [[nodiscard]] static engine::Handle<BuildingPreview> Preview();
    /// The loaded room model of a resource index, or null.
    [[nodiscard]] static const BuildingInfo* GetBuildingInfo(std::int32_t resourceIndex);
    [[nodiscard]] static std::size_t BuildingInfoCount();
    /// The resource group the models were loaded for; 0 before.
    [[nodiscard]] static std::int32_t ResourceGroup();

    BuildingUpgradeManager() = delete;
};

}  // namespace Zuzeze::UI::Upgrade
