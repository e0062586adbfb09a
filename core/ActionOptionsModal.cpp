/*
 * Opens and closes the one live panel of command buttons. Both static calls reach it through
 * Instance, which the first frame sets, so a call before then changes nothing, not even the two
 * input flags.
 */
#include "core/ActionOptionsModal.h"

#include "core/Tapwell.h"

namespace Arbelt::QvCommon {

void ActionOptionsModal::Show(std::vector<std::shared_ptr<UIButtonInfo>> shown) {
  ActionOptionsModal* modal = Instance.Get();
  if (!modal) return;
  GesturesEnabled = false;
  Tapwell::AllowOtherPresses = false;
  modal->buttons = std::move(shown);
  if (modal->ActionOptionsModalObject) modal->ActionOptionsModalObject->SetActive(true);
  for (const std::shared_ptr<UIButtonInfo>& button : modal->buttons) {
    button->ToggleVisibility();
    if (!button->Go) continue;
    VornEngine::Transform* transform = button->Go->Transform();
    // The scale is set after SetParent, since keeping the world place may rewrite the local scale
    // to offset the toolbar's own.
    transform->SetParent(modal->ActionOptionsToolbar.Get(), true);
    transform->SetLocalScale(VornEngine::Vector3::one);
  }
}

void ActionOptionsModal::Hide() {
  ActionOptionsModal* modal = Instance.Get();
  if (!modal) return;
  GesturesEnabled = true;
  Tapwell::AllowOtherPresses = true;
  if (modal->ActionOptionsModalObject) modal->ActionOptionsModalObject->SetActive(false);
  for (const std::shared_ptr<UIButtonInfo>& button : modal->buttons) VornEngine::Object::Destroy(button->Go.Get());
  modal->buttons.clear();
}

void ActionOptionsModal::OnFirstFrame() {
  Instance = this;
  GesturesEnabled = true;
}

}  // namespace Arbelt::QvCommon
