/*
 * Gives boost tests doubles at three depths: plain values for popup and detection area, a handler
 * that logs calls, and a handler driving a real placement. In the last one, control runs in a
 * circle: the controller asks the generator for a pad, the pad reports an interaction to the
 * handler, and the handler counts it and passes it to the placement, which opens the fake popup.
 * When the controller reports a hidden pad, that goes back to the placement as well. State is held
 * in public members, so tests read and set it directly. The real placement needs the test pad's
 * template to be registered before the handler is constructed.
 */
#pragma once
// Small stand-ins for the boost tests: a popup with a visibility flag, a
// handler that records what the registry asks of it, and a money handler
// that runs one real placement on the plain test pad and counts the
// interactions its pads report.

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/boosts/CachedVariables.h"
#include "game/boosts/IDetectArea.h"
#include "game/boosts/IHandler.h"
#include "game/boosts/IPopup.h"
#include "game/boosts/PlatformBase.h"
#include "game/boosts/PlatformController.h"
#include "game/boosts/RV.h"
#include "game/boosts/RVPlatformHelper.h"
#include "game/boosts/RVPlatformManager.h"
#include "world/BoostContent.h"

namespace boosttest {

using Zuzeze::RV::EPlatformType;
using Pad = Zuzeze::RV::PlatformController::Pad;

// Show and Refresh are counted while Hide just clears the flag. The counters hold calls, not
// changes of state, so two Show calls in a row give a count of 2 with the popup visible
// throughout.
class FakePopup : public Zuzeze::RV::IPopup {
public:
    [[nodiscard]] bool IsVisible() const override { return visible; }
    [[nodiscard]] bool IsBlockInput() const override { return false; }
    // The handle is empty because no scene object stands behind this popup. Code under test that
    // wants to reach into the root has to cope with that.
    [[nodiscard]] engine::Handle<engine::GameObject> Root() const override { return {}; }
    void Show() override
    {
        visible = true;
        ++shown;
    }
    void Hide() override { visible = false; }
    void Refresh() override { ++refreshed; }

    bool visible = false;
    int shown = 0;
    int refreshed = 0;
};

/// A fixed cone, for detection without a scene object.
class FixedArea : public Zuzeze::RV::IDetectArea {
public:
    // The values are taken as given: the direction is not normalized and the radius and angle are
    // not checked.
    FixedArea(engine::Vector3 position, engine::Vector3 forward, float radius, float halfAngle)
        : position_(position), forward_(forward), radius_(radius), halfAngle_(halfAngle)
    {
    }
    [[nodiscard]] engine::Vector3 Forward() const override { return forward_; }
    [[nodiscard]] engine::Vector3 Position() const override { return position_; }
    // The rotation stays the identity whatever direction was passed in, so a test about direction
    // has to go by Forward().
    [[nodiscard]] engine::Quaternion Rotation() const override { return engine::Quaternion::identity(); }
    [[nodiscard]] float Radius() const override { return radius_; }
    [[nodiscard]] float HalfAngle() const override { return halfAngle_; }

private:
    engine::Vector3 position_;
    engine::Vector3 forward_;
    float radius_;
    float halfAngle_;
};

/// Appends "<kind>.<call>" to a shared list for every call of the registry.
class RecordingHandler : public Zuzeze::RV::IHandler {
public:
    // The list is shared so that several handlers can write into one sequence, which shows the
    // order of calls across kinds. It must not be null, because Note dereferences it unchecked.
    RecordingHandler(EPlatformType type, std::shared_ptr<std::vector<std::string>> calls)
        : type_(type), calls_(std::move(calls))
    {
    }
    // The two queries, this one and GetDetctAreaPos, leave no entry in the list. The registry may
    // therefore ask them any number of times without upsetting an expected sequence.
    [[nodiscard]] bool IsCoolTime() const override { return cool; }
    void Start() override { Note("Start"); }
    void SetDetectArea(Zuzeze::RV::IDetectArea* a) override
    {
        // The pointer is kept without ownership, so the area has to outlive its use here. A null
        // area gets its own text, which lets a test tell detaching from attaching.
        area = a;
        Note(a == nullptr ? "SetDetectArea(null)" : "SetDetectArea");
    }
    [[nodiscard]] engine::Vector3 GetDetctAreaPos() const override { return {1.0f, 2.0f, 3.0f}; }
    void OnReceiveReward() override { Note("OnReceiveReward"); }
    void CollectPoints() override { Note("CollectPoints"); }
    void ResetPoints() override { Note("ResetPoints"); }
    void ShowPopup() override { Note("ShowPopup"); }
    void HidePopup() override { Note("HidePopup"); }
    void ActiveForcePlacement() override { Note("ActiveForcePlacement"); }
    void InactiveForcePlacement() override { Note("InactiveForcePlacement"); }
    void RegistFloatingView(Zuzeze::RV::IRVPlatformView* v) override
    {
        view = v;
        Note("RegistFloatingView");
    }

