/*
 * Answers where a dragged object should land and puts new objects into the scene. The drag plane
 * and the default position both come from the secondary pivot of the selection component, which is
 * looked up again on each call, so a change of active window takes effect at once. Queries without
 * an editor can yield null, whereas adding an object without one throws.
 */
#include "view_models/PlacementModel.h"

#include <limits>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "core/IQvE.h"
#include "core/RuntimeWindow.h"
#include "editor_shell/DragPlane.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Physics.h"
#include "scene_view/IRuntimeSceneComponent.h"
#include "scene_view/IRuntimeSelectionComponent.h"

namespace Arbelt::DaRevadi::Models {

using VornEngine::Vector3;

namespace {

QvCommon::IQvE& Editor() {
  QvCommon::IQvE* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  if (!editor) throw VornEngine::InvalidOperationException("No editor is registered to place objects in.");
  return *editor;
}

}  // namespace

void PlacementModel::OnCreate() {
  // A fallback that is already registered stays in place; this instance then does not take over.
  if (QvCommon::IOC::IsFallbackRegistered<IPlacementModel>()) return;
  QvCommon::IOC::RegisterFallback<IPlacementModel>(this);
}

void PlacementModel::OnDestroy() { QvCommon::IOC::UnregisterFallback<IPlacementModel>(this); }

VornEngine::Plane PlacementModel::GetDragPlane(VornEngine::Transform* cameraTransform) {
  if (!cameraTransform) throw VornEngine::InvalidOperationException("The drag plane needs the scene camera.");
  QvCommon::IRuntimeSelectionComponent* selection = GetSelectionComponent();
  if (!selection)
    throw VornEngine::InvalidOperationException("The drag plane needs a scene window's selection component.");
  // The plane passes through the secondary pivot, and its normal is derived from the camera's
  // transform.
  return GetDragPlane(DragPlaneNormal(cameraTransform), selection->SecondaryPivot());
}

VornEngine::Plane PlacementModel::GetDragPlane(const Vector3& normal, const Vector3& point) {
  return VornEngine::Plane(normal, point);
}

bool PlacementModel::GetPointOnDragPlane(const VornEngine::Plane& plane, const VornEngine::Ray& ray, Vector3& point) {
  return PointOnDragPlane(plane, ray, point);
}

bool PlacementModel::GetHitPoint(const VornEngine::Ray& ray, Vector3& point) {
  VornEngine::RaycastHit hit;
  const bool found = VornEngine::Physics::Raycast(ray, hit);
  // A miss overwrites the caller's point with zero, so the return value is the only way to tell a
  // miss from a hit at the origin.
  point = found ? hit.Point() : Vector3::zero;
  return found;
}

QvCommon::IRuntimeSelectionComponent* PlacementModel::GetSelectionComponent() {
  // Resolved here rather than through Editor(), because callers treat a null result as "no
  // selection component" and Editor() would throw.
  QvCommon::IQvE* editor = QvCommon::IOC::Resolve<QvCommon::IQvE>();
  if (!editor) return nullptr;
  if (QvCommon::RuntimeWindow* active = editor->ActiveWindow()) {
    // An active window without a scene component falls through to the lookup of the Scene window
    // below.
    if (auto* scene = active->IOCContainer().Resolve<QvHandles::IRuntimeSceneComponent>()) return scene;
  }
  QvCommon::RuntimeWindow* sceneWindow = editor->GetWindow(QvCommon::RuntimeWindowType::Scene);
  return sceneWindow ? sceneWindow->IOCContainer().Resolve<QvCommon::IRuntimeSelectionComponent>() : nullptr;
}

void PlacementModel::AddGameObjectToScene(VornEngine::SceneObject* object, bool select) {
  QvCommon::IRuntimeSelectionComponent* selection = GetSelectionComponent();
  AddGameObjectToScene(object, selection ? selection->SecondaryPivot() : Vector3::zero, select);
}

void PlacementModel::AddGameObjectToScene(VornEngine::SceneObject* object, const Vector3& pivot, bool select) {
  QvCommon::IRuntimeSelectionComponent* selection = GetSelectionComponent();
  // Throws before the object is touched, so a missing editor leaves it as it was.
  QvCommon::IQvE& editor = Editor();
  editor.AddGameObjectToHierarchy(object, true);
  object->Transform()->SetPosition(pivot);
  if (!object->GetComponent<QvCommon::ExposeToEditor>()) object->AddComponent<QvCommon::ExposeToEditor>();
  // The largest index stands for "after all siblings", whatever their number.
  object->Transform()->SetSiblingIndex(std::numeric_limits<int>::max());
  object->SetActive(true);
  // Without a selection component the caller's wish stands alone: select = true then selects the
  // object.
  editor.RegisterCreatedObjects({object}, select && (!selection || selection->CanSelect()));
}

}  // namespace Arbelt::DaRevadi::Models
