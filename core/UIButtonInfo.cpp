#include "core/UIButtonInfo.h"

namespace Arbelt::QvCommon {

void UIButtonInfo::ToggleVisibility() {
  // A shown button stays pressable: a click it may not act on explains why in a toast instead.
  if (UiButton && CanButtonClick) UiButton->SetInteractable(true);
  if (Show && Go) Go->SetActive(Show());
}

}  // namespace Arbelt::QvCommon
