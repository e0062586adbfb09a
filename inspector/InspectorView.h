#pragma once
// The inspector window: one object editor for the current selection (the window's own while it has an active
// object, else the editor's), cloned from the editors map's template for the selected objects' type. Mixed types,
// an object that may not be inspected, or materials of different shaders show nothing. Changed objects are saved as
// assets when they are unselected or the window is left.

#include <vector>

#include "core/IRuntimeSelection.h"
#include "core/InterfaceRef.h"
#include "core/RuntimeWindow.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace Arbelt::DaRevadi {

class InspectorView : public QvCommon::RuntimeWindow {
 public:
  InspectorView& operator=(const InspectorView& other);

  // Where the object editor goes.
  VornEngine::Ref<VornEngine::Transform> m_panel;

  // The object editor shown, or none.
  VornEngine::SceneObject* ObjectEditor() const { return m_editor.Get(); }
  VornEngine::Object* SelectedObject() const;
  QvCommon::ObjectArray SelectedObjects() const;

 protected:
  void AwakeOverride() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDeactivated() override;
  void OnDestroyOverride() override;

 private:
  QvCommon::IRuntimeSelection* Selection() const;
  void CreateEditor();
  void DestroyEditor();
  void OnSelectionChanged(const QvCommon::ObjectArray& unselected);
  // Saves the objects as assets (the inspector's shared save step), then recreates the editor when asked.
  static VornEngine::Task<> Save(VornEngine::Ref<InspectorView> self, QvCommon::ObjectArray objects, bool recreate);

  VornEngine::Ref<VornEngine::SceneObject> m_editor;
  QvCommon::InterfaceRef<QvCommon::IRuntimeSelection> m_selectionOverride;
  // What the shown selection held, to tell which objects a change unselected.
  QvCommon::ObjectArray m_shown;
  std::vector<VornEngine::ScopedConnection> m_connections;
};

}  // namespace Arbelt::DaRevadi
