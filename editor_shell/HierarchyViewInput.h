#pragma once
// The Hierarchy window's hot keys: select all rows (modifier + A), duplicate (modifier + D) and delete (Delete) of
// the editor selection.

#include "editor_shell/BaseViewInput.h"
#include "editor_shell/HierarchyView.h"

namespace Arbelt::DaRevadi {

class HierarchyViewInput : public BaseViewInput<HierarchyView> {
 protected:
  void UpdateOverride() override;
};

}  // namespace Arbelt::DaRevadi
