#pragma once
// The inspector window's view model: one object editor for the selected objects, copied from the editors map's
// template for their type under the parent element the view names, and rebuilt on every selection change, theme
// change and enable. Edited objects are saved as assets before the inspector switches and when the window is left.

#include <vector>

#include "core/IRuntimeSelection.h"
#include "core/InterfaceRef.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Task.h"
#include "platform/engine/Transform.h"
#include "view_models/ViewModel.h"

namespace Arbelt::DaRevadi {
class IEditorsMap;
}  // namespace Arbelt::DaRevadi

namespace Arbelt::QvCommon {
class ISettingsComponent;
}  // namespace Arbelt::QvCommon

namespace Arbelt::DaRevadi::ViewModels {

class InspectorViewModel : public ViewModel {
 public:
  // ---- Bindable properties ----
  VornEngine::Transform* ObjectEditorParent() const { return m_objectEditorParent.Get(); }
  void SetObjectEditorParent(VornEngine::Transform* value) { m_objectEditorParent = value; }
  const QvCommon::ObjectArray& SelectedObjects() const { return m_selectedObjects; }
  // A different array is stored and handed to OnSelectedObjectsChanged with the one it replaces.
  void SetSelectedObjects(QvCommon::ObjectArray value);

  IEditorsMap* EditorsMap() const { return m_editorsMap.Get(); }
  VornEngine::SceneObject* ObjectEditor() const { return m_objectEditor.Get(); }
  // The first selected object (none when it is gone), and the same when it is a scene object.
  VornEngine::Object* SelectedObject() const;
  VornEngine::SceneObject* SelectedSceneObject() const;

  // Leaving the window saves the edited objects.
  void OnDeactivated() override;

 protected:
  virtual void OnSave();
  virtual void OnSelectedObjectsChanged(const QvCommon::ObjectArray& unselected,
                                        const QvCommon::ObjectArray& selected);
  virtual void CreateObjectEditor();
  virtual void DestroyObjectEditor();

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  // The shared save step, then (when asked) the next editor, built whether or not the save succeeded.
  static VornEngine::Task<> SaveThenCreate(VornEngine::Ref<InspectorViewModel> self, QvCommon::ObjectArray objects);
  // The shared save step with the editor busy until it ends, however it ends.
  static VornEngine::Task<> SaveBusy(QvCommon::ObjectArray objects);
  bool HasUnsavedChanges() const;

  VornEngine::Ref<VornEngine::Transform> m_objectEditorParent;
  QvCommon::ObjectArray m_selectedObjects;
  QvCommon::InterfaceRef<QvCommon::ISettingsComponent> m_settingsComponent;
  QvCommon::InterfaceRef<IEditorsMap> m_editorsMap;
  VornEngine::Ref<VornEngine::SceneObject> m_objectEditor;
  VornEngine::ScopedConnection m_themeChanged;
};

}  // namespace Arbelt::DaRevadi::ViewModels
