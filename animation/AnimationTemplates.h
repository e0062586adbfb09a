#pragma once
// The animation editor's contents in code, since the program holds no scene data. Rows are 36 units high, a
// finger's height. Child names:
//
//   property tree       a virtualizing tree (ItemControlTemplates) whose rows' "ItemPresenter" carries an
//                       AnimationPropertyView over "Label" (Text, with the DragField), "Input Group" > "Input"
//                       (InputField), "Toggle" and "Add Property" (Button, across the row)
//   selection tree      the same tree with AnimationComponentView rows: "Label" (Text) and "Add" (Button with
//                       its CanvasGroup) at the right end
//   "SelectAnimationProperties"  a template: AnimationSelectPropertiesDialog over the selection tree
//   "Animation"         a template: AnimationView > "Editing" (CanvasGroup) > "Toolbar" (the window's controls,
//                       left to right), "Body" > "Properties" (AnimationPropertiesView over the property tree),
//                       "Timeline View" (AnimationTimelineView) > "Timeline" (TimelineControl over a scroll view
//                       whose content holds "Output", the keyframes' picture); and "Create" (AnimationCreateView,
//                       covering the window) > "Text", "Button"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor_shell/WindowDescriptor.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::UIControls {
class VirtualizingTreeView;
}

namespace Arbelt::DaRevadi {

class AnimationTemplates {
 public:
  AnimationTemplates() = delete;
  static UIControls::VirtualizingTreeView* CreatePropertyTree(VornEngine::UI::RectTransform* parent);
  static UIControls::VirtualizingTreeView* CreateSelectionTree(VornEngine::UI::RectTransform* parent);
  static VornEngine::SceneObject* CreateAnimationContent();
  static VornEngine::SceneObject* CreateSelectPropertiesContent();
  // The built-in slots these contents fill, for the editor scene's options.
  static std::vector<std::pair<std::string, std::shared_ptr<QvCommon::WindowDescriptor>>> BuiltInContents();
};

}  // namespace Arbelt::DaRevadi
