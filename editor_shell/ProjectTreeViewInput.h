#pragma once
// The project tree window's hot keys: delete (Delete) and select all (modifier + A); duplicate does nothing here.

#include "editor_shell/BaseViewInput.h"
#include "editor_shell/ProjectTreeView.h"

namespace Arbelt::DaRevadi {

class ProjectTreeViewInput : public BaseViewInput<ProjectTreeView> {
 protected:
  void UpdateOverride() override;
};

}  // namespace Arbelt::DaRevadi
