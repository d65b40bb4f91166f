#pragma once
// The VIP spot: a car brings a VIP and an escort to the spot; a video takes
// the VIP in (a real VIP prisoner heads the check-in counter's line), the
// sorry button sends both back to the car. Its HUD icon (the VIP icon row)
// appears only once the escort has reached its mark and shows the time
// left. Every pad the pool has made is remembered, so a stage switch can
// take every scene away at once.
//
// The pads, the popup and the placement are built the first time the VIP
// can come on the current stage (any stage but the first; there, once the
// room group "RV_VIP_ID" is open), not at construction: a game that never
// offers a VIP holds nothing of it. A missing template then leaves the
// handler inert: registered, offering nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "app/LogClassPrinter.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "game/boosts/HandlerParts.h"
#include "game/boosts/IHandler.h"
#include "game/boosts/RV.h"

namespace Zuzeze::RV {

class VipPrisonerPlatform;
class VipPrisonerPopup;

class VipPrisonerHandler final : public IHandler {
public:
    static constexpr const char* PLATFORM_PREFAB_PATH = "RVPlatform/VIPPlatform";
    static constexpr const char* POPUP_PREFAB_PATH = "RVPlatform/VIPPopup";
    static constexpr const char* POINT_TAG = "RVPlatform_VipPrisoner";
    /// How often the first stage is looked at again while its VIP room is shut.
    static constexpr double STAGE_POLL_SECONDS = 1.0;

    explicit VipPrisonerHandler(HandlerParts::Pager popupView);
    VipPrisonerHandler(const VipPrisonerHandler&) = delete;
    VipPrisonerHandler& operator=(const VipPrisonerHandler&) = delete;
    ~VipPrisonerHandler() override;

    [[nodiscard]] bool IsCoolTime() const override;
    void Start() override;
    void SetDetectArea(IDetectArea* area) override;
    [[nodiscard]] engine::Vector3 GetDetctAreaPos() const override;
    /// The VIP prisoner at the counter, then the pad hidden as rewarded.
    void OnReceiveReward() override;
    void CollectPoints() override;
    void ResetPoints() override;
    void ShowPopup() override;
    void HidePopup() override {}
    void ActiveForcePlacement() override;
    /// Every pad straight back to its pool (the stage switch).
    void InactiveForcePlacement() override;
    void RegistFloatingView(IRVPlatformView* view) override;

    /// Nothing built, or a template was missing.
    [[nodiscard]] bool IsInert() const { return _rv == nullptr; }
    [[nodiscard]] bool IsBuilt() const { return _built; }
    [[nodiscard]] RV* Placement() const { return _rv.get(); }
    [[nodiscard]] VipPrisonerPopup* Popup() const { return _popup; }
    [[nodiscard]] const std::vector<engine::Handle<VipPrisonerPlatform>>& Platforms() const
    {
        return _vipPrisonerPlatforms;
    }
    [[nodiscard]] int VipUnlockGroupId() const { return _vipUnlockGroupId; }

private:
    /// The VIP may come on the current stage.
    [[nodiscard]] bool CanAppearHere() const;
    /// Builds once, when the VIP can come here; then catches up with what
    /// the registry has done so far (area, start, HUD view, spots).
    void EnsureBuilt(bool collect = true);
    void Build();
    static engine::Routine Co_WaitForStage(std::weak_ptr<VipPrisonerHandler*> weak);
    HandlerParts::Pad OnGenerate(const HandlerParts::Pad& origin);
    void OnInteractPlatform();
    void OnHidePlatform();
    void OnInactivePlatform();
    void InctivePlatform();
    void UpdatePlatformView(float remaining);
    void ActivePlatform(bool needRvRefresh);
    void IsReady() { _isReady = true; }
    void OnClickRvIcon() { OnInteractPlatform(); }
    void OnHidePopup();
    static engine::Routine Co_ActivePlatform(std::weak_ptr<VipPrisonerHandler*> weak, bool needRvRefresh);

    static Kavendro::Util::LogClassPrinter& _logPrinter();

    HandlerParts::Token<VipPrisonerHandler> _token = std::make_shared<VipPrisonerHandler*>(this);
    HandlerParts::Pager _pager;
    std::unique_ptr<RV> _rv;
    IRVPlatformView* _platformView = nullptr;
    int _vipUnlockGroupId = 0;
    std::vector<engine::Handle<VipPrisonerPlatform>> _vipPrisonerPlatforms;
    VipPrisonerPopup* _popup = nullptr;
    engine::Handle<engine::GameObject> _popupObject;
    bool _isReady = false;
    engine::RoutineHandle coActivePlatform;
    bool _built = false;
    bool _started = false;
    bool _hasView = false;
    IDetectArea* _area = nullptr;
    engine::RoutineHandle _coWaitForStage;
    std::uint32_t _runtimeSerial = engine::runtime().serial();
};

}  // namespace Zuzeze::RV