    bool cool = false;
    Zuzeze::RV::IDetectArea* area = nullptr;
    Zuzeze::RV::IRVPlatformView* view = nullptr;

private:
    // The kind is written as its enumerator's number, not its name: a kind with the value 3 logs
    // "3.Start".
    void Note(const std::string& call) { calls_->push_back(std::to_string(static_cast<int>(type_)) + "." + call); }

    EPlatformType type_;
    std::shared_ptr<std::vector<std::string>> calls_;
};

/// The plain test pad's template component.
inline Pad TestPadTemplate()
{
    // A template that can't be loaded, or one without the pad component, ends in an empty Pad,
    // which the caller has to check.
    const engine::Handle<engine::GameObject> root = engine::resources().load_template(content::kTestPadPath);
    return root ? root->get_handle<Zuzeze::RV::PlatformBase>() : Pad{};
}

/// A money placement on the test pad with the shipped settings: the pad's
/// interaction opens the popup through the placement and is counted.
class TestMoneyHandler : public Zuzeze::RV::IHandler {
public:
    // The callbacks made here capture this, so the handler must stay at one address for as long as
    // its controller and placement live.
    TestMoneyHandler()
    {
        using Zuzeze::RV::CachedVariables;
        // A fresh pad is cloned from the given origin. If the clone or its component is missing,
        // an empty Pad is returned and the callbacks are not attached.
        auto generator = [this](const Pad& origin) -> Pad {
            const engine::Handle<engine::GameObject> clone = engine::instantiate(origin->game_object_handle());
            Pad pad = clone ? clone->get_handle<Zuzeze::RV::PlatformBase>() : Pad{};
            if (pad) {
                pad->Init([this] { OnInteract(); }, [this] { ++hides; });
            }
            return pad;
        };
        // The controller comes first because the placement takes it as an argument. Its hide
        // callback uses rv, which is still null at this point, so the callback must not run until
        // the constructor has finished.
        controller = std::make_shared<Zuzeze::RV::PlatformController>(
            TestPadTemplate(), generator, CachedVariables::PLATFORM_MONEY_DURATION_S(),
            [this] { rv->OnHidePlatform(); }, nullptr, nullptr);
        rv = std::make_unique<Zuzeze::RV::RV>(
            EPlatformType::Money, "RVPlatform_Money", CachedVariables::PLACEMENT_MONEY_MIN_LEVEL(),
            [] { return Zuzeze::RVPlatform::Helper::GetStageLevel(); }, controller,
            engine::Handle<Zuzeze::UI::RVPlatformPopupView>{}, &popup, CachedVariables::PLACEMENT_MONEY_COOLTIME_S(),
            nullptr);
    }

    [[nodiscard]] bool IsCoolTime() const override { return rv->IsCool(); }
    void Start() override { rv->Start(); }
    void SetDetectArea(Zuzeze::RV::IDetectArea* area) override { rv->SetDetectArea(area); }
    [[nodiscard]] engine::Vector3 GetDetctAreaPos() const override { return rv->GetDetctAreaPos(); }
    void OnReceiveReward() override {}
    void CollectPoints() override { rv->CollectPoints(); }
    void ResetPoints() override { rv->ResetPoints(); }
    // This goes straight to the placement and bypasses OnInteract, so a popup opened through the
    // interface does not raise the interaction count.
    void ShowPopup() override { rv->OnInteractPlatform(); }
    void HidePopup() override { rv->Hide(); }
    void ActiveForcePlacement() override { rv->ActiveForcePlacement(); }
    void InactiveForcePlacement() override { rv->InactiveForcePlacement(); }
    void RegistFloatingView(Zuzeze::RV::IRVPlatformView* /*view*/) override {}

    void OnInteract()
    {
        ++interactions;
        rv->OnInteractPlatform();
    }

    // The popup is declared ahead of rv because rv is given its address. Members are destroyed in
    // reverse order, so the placement is gone before the popup is.
    FakePopup popup;
    std::shared_ptr<Zuzeze::RV::PlatformController> controller;
    std::unique_ptr<Zuzeze::RV::RV> rv;
    int interactions = 0;
    int hides = 0;
};

}  // namespace boosttest
