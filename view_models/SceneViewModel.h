#pragma once
// The scene window's view model: an object template dragged in becomes a live copy that follows the pointer (over
// the drag plane, then over the first surface under it that is not the copy) and is kept with one undo step on
// drop; a material dropped on an object fills all its slots with one undo step; a dropped tool command's object
// rests on the surface under the pointer. The view binds the pointer ray and the camera.

#include <memory>
#include <unordered_set>

#include "core/InterfaceRef.h"
#include "editor_shell/SceneDrops.h"
#include "platform/engine/Plane.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Task.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "project_store/IProjectAsync.h"
#include "project_store/ProjectItem.h"
#include "view_models/ViewModel.h"
#include "view_models/base/IPlacementModel.h"

namespace Arbelt::QvCommon {
class ExposeToEditor;
}

namespace Arbelt::QvHandles {
class IScenePivot;
}

namespace Arbelt::DaRevadi::ViewModels {

// The template copy's steps (InstantiatePrefab, ExposePrefabInstance, OnActivatePrefabInstance) are TemplateCopier's.
class SceneViewModel : public ViewModel, public TemplateCopier {
 public:
  // ---- Bound properties (no change notices) ----
  const VornEngine::Ray& Pointer() const { return m_pointer; }
  void SetPointer(const VornEngine::Ray& value) { m_pointer = value; }
  VornEngine::Transform* CameraTransform() const { return m_cameraTransform.Get(); }
  void SetCameraTransform(VornEngine::Transform* value) { m_cameraTransform = value; }
  VornEngine::SceneObject* PrefabInstance() const { return m_prefabInstance.Get(); }
  void SetPrefabInstance(VornEngine::SceneObject* value) { m_prefabInstance = value; }
  const VornEngine::Plane& DragPlane() const { return m_dragPlane; }
  void SetDragPlane(const VornEngine::Plane& value) { m_dragPlane = value; }

  // ---- Hooks ----
  void OnDelete() override;
  void OnDuplicate() override;
  void OnExternalObjectEnter() override;
  void OnExternalObjectLeave() override;
  void OnExternalObjectDrag() override;
  void OnExternalObjectDrop() override;

 protected:
  // The loaded template becomes the live copy; one that arrives after the release is kept at once.
  virtual void OnAssetItemLoaded(const QvSL::VornObjects& objects);
  virtual void RecordUndo();
  virtual VornEngine::Plane GetDragPlane(QvHandles::IScenePivot* scenePivot, const VornEngine::Vector3& up);
  virtual bool GetPointOnDragPlane(VornEngine::Vector3& point);

  void OnEnable() override;
  void OnDisable() override;
  // The placement model's plane for the current camera becomes DragPlane.
  void CreateDragPlane();

 private:
  bool CanSelect() const;
  void ForgetPrefabInstance();

  VornEngine::Ray m_pointer;
  VornEngine::Ref<VornEngine::Transform> m_cameraTransform;
  std::shared_ptr<QvSL::ProjectItem> m_dragItem;
  VornEngine::Ref<VornEngine::SceneObject> m_dropTarget;
  std::unordered_set<VornEngine::Transform*> m_prefabInstanceTransforms;
  VornEngine::Ref<VornEngine::SceneObject> m_prefabInstance;
  VornEngine::Plane m_dragPlane;
  QvCommon::InterfaceRef<QvSL::IProjectAsync> m_project;
  QvCommon::InterfaceRef<Models::IPlacementModel> m_placement;
};

}  // namespace Arbelt::DaRevadi::ViewModels
