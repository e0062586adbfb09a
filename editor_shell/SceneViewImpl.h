#pragma once
// What the Scene window takes from drags out of other windows: a scene-object template becomes a live copy that
// follows the pointer over a drag plane or the surfaces under it and stays, with undo, when dropped; a material goes
// into every slot of the mesh under the pointer, with undo; a dropped tool command runs and its object is placed on
// the surface or plane under the pointer and selected.

#include <unordered_set>

#include "core/IQvE.h"
#include "core/InterfaceRef.h"
#include "core/RuntimeWindow.h"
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

class SceneViewImpl : public VornEngine::ScriptBehaviour {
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
  virtual QvCommon::ExposeToEditor* ExposePrefabInstance(VornEngine::SceneObject* instance);
  virtual VornEngine::SceneObject* InstantiatePrefab(VornEngine::SceneObject* prefab, const VornEngine::Vector3& position,
                                                     const VornEngine::Quaternion& rotation);
  virtual void OnActivatePrefabInstance(VornEngine::SceneObject* instance);
  virtual void OnDragLeave(VornEngine::UI::PointerEventData& eventData);
  virtual void OnDrag(VornEngine::UI::PointerEventData& eventData);
  virtual void OnDrop(VornEngine::UI::PointerEventData& eventData);
  virtual void RecordUndo();
  virtual VornEngine::Plane GetDragPlane(QvHandles::IScenePivot* scenePivot, const VornEngine::Vector3& up);
  virtual bool GetPointOnDragPlane(VornEngine::Vector3& point);

 private:
  // Loads the item through the store's lock, keeping the editor busy until the load completes or fails.
  VornEngine::Task<> Load(std::shared_ptr<QvSL::ProjectItem> item, std::exception_ptr& error, QvSL::VornObjects& loaded);
  VornEngine::Task<> LoadPrefabAsync(std::shared_ptr<QvSL::ProjectItem> item);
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
  // Counts the drags that left; a template load that sees it change makes no copy.
  int m_dragLeaves = 0;
  std::vector<VornEngine::Connection> m_connections;
};

}  // namespace Arbelt::DaRevadi
