#pragma once
// The about window's content: a window of the About type and nothing more.

#include "core/RuntimeWindow.h"

namespace Arbelt::DaRevadi {

class AboutDialog : public QvCommon::RuntimeWindow {
 protected:
  void AwakeOverride() override {
    SetWindowType(QvCommon::RuntimeWindowType::About);
    RuntimeWindow::AwakeOverride();
  }
};

}  // namespace Arbelt::DaRevadi
