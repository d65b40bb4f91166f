/*
 * Connects one room to the upgrade manager, the guide, the compass and the camera, all reached
 * through static calls. OnInit hands the room to the manager and, until the first upgrade is done,
 * to the guide; on_disable and on_destroy take those pointers back. ON and OFF switch the arrow
 * and the compass entry, while _isEnter keeps the arrow hidden during a visit. The guide step runs
 * through Show, which reports the cheapest upgrade cost by way of _tryShowEvent.
 */
#include "game/world/building/UpgradeRoom.h"

#include "data/save/UserData.h"
#include "game/progression/CharacterUpgradeManager.h"
#include "game/progression/OnBoardManager.h"
#include "game/ui/Navigator.h"
#include "game/world/camera/CameraController.h"

namespace Zuzeze::Building {

namespace {

using Zuzeze::Onboard::OnBoardManager;
using Zuzeze::UI::Navigation::ENaviType;
using Zuzeze::UI::Navigation::Navigator;
using Zuzeze::UI::Upgrade::CharacterUpgradeManager;

bool FirstUpgradeDone() { return Zuzeze::Data::UserData::OnBoard::IsFirstCharacterUpgrade(); }

}  // namespace

void UpgradeRoom::OnInit()
{
    CharacterUpgradeManager::TrySetUpgradeRoom(this);
    if (!FirstUpgradeDone()) {
        OnBoardManager::RegistOnboard(this, false);
    }
}

void UpgradeRoom::on_disable()
{
    // Clears the slot only while it still holds this room, so a room that has been replaced does
    // not wipe out its successor.
    if (CharacterUpgradeManager::UpgradeRoom() == this) {
        CharacterUpgradeManager::TrySetUpgradeRoom(nullptr);
    }
}

void UpgradeRoom::on_destroy()
{
    // The manager, the guide and the compass hold the room by pointer.
    if (CharacterUpgradeManager::UpgradeRoom() == this) {
        CharacterUpgradeManager::TrySetUpgradeRoom(nullptr);
    }
    OnBoardManager::RemoveOnboard(this);
    UnregistNavigator();
}

void UpgradeRoom::EnterEvent()
{
    // Set before the calls below, so an ON() raised while the panel opens leaves the arrow hidden.
    _isEnter = true;
    OnBoardManager::Close(game_object_handle(), this, false);
    if (_foothole) {
        _foothole->EnterFootHole();
        _foothole->Interaction();
    }
    if (_redDot_Arrow) {
        _redDot_Arrow->set_active(false);
    }
    Zuzeze::CameraController::ChangedCamera(Zuzeze::CameraController::ECameraMode::ZoomIn);
    CharacterUpgradeManager::Show();
}

void UpgradeRoom::ExitEvent()
{
    // Only the flag changes here; the arrow comes back with the next ON().
    _isEnter = false;
    if (_foothole) {
        _foothole->ExitFootHole();
    }
    Zuzeze::CameraController::ChangedCamera(Zuzeze::CameraController::ECameraMode::Default);
    CharacterUpgradeManager::Hide(true);
}

void UpgradeRoom::ON()
{
    // The compass entry is registered even while the warden is inside; _isEnter holds back only
    // the arrow.
    RegistNavigator();
    if (!_isEnter && _redDot_Arrow && !_redDot_Arrow->active_self()) {
        _redDot_Arrow->set_active(true);
    }
}

void UpgradeRoom::OFF()
{
    UnregistNavigator();
    if (_redDot_Arrow && _redDot_Arrow->active_self()) {
        _redDot_Arrow->set_active(false);
    }
}

void UpgradeRoom::RegistOnboard(int /*cost*/)
{
    if (!FirstUpgradeDone()) {
        OnBoardManager::RegistOnboard(this, false);
    }
}

void UpgradeRoom::UnRegist()
{
    OnBoardManager::Close(game_object_handle(), this, false);
    OnBoardManager::RemoveOnboard(this);
}

void UpgradeRoom::Show()
{
    OnBoardManager::OnboardTarget(game_object_handle());
    OnBoardManager::Location(_onboard_TR, true);
    OnBoardManager::ShowText(ONBOARDING_TEXT);
    // Show may run repeatedly, so the token keeps it to one listener. The lambda holds a handle
    // and tests it, so it does nothing once the room is gone.
    if (!_registerToken) {
        const engine::Handle<UpgradeRoom> me = self<UpgradeRoom>();
        _registerToken = _tryShowEvent.add([me] {
            if (me) {
                me->Register();
            }
        });
    }
    _tryShowEvent.invoke();
}

// Gives the guide the cheapest upgrade's cost for this room's object; PurchaseCost() is a constant
// 0 and cannot supply it.
void UpgradeRoom::Register()
{
    OnBoardManager::UpdateComparerCost(game_object_handle(), CharacterUpgradeManager::GetCharacterUpgradeMinCost());
}

void UpgradeRoom::Release()
{
    if (_registerToken) {
        _tryShowEvent.remove(_registerToken);
        // With the token empty, a later Show() subscribes again.
        _registerToken = {};
    }
    OnBoardManager::RemoveOnboard(this);
}

void UpgradeRoom::RegistNavigator() { Navigator::RegistNavigator(ENaviType::RoomCharacterUpgrade, this); }

void UpgradeRoom::UnregistNavigator() { Navigator::UnregistNavigator(ENaviType::RoomCharacterUpgrade, this); }

void UpgradeRoom::visit_refs(engine::RefVisitor& v)
{
    BuildingBase::visit_refs(v);
    v(_redDot_Arrow);
    v(_foothole);
    v(_onboard_TR);
}

// Opens the panel with the foothold effect alone: no guide step, arrow or compass entry is
// touched.
void UpgradeZoneTrigger::EnterEvent()
{
    if (_foothole) {
        _foothole->EnterFootHole();
        _foothole->Interaction();
    }
    CharacterUpgradeManager::Show();
}

void UpgradeZoneTrigger::ExitEvent()
{
    if (_foothole) {
        _foothole->ExitFootHole();
    }
    CharacterUpgradeManager::Hide(true);
}

void UpgradeZoneTrigger::visit_refs(engine::RefVisitor& v)
{
    TriggerBase::visit_refs(v);
    v(_foothole);
}

}  // namespace Zuzeze::Building
