#pragma once
// The layout an example scene asks for, installed as the editor's default the way the shell's own layout extension
// installs one: when the editor is created, before the window manager lays out its windows (a layout given to the
// window manager while the scene is still being built would find none of the editor's services yet).

#include "editor_shell/IWindowManager.h"
#include "editor_shell/LayoutExtension.h"

namespace Tavrin::Samples {

class ExampleLayout : public Arbelt::DaRevadi::LayoutExtension {
 public:
  // Set before the editor exists; none builds the shell's default.
  Arbelt::QvCommon::IWindowManager::LayoutBuilder Build;

 protected:
  Layout GetLayoutInfo(Arbelt::QvCommon::IWindowManager& wm) override;
};

}  // namespace Tavrin::Samples
