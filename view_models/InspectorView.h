#pragma once
// The inspector window's view: follows the editor's selection, or the window's own selection while that has an
// active object, and hands the selected objects and the object editor's parent to the view model.

#include "core/IRuntimeSelection.h"
#include "core/InterfaceRef.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "view_models/View.h"

namespace Arbelt::DaRevadi::Views {

class InspectorView : public View {
 public:
  VornEngine::Event<> ObjectEditorParentChanged;
  VornEngine::Event<> SelectedObjectsChanged;

  VornEngine::Transform* ObjectEditorParent() const { return m_objectEditorParent.Get(); }
  void SetObjectEditorParent(VornEngine::Transform* value) { m_objectEditorParent = value; }
  const QvCommon::ObjectArray& SelectedObjects() const { return m_selectedObjects; }
  void SetSelectedObjects(QvCommon::ObjectArray value) { m_selectedObjects = std::move(value); }

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  bool OverrideHasActiveObject() const;
  void Refresh();
  void OnEditorSelectionChanged();

  VornEngine::Ref<VornEngine::Transform> m_objectEditorParent;
  QvCommon::ObjectArray m_selectedObjects;
  QvCommon::InterfaceRef<QvCommon::IRuntimeSelection> m_selectionOverride;
  VornEngine::ScopedConnection m_overrideChanged;
  VornEngine::ScopedConnection m_editorSelectionChanged;
};

}  // namespace Arbelt::DaRevadi::Views
