#pragma once
// What both project windows do with the editor's drag-and-drop service: read the dragged objects, find an editable
// scene object among them, start, move and finish a row drag and set the cursor. Each step does nothing without an
// editor, a service or pointer data.

#include "core/IQvE.h"
#include "core/KnownCursor.h"
#include "platform/engine/Object.h"
#include "platform/ui/PointerEventData.h"
#include "ui_controls/ItemList.h"

namespace Arbelt::QvCommon {
class ExposeToEditor;
}

namespace Arbelt::DaRevadi {

class ProjectDragDrop {
 public:
  ProjectDragDrop() = delete;

  // The objects of the drag in progress, in order; none without one.
  static UIControls::ItemList DragObjects(QvCommon::IQvE* editor);
  // The editable object of a dragged item: the object itself, or the one on a dragged scene object.
  static QvCommon::ExposeToEditor* ExposedOf(const Reflection::Value& item);
  static void SetCursor(QvCommon::IQvE* editor, QvCommon::KnownCursor cursor);
  // A row drag starts with the cursor DropNotAllowed.
  static void BeginDrag(QvCommon::IQvE* editor, VornEngine::Object* source, const UIControls::ItemList& items,
                        VornEngine::UI::PointerEventData* eventData);
  static void Drag(QvCommon::IQvE* editor, VornEngine::UI::PointerEventData* eventData);
  static void Drop(QvCommon::IQvE* editor, VornEngine::UI::PointerEventData* eventData);
};

}  // namespace Arbelt::DaRevadi
