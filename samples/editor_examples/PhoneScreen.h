#pragma once
// The Editor scene on a phone. Five windows side by side leave each a few millimetres there, so on a screen whose
// short side is under 3.5 inches the windows share one tab group, each in turn filling the screen, and the
// interface is scaled for a finger: a 24-unit tab at least 6 mm high. The menus then take the whole top row, so the
// tool strip gets a row of its own under them, and the tabs keep their width, the strip scrolling instead of cutting
// their titles. The scale is kept under the samples' own settings keys ("Tavrin.Samples.Editor."), so the editor's
// own UI scale setting is neither read nor changed.

#include "editor_shell/EditorExtension.h"
#include "editor_shell/IWindowManager.h"
#include "platform/engine/SceneObject.h"

namespace Tavrin::Samples {

class PhoneScreen {
 public:
  PhoneScreen() = delete;
  // The current screen's.
  static bool IsPhone();
  // The UI scale, to one decimal, at which 24 units are at least 6 mm at the screen's dpi.
  static float FingerScale();
  // The built-in windows as tabs of one group, the scene window first.
  static Arbelt::QvCommon::IWindowManager::Layout Layout(Arbelt::QvCommon::IWindowManager* wm);
  // Gives the tool strip its row and the tabs their width, on the editor made for the scene.
  static void Arrange(VornEngine::SceneObject& editor);
};

// Sets the finger scale when the editor starts.
class PhoneUIScale : public Arbelt::QvCommon::EditorExtension {
 protected:
  void OnInit() override;
};

}  // namespace Tavrin::Samples
