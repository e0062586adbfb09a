#include "core/UIButtonInfo.h"

namespace Arbelt::QvCommon {

void UIButtonInfo::ToggleVisibility() {
  if (UiButton && CanButtonClick) UiButton->SetInteractable(CanButtonClick());
  if (Show && Go) Go->SetActive(Show());
}

}  // namespace Arbelt::QvCommon
