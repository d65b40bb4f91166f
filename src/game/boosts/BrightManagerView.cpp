#include "game/boosts/BrightManager.h"

namespace Zuzeze::Bright {

UI::Popup::BrightPopup* BrightManager::Popup() const { return nullptr; }
void BrightManager::CreateView(SelectCallback, HideCallback, engine::GameObject*) {}
void BrightManager::ShowBrightPopup() {}
void BrightManager::ShowWebDataPopup(engine::GameObject*) {}
void BrightManager::HidePopupView() {}

}  // namespace Zuzeze::Bright
