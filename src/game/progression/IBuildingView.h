#pragma once
// What the building-upgrade choice is made of: one entry per variant of a
// building level (its reward, its money, how it is bought, its room model
// and the caller's answer), and the popup that shows the entries.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Sprite.h"
#include "game/world/ECurrnecyType.h"

namespace Kavendro::Statics {
class UpgradeData;
}

namespace Zuzeze::UI::Upgrade {

/// The answer to a choice: object, level and the chosen variant's index
/// (from 1), or -1 when nothing was taken.
using SelectEvent = std::function<void(std::int32_t objectId, std::int32_t level, std::int32_t index)>;

/// One room model of the resource group in use, made once per run.
struct BuildingInfo {
    std::int32_t RoomIndex = 0;
    std::shared_ptr<engine::Sprite> Thumnail;
    engine::Handle<engine::GameObject> Prefab;
};

/// One variant as the popup shows it.
class BuildingDataContainer {
public:
    BuildingDataContainer(std::int32_t index, const Kavendro::Statics::UpgradeData& row, ECurrnecyType purchaseType,
                          std::shared_ptr<engine::Sprite> thumnail, engine::Handle<engine::GameObject> prefab,
                          Upgrade::SelectEvent selectEvent);
    /// The tap-only form; its event is never raised in play.
    BuildingDataContainer(std::int32_t index, const Kavendro::Statics::UpgradeData& row, ECurrnecyType purchaseType,
                          std::shared_ptr<engine::Sprite> thumnail, engine::Handle<engine::GameObject> prefab,
                          std::function<void(std::int32_t)> interacterEvent);

    [[nodiscard]] std::int32_t Index() const { return _index; }
    [[nodiscard]] std::int32_t GroupId() const { return _groupId; }
    [[nodiscard]] std::int32_t Money() const { return _money; }
    [[nodiscard]] std::int32_t Reward_Star() const { return _rewardStar; }
    [[nodiscard]] std::int32_t Purchase_Cost() const { return _purchaseCost; }
    [[nodiscard]] ECurrnecyType Purchase_Type() const { return _purchaseType; }
    [[nodiscard]] const std::function<void(std::int32_t)>& InteracterEvent() const { return _interacterEvent; }
    [[nodiscard]] const Upgrade::SelectEvent& SelectEvent() const { return _selectEvent; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& Thumnail() const { return _thumnail; }
    [[nodiscard]] const engine::Handle<engine::GameObject>& BuildingPrefab() const { return _prefab; }

private:
    std::int32_t _index = 0;
    std::int32_t _groupId = 0;
    std::int32_t _money = 0;
    std::int32_t _rewardStar = 0;
    std::int32_t _purchaseCost = 0;
    ECurrnecyType _purchaseType = ECurrnecyType::Unknown;
    std::function<void(std::int32_t)> _interacterEvent;
    Upgrade::SelectEvent _selectEvent;
    std::shared_ptr<engine::Sprite> _thumnail;
    engine::Handle<engine::GameObject> _prefab;
};

class IBuildingView {
public:
    virtual ~IBuildingView() = default;
    /// Once: keeps the close action; the panel at `selectIdx` is previewed first.
    virtual void Init(std::function<void()> closeCallback, int selectIdx) = 0;
    /// The older form without the object; not used in play.
    virtual void Show(int buildingLevel, const std::vector<BuildingDataContainer>& containers) = 0;
    virtual void Show(int objectID, int buildingLevel, const std::vector<BuildingDataContainer>& containers,
                      int selectedIdx) = 0;
    virtual void Hide() = 0;
    /// The tutorial hook, called after every show.
    virtual void Regist() = 0;
};

}  // namespace Zuzeze::UI::Upgrade
