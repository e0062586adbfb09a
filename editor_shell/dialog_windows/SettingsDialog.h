#pragma once
// The settings dialog as a window: the settings column on a Custom window. Inside a dialog frame the frame's OK is
// hidden and its Cancel reads "Close".

#include "core/RuntimeWindow.h"
#include "editor_shell/dialog_windows/SettingsPanel.h"

namespace Arbelt::DaRevadi {

class SettingsDialog : public SettingsColumn<QvCommon::RuntimeWindow> {
 protected:
  void AwakeOverride() override;
  void OnFirstFrame() override;
  void OnDestroyOverride() override;
};

}  // namespace Arbelt::DaRevadi
