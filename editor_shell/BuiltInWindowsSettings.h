#pragma once
// The display settings of the built-in windows that the settings service hands out.

#include <memory>

#include "editor_shell/InspectorSettings.h"

namespace Arbelt::DaRevadi {

class BuiltInWindowsSettings {
 public:
  std::shared_ptr<InspectorSettings> Inspector = std::make_shared<InspectorSettings>(true);

  // One instance shared by the whole program, made on first use.
  static const std::shared_ptr<BuiltInWindowsSettings>& Default() {
    std::shared_ptr<BuiltInWindowsSettings>& shared = SharedDefault();
    if (!shared) shared = std::make_shared<BuiltInWindowsSettings>();
    return shared;
  }
  // Forgets the shared instance, so a test's changes to it reach no later test.
  static void ResetDefault() { SharedDefault().reset(); }

 private:
  static std::shared_ptr<BuiltInWindowsSettings>& SharedDefault() {
    static std::shared_ptr<BuiltInWindowsSettings> shared;
    return shared;
  }
};

}  // namespace Arbelt::DaRevadi
