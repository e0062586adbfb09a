#pragma once
// The colour picker dialog's contents in code, and the built-in slot its window form fills, for the editor scene's
// options (EditorShellTemplates::Windows::builtIn):
//
//   "SelectColor" (SelectColorDialog; its picker, centred, is made with each window)
//
// AddViewModelForm builds the view-model form onto a live dialog content instead: the SelectColorViewModel, the
// SelectColorView (which makes its picker), a view binding pairing the view's SelectedColor two-way (on
// ColorChanged) with the view model's, and the frame's wiring.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor_shell/WindowDescriptor.h"

namespace VornEngine {
class SceneObject;
}

namespace VornEngine::UI {
class RectTransform;
}

namespace Arbelt::DaRevadi {

class SelectColorTemplates {
 public:
  SelectColorTemplates() = delete;
  static VornEngine::SceneObject* CreateSelectColorDialogContent();
  static void AddViewModelForm(VornEngine::UI::RectTransform& content);
  static std::vector<std::pair<std::string, std::shared_ptr<QvCommon::WindowDescriptor>>> BuiltInContents();
};

}  // namespace Arbelt::DaRevadi
