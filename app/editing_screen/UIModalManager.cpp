#include "app/editing_screen/UIModalManager.h"

namespace Tavrin {

int UIModalManager::GetMode() {
  const UIModalManager* manager = Instance.Get();
  return manager && manager->Mode ? manager->Mode->Value() : Modeling;
}

void UIModalManager::OnFirstFrame() { Instance = this; }

}  // namespace Tavrin
