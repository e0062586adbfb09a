#pragma once
// The wire overlay of a scene window: while it exists every editable object carries a hidden "Wireframe" child with
// its line mesh, and the window's camera shows only those lines, the UI and the all-scenes layer on white.

#include "core/IQvE.h"
#include "core/IRuntimeSelection.h"
#include "core/InterfaceRef.h"
#include "core/RuntimeWindow.h"
#include "mesh/model/PKMesh.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Ref.h"
#include "scene_view/IRuntimeSceneComponent.h"

namespace Arbelt::QvCommon {
class ExposeToEditor;
}

namespace Arbelt::DeDudaziv {

class WireframeMesh;

class Wireframe : public VornEngine::ScriptBehaviour {
 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  virtual void OnObjectStarted(QvCommon::ExposeToEditor* object);
  virtual void TryCreateWireframe(QvCommon::ExposeToEditor* object);
  virtual void CreateWireframeMesh(PlykitIntegration::PKMesh* mesh);
  virtual void TryDestroyWireframe(QvCommon::ExposeToEditor* object);
  virtual void SetCullingMask(QvCommon::RuntimeWindow* window);
  virtual void ResetCullingMask(QvCommon::RuntimeWindow* window);
  virtual void OnSelectionChanged(const QvCommon::ObjectArray& unselectedObjects);
  virtual void TryToSelect();

 private:
  // The object's wireframe child made by this overlay (not an individual one), or null.
  static WireframeMesh* OverlayOf(const VornEngine::SceneObject* object);
  void SetGizmoTextColor(const VornEngine::Color& color) const;

  QvCommon::InterfaceRef<QvCommon::IQvE> m_editor;
  VornEngine::Ref<QvCommon::RuntimeWindow> m_window;
  QvCommon::InterfaceRef<QvHandles::IRuntimeSceneComponent> m_sceneComponent;
  VornEngine::ScopedConnection m_objectStarted;
  VornEngine::ScopedConnection m_selectionChanged;
};

}  // namespace Arbelt::DeDudaziv
