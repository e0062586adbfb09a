#pragma once
// The project folder window's hot keys: select all (modifier + A) and delete (Delete).

#include "editor_shell/BaseViewInput.h"
#include "editor_shell/ProjectFolderView.h"

namespace Arbelt::DaRevadi {

class ProjectFolderViewInput : public BaseViewInput<ProjectFolderView> {
 protected:
  void UpdateOverride() override;
};

}  // namespace Arbelt::DaRevadi
