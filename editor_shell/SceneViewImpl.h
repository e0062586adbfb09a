#pragma once
// What the Scene window takes from drags out of other windows: a scene-object template becomes a live copy that
// follows the pointer over a drag plane or the surfaces under it and stays, with undo, when dropped; a material goes
// into every slot of the mesh under the pointer, with undo; a dropped tool command runs and its object is placed on
// the surface or plane under the pointer and selected.

#include <unordered_set>

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/SceneDrops.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Plane.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/PointerEventData.h"
#include "project_store/IProjectAsync.h"
#include "project_store/ProjectItem.h"

namespace Arbelt::QvCommon {
class ExposeToEditor;
class Pointer;
}  // namespace Arbelt::QvCommon

namespace Arbelt::QvHandles {
class IScenePivot;
}  // namespace Arbelt::QvHandles

namespace Arbelt::DaRevadi {

// The template copy's steps (InstantiatePrefab, ExposePrefabInstance, OnActivatePrefabInstance) are TemplateCopier's.
class SceneViewImpl : public VornEngine::ScriptBehaviour, public TemplateCopier {
 public:
  VornEngine::SceneObject* PrefabInstance() const { return m_prefabInstance.Get(); }
  QvCommon::RuntimeWindow* Window() const { return m_window.Get(); }
  QvCommon::IQvE* Editor() const { return m_window ? m_window->Editor() : nullptr; }
  VornEngine::Camera* Camera() const { return m_window ? m_window->Camera() : nullptr; }
  QvCommon::Pointer* Pointer() const { return m_window ? m_window->Pointer() : nullptr; }
  const VornEngine::Plane& DragPlane() const { return m_dragPlane; }
  void SetDragPlane(const VornEngine::Plane& plane) { m_dragPlane = plane; }

  // The plane through the pivot's secondary pivot: vertical and facing the camera when the camera is level within
  // one degree, else horizontal.
  void CreateDragPlane();
  // The material drop onto the remembered drop target.
  VornEngine::Task<> LoadAsync();

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

  virtual void OnDragEnter(VornEngine::UI::PointerEventData& eventData);
  virtual void OnAssetItemLoaded(const std::exception_ptr& error, const QvSL::VornObjects& loaded);
  virtual void OnDragLeave(VornEngine::UI::PointerEventData& eventData);
  virtual void OnDrag(VornEngine::UI::PointerEventData& eventData);
  virtual void OnDrop(VornEngine::UI::PointerEventData& eventData);
  virtual void RecordUndo();
  virtual VornEngine::Plane GetDragPlane(QvHandles::IScenePivot* scenePivot, const VornEngine::Vector3& up);
  virtual bool GetPointOnDragPlane(VornEngine::Vector3& point);

 private:
  bool CanSelect() const;
  void SetCursor(QvCommon::KnownCursor cursor);

  VornEngine::Plane m_dragPlane;
  QvCommon::InterfaceRef<QvSL::IProjectAsync> m_project;
  VornEngine::Ref<VornEngine::SceneObject> m_prefabInstance;
  std::unordered_set<VornEngine::Transform*> m_prefabInstanceTransforms;
  VornEngine::Vector3 m_point;
  VornEngine::Ref<VornEngine::SceneObject> m_dropTarget;
  std::shared_ptr<QvSL::ProjectItem> m_dragItem;
  VornEngine::Ref<QvCommon::RuntimeWindow> m_window;
  std::vector<VornEngine::Connection> m_connections;
};

}  // namespace Arbelt::DaRevadi
