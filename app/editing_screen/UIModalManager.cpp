#include "app/editing_screen/UIModalManager.h"

#include "app/editing_screen/PKMeshModifier.h"
#include "modelling_tool/base/MaterialPalette.h"

namespace Tavrin {

int UIModalManager::GetMode() {
  const UIModalManager* manager = Instance.Get();
  return manager && manager->Mode ? manager->Mode->Value() : Modeling;
}

void UIModalManager::OnFirstFrame() { Instance = this; }

void UIModalManager::RefreshXray() {
  if (Arbelt::DeDudaziv::MaterialPalette* palette = Arbelt::DeDudaziv::MaterialPalette::Instance.Get()) {
    palette->SwitchBasedOnMode();
  }
  PKMeshModifier::StateChanged = true;
}

}  // namespace Tavrin
