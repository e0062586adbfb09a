#pragma once
// What a property editor asks of the colour picker dialog while it is open (the dialog registers itself in IOC for
// that time): the colour shown when the dialog opens, and after OK the colour the user picked.

#include "platform/engine/Color.h"

namespace Arbelt::DaRevadi {

class ISelectColorDialog {
 public:
  virtual ~ISelectColorDialog();

  virtual VornEngine::Color SelectedColor() const = 0;
  // Set by the opener right after opening the dialog.
  virtual void SetSelectedColor(const VornEngine::Color& color) = 0;
};

}  // namespace Arbelt::DaRevadi
