#pragma once
// The settings dialog as a view: the same settings column as the window form, built on the view's first frame.

#include "editor_shell/dialog_windows/SettingsPanel.h"
#include "view_models/View.h"

namespace Arbelt::DaRevadi::Views {

class SettingsView : public SettingsColumn<View> {
 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
};

}  // namespace Arbelt::DaRevadi::Views
