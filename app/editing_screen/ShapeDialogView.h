#pragma once
// Builds the shape dialogs on the screen's canvas: the shape picker's fourteen buttons (each shape's icon and name)
// and the shape details panel with every parameter group's labelled inputs, toggles and font drop-down in the order
// of the field table, "OK", "Cancel", "Copy Position" and "Paste Position".
//
// Names are stable: the panel "CreateShapeDetailsModal" holds the scroll view "Scroll", whose content
// "CreateShapeOptions" (under its "Viewport") holds one group per GroupName, each holding one row per field named after its label; a picker button is named after its shape
// ("Cube" …).

#include <functional>

#include "app/editing_screen/UIModalShapeManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Tavrin {

class ShapeDialogView {
 public:
  // The shape picker's buttons under content; onPick receives the shape chosen.
  static void BuildShapePicker(VornEngine::UI::RectTransform& content,
                               std::function<void(UIModalShapeManager::PKShapeType)> onPick);
  // The details panel, closed, with its manager on host.
  static UIModalShapeManager* BuildDetailsPanel(VornEngine::UI::Canvas& canvas, VornEngine::SceneObject& host);
  // The details panel's buttons in one row where they fit across a dialog this wide, else in two rows of two (an
  // upright phone, where the four at a readable size are wider than the screen). Any other dialog is left alone.
  static void FitButtons(VornEngine::SceneObject& dialog, float width);
};

}  // namespace Tavrin
