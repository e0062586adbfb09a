#pragma once
// A layout extension that keeps the user's layout: restored at start when the stored one is valid, saved when the
// editor closes, when it goes and when the application quits.

#include "editor_shell/LayoutExtension.h"

namespace Arbelt::DaRevadi {

class AutoSaveLayout : public LayoutExtension {
 protected:
  void OnCreate() override {
    SetPersistentLayout(true);
    LayoutExtension::OnCreate();
  }
};

}  // namespace Arbelt::DaRevadi
