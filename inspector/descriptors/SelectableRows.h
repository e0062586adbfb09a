#pragma once
// The rows every selectable shows: Interactable, Target Graphic, Colors (with its seven children, only when every
// edited selectable tints by colour) and Navigation (its mode, and the four explicit targets only when every
// edited selectable navigates explicitly; changing it rebuilds the block). Both conditions hold for no selectables.

#include <vector>

#include "inspector/ComponentEditor.h"
#include "inspector/PropertyDescriptor.h"

namespace Arbelt::DaRevadi {

class SelectableRows {
 public:
  static void Append(ComponentEditor* editor, std::vector<PropertyDescriptor>& rows);
};

}  // namespace Arbelt::DaRevadi
