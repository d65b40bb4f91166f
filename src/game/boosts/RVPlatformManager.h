#pragma once
// The registry of the boost kinds: made once per run by Init (one handler
// per served kind, in a fixed order), it fans the game's calls (stage start,
// stage switch, purchases, detection areas) out to the handlers. A kind's
// handler stays inert until its own is built; OverrideHandler puts one in.
// State belongs to the current runtime.

#include <memory>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "engine/math/Vector3.h"
#include "game/boosts/EPlatformType.h"
#include "game/boosts/IHandler.h"
#include "game/ui/RVPlatformPopupView.h"

namespace Zuzeze::RV {

class IDetectArea;
class IRVPlatformView;

class RVPlatformManager {
public:
    /// The manager's name in its error lines.
    static constexpr const char* TYPE_NAME = "Zuzeze.RVPlatform.RVPlatformManager";

    /// Builds the registry once; an error and nothing else when already done
    /// or when the static database is not ready (a later call may retry).
    static void Init(const engine::Handle<Zuzeze::UI::RVPlatformPopupView>& view);
    [[nodiscard]] static bool IsInitialized();
    static void Start();
    static void ResetPoints();
    static void CollectPoints();
    static void InactiveForcePlacement();
    /// For 200, 400, 600, 1200, 1600 and 2000 only.
    static void ActiveForcePlacement(EPlatformType type);
    /// The consent kind's area is ignored; before Init nothing happens.
    static void SetDetectArea(EPlatformType type, IDetectArea* area);
    /// Withdraws the kind's area, only while `area` is still the kind's area.
    static void WithdrawDetectArea(EPlatformType type, const IDetectArea* area);
    /// The area the kind holds now; null when none.
    [[nodiscard]] static IDetectArea* GetDetectArea(EPlatformType type);

    /// The zero vector before Init or for a kind without a handler.
    [[nodiscard]] static engine::Vector3 GetDetctAreaPos(EPlatformType type);
    /// The kind's IsCoolTime; false with an error line before Init or for a
    /// kind without a handler.
    [[nodiscard]] static bool IsShowingPlatfrom(EPlatformType type);
    /// Opens that kind's offer popup; an error line before Init or for a kind
    /// without a handler.
    static void ShowPopup(EPlatformType type);

    /// The served kinds in registry order (empty before Init).
    [[nodiscard]] static std::vector<EPlatformType> Kinds();
    /// The kind's handler; null before Init or for a kind without one.
    [[nodiscard]] static IHandler* GetHandler(EPlatformType type);
    /// Replaces a served kind's handler in place (false for another kind or
    /// before Init). The new handler joins where the registry stands: it
    /// gets the kind's area and, once the registry has started, its Start,
    /// its HUD view and the current world's spots.
    static bool OverrideHandler(EPlatformType type, std::shared_ptr<IHandler> handler);
    [[nodiscard]] static IRVPlatformView* View();
    [[nodiscard]] static IRVPlatformView* VipView();
    /// The popup pager Init was given, for the handlers' placements.
    [[nodiscard]] static engine::Handle<Zuzeze::UI::RVPlatformPopupView> PopupView();

    /// Test answers: what IsShowingPlatfrom and GetDetctAreaPos give for the
    /// kind, whatever the registry holds.
    static void ScriptShowingPlatform(EPlatformType type, bool showing);
    static void ScriptDetctAreaPos(EPlatformType type, engine::Vector3 position);

    RVPlatformManager() = delete;
};

}  // namespace Zuzeze::RV
