/*
 * Forwards row drags to the editor's drag-and-drop service and reads the dragged objects back from
 * it. The service is looked up through the editor on each call, so no state is held here. A row
 * drag is expected to run through BeginDrag, Drag and Drop in that order, though nothing here
 * enforces it.
 */
#include "editor_shell/ProjectDragDrop.h"

#include "core/ExposeToEditor.h"
#include "core/IDragDrop.h"
#include "platform/binding/Sequence.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::DaRevadi {

namespace {

QvCommon::IDragDrop* Service(QvCommon::IQvE* editor) { return editor ? editor->DragDrop() : nullptr; }

}  // namespace

UIControls::ItemList ProjectDragDrop::DragObjects(QvCommon::IQvE* editor) {
  QvCommon::IDragDrop* dragDrop = Service(editor);
  // The service's object sequence can be null, which gives the same empty list as a missing
  // service.
  if (!dragDrop || !dragDrop->DragObjects()) return {};
  UIControls::ItemList items;
  for (int i = 0; i < dragDrop->DragObjects()->Count(); ++i) items.push_back(dragDrop->DragObjects()->At(i));
  return items;
}

QvCommon::ExposeToEditor* ProjectDragDrop::ExposedOf(const Reflection::Value& item) {
  // The component itself is tried first; only then is the item taken as a scene object and
  // searched. An item that is neither, such as a project item, gives null.
  if (auto* exposed = item.ReferenceAs<QvCommon::ExposeToEditor>()) return exposed;
  auto* object = item.ReferenceAs<VornEngine::SceneObject>();
  return object ? object->GetComponent<QvCommon::ExposeToEditor>() : nullptr;
}

void ProjectDragDrop::SetCursor(QvCommon::IQvE* editor, QvCommon::KnownCursor cursor) {
  if (QvCommon::IDragDrop* dragDrop = Service(editor)) dragDrop->SetCursor(cursor);
}

void ProjectDragDrop::BeginDrag(QvCommon::IQvE* editor, VornEngine::Object* source, const UIControls::ItemList& items,
                                VornEngine::UI::PointerEventData* eventData) {
  // The event data is passed on by reference, so it has to be tested for null before it is
  // dereferenced.
  if (QvCommon::IDragDrop* dragDrop = Service(editor); dragDrop && eventData)
    dragDrop->RaiseBeginDrag(source, ::Binding::Sequence::Of(items), *eventData, QvCommon::KnownCursor::DropNotAllowed);
}

void ProjectDragDrop::Drag(QvCommon::IQvE* editor, VornEngine::UI::PointerEventData* eventData) {
  if (QvCommon::IDragDrop* dragDrop = Service(editor); dragDrop && eventData) dragDrop->RaiseDrag(*eventData);
}

void ProjectDragDrop::Drop(QvCommon::IQvE* editor, VornEngine::UI::PointerEventData* eventData) {
  if (QvCommon::IDragDrop* dragDrop = Service(editor); dragDrop && eventData) dragDrop->RaiseDrop(*eventData);
}

}  // namespace Arbelt::DaRevadi
