/*
 * Queues, completes and withdraws the arrow step for one upgrade type, with eUpgradeType choosing
 * which saved mark is read and written. Show goes through the event to Regist, which either closes
 * a type already done or sets the target and canvas location and then queues the step. Complete
 * stores the marks before closing; UnRegist closes without storing anything, so the step can be
 * queued again later.
 */
#include "game/progression/UpgradePopupOnboard.h"

#include "data/save/UserData.h"
#include "game/progression/OnBoardManager.h"

namespace Zuzeze::Onboard {

namespace {

using Zuzeze::Data::UserData;

}  // namespace

std::string UpgradePopupOnboard::Name() const
{
    // The parent's name tells steps on different parents apart. Without a parent the name is just
    // the suffix.
    const engine::GameObject* parent = game_object().parent();
    return (parent != nullptr ? parent->name() : std::string{}) + "##UpgradePopupOnboard";
}

bool UpgradePopupOnboard::IsTypeDone() const
{
    if (!UserData::IsLoaded()) return false;
    switch (eUpgradeType) {
    case EUpgradeType::Cap:
        return UserData::OnBoard::IsFirstCharacterCapUpgrade();
    case EUpgradeType::Speed:
        return UserData::OnBoard::IsFirstCharacterSpeedUpgrade();
    // Types other than Cap and Speed have no mark of their own and so never count as done.
    default:
        return false;
    }
}

void UpgradePopupOnboard::Regist()
{
    if (IsTypeDone()) {
        UnRegist();
        return;
    }
    OnBoardManager::OnboardTarget(game_object_handle());
    OnBoardManager::CanvasLocation(_onboardTR);
    OnBoardManager::RegistOnboard(this, false);
}

void UpgradePopupOnboard::Show()
{
    // Subscribes Regist at most once, so that one invoke runs it once; Release undoes this and a
    // later Show subscribes again.
    if (!_tryShowEvent.contains(this, engine::compat::member_key<&UpgradePopupOnboard::Regist>())) {
        _tryShowEvent.add<&UpgradePopupOnboard::Regist>(this);
    }
    _tryShowEvent.invoke();
}

void UpgradePopupOnboard::Release() { _tryShowEvent.remove<&UpgradePopupOnboard::Regist>(this); }

void UpgradePopupOnboard::Complete()
{
    if (UserData::IsLoaded()) {
        // The preferences store a done mark as false (0).
        UserData::OnBoard::IsFirstCharacterUpgrade(false);
        if (eUpgradeType == EUpgradeType::Cap) UserData::OnBoard::IsFirstCharacterCapUpgrade(false);
        if (eUpgradeType == EUpgradeType::Speed) UserData::OnBoard::IsFirstCharacterSpeedUpgrade(false);
    }
    OnBoardManager::OnboardTarget(game_object_handle());
    OnBoardManager::Close(game_object_handle(), this, false);
}

void UpgradePopupOnboard::UnRegist() { OnBoardManager::Close(game_object_handle(), this, true); }

void UpgradePopupOnboard::on_destroy()
{
    // The queue holds steps by pointer: leave it before dying.
    OnBoardManager::RemoveOnboard(this);
}

}  // namespace Zuzeze::Onboard
