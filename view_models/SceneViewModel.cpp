/*
 * Turns drags over the scene window into scene edits. Entering looks at the first dragged item: a
 * scene object template starts loading, a material is remembered, a tool command is simply
 * allowed. Dragging then moves the live copy or looks for an object to take the material, dropping
 * commits what is pending, and leaving destroys the copy and clears the rest. m_prefabInstance,
 * m_dragItem and m_dropTarget carry the state between these calls, and the load may finish after
 * the drop.
 */
#include "view_models/SceneViewModel.h"

#include <exception>

#include "core/ExposeToEditor.h"
#include "core/IOC.h"
#include "editor_shell/IToolCmd.h"
#include "editor_shell/SceneDrops.h"
#include "platform/engine/Debug.h"
#include "platform/graphics/Material.h"
#include "scene_view/IRuntimeSelectionComponent.h"
#include "scene_view/IScenePivot.h"

namespace Arbelt::DaRevadi::ViewModels {

using VornEngine::Vector3;

namespace {

// Empty references are left out, so the editor gets no null pointers, and a null selection gives
// an empty array.
QvCommon::GameObjectArray SelectedGameObjects(QvCommon::IRuntimeSelection* selection) {
  QvCommon::GameObjectArray objects;
  if (!selection) return objects;
  for (const VornEngine::Ref<VornEngine::SceneObject>& object : selection->GameObjects())
    if (object) objects.push_back(object.Get());
  return objects;
}

}  // namespace

void SceneViewModel::OnEnable() {
  ViewModel::OnEnable();
  m_project = QvCommon::InterfaceRef<QvSL::IProjectAsync>(QvCommon::IOC::Resolve<QvSL::IProjectAsync>());
  m_placement = QvCommon::InterfaceRef<Models::IPlacementModel>(QvCommon::IOC::Resolve<Models::IPlacementModel>());
}

void SceneViewModel::OnDisable() {
  // Until the next OnEnable, CanSelect and GetPointOnDragPlane return false and templates are not
  // loaded.
  m_project = nullptr;
  m_placement = nullptr;
}

void SceneViewModel::OnDelete() {
  if (Editor()) Editor()->Delete(SelectedGameObjects(Selection()));
}

void SceneViewModel::OnDuplicate() {
  if (Editor()) Editor()->Duplicate(SelectedGameObjects(Selection()));
}

bool SceneViewModel::CanSelect() const {
  QvCommon::IRuntimeSelectionComponent* selection = m_placement ? m_placement->GetSelectionComponent() : nullptr;
  return selection && selection->CanSelect();
}

// ---- Drag plane ----

void SceneViewModel::CreateDragPlane() {
  if (m_placement) m_dragPlane = m_placement->GetDragPlane(m_cameraTransform.Get());
}

// The plane has up as its normal and passes through the secondary pivot, or through the origin
// when there is no pivot.
VornEngine::Plane SceneViewModel::GetDragPlane(QvHandles::IScenePivot* scenePivot, const Vector3& up) {
  const Vector3 point = scenePivot ? scenePivot->SecondaryPivot() : Vector3::zero;
  return m_placement ? m_placement->GetDragPlane(up, point) : VornEngine::Plane(up, point);
}

bool SceneViewModel::GetPointOnDragPlane(Vector3& point) {
  // Uses the plane stored by the last CreateDragPlane, so that has to run before the point means
  // anything.
  if (m_placement) return m_placement->GetPointOnDragPlane(m_dragPlane, m_pointer, point);
  point = Vector3::zero;
  return false;
}

// ---- Drag enter ----

void SceneViewModel::OnExternalObjectEnter() {
  ViewModel::OnExternalObjectEnter();
  // A live copy already exists, so entering again must not load a second one.
  if (m_prefabInstance || !Editor()) return;
  const Objects& items = ExternalDragObjects();
  if (!items || items->Count() == 0) return;
  const std::shared_ptr<QvSL::ProjectItem> first = FirstProjectItem(items);
  if (first && QvSL::ProjectItem::IsAssetItem(first.get())) {
    std::shared_ptr<QvSL::ProjectItem> item = FirstProjectItem(Editor()->DragDrop()->DragObjects());
    if (!item || !m_project) return;
    const Reflection::TypeInfo* type = m_project->Utils().ToType(item);
    if (type && type == Reflection::FindTypeOf<VornEngine::SceneObject>()) {
      // Allowed before the load has finished, so that a quick release still counts as a drop.
      SetCanDropExternalObjects(true);
      LoadTemplateAsync(VornEngine::Ref<VornEngine::Object>(this), QvCommon::InterfaceRef<QvCommon::IQvE>(Editor()),
                        m_project, item, [this](const std::exception_ptr& error, const QvSL::VornObjects& loaded) {
                          if (error) {
                            VornEngine::Debug::LogException(error);
                            return;
                          }
                          OnAssetItemLoaded(loaded);
                          m_dragItem = nullptr;
                        })
          .Forget();
    } else if (type && type == Reflection::FindTypeOf<VornEngine::Material>()) {
      // Dropping is not allowed yet; each drag step decides that from the object under the
      // pointer.
      m_dragItem = item;
    }
    return;
  }
  if (items->At(0).SharedAs<QvCommon::IToolCmd>()) SetCanDropExternalObjects(true);
}

void SceneViewModel::OnAssetItemLoaded(const QvSL::VornObjects& objects) {
  // Only the first loaded object is used. An empty list or an object of another type gives null
  // and ends the method.
  auto* prefab = objects.empty() ? nullptr : dynamic_cast<VornEngine::SceneObject*>(objects.front().Get());
  if (!prefab || !Editor()) return;
  CreateDragPlane();
  Vector3 position;
  if (!GetPointOnDragPlane(position)) position = Vector3::zero;
  m_prefabInstance = CopyTemplate(*Editor(), prefab, position, m_prefabInstanceTransforms);
  // During a drag the copy stays live and the drop records it. If the button was released while
  // loading, the drop has already passed, so the undo step is made here.
  if (Editor()->DragDrop()->InProgress()) return;
  RecordUndo();
  ForgetPrefabInstance();
}

// Lets go of the copy without destroying it, so a dropped object stays in the scene.
void SceneViewModel::ForgetPrefabInstance() {
  m_prefabInstance = nullptr;
  m_prefabInstanceTransforms.clear();
}

// ---- Drag, drop, leave ----

void SceneViewModel::OnExternalObjectDrag() {
  ViewModel::OnExternalObjectDrag();
  Vector3 point;
  if (GetPointOnDragPlane(point)) {
    if (VornEngine::SceneObject* instance = m_prefabInstance.Get()) {
      instance->Transform()->SetPosition(point);
      // The copy's own transforms are passed along so that the ray does not land on the copy
      // itself.
      if (Vector3 hit; SurfacePoint(m_pointer, m_prefabInstanceTransforms, hit))
        instance->Transform()->SetPosition(hit);
    }
  }
  if (!m_dragItem || !Editor()) return;
  m_dropTarget = MaterialDropTarget(*Editor(), m_pointer);
  SetCanDropExternalObjects(m_dropTarget != nullptr);
}

void SceneViewModel::OnExternalObjectDrop() {
  ViewModel::OnExternalObjectDrop();
  if (!Editor()) return;
  if (m_prefabInstance) {
    // Has to come before ForgetPrefabInstance, because RecordUndo does nothing once the reference
    // is null.
    RecordUndo();
    ForgetPrefabInstance();
  }
  if (m_dropTarget) {
    DropMaterialAsync(QvCommon::InterfaceRef<QvCommon::IQvE>(Editor()), m_project, m_dropTarget,
                      FirstProjectItem(Editor()->DragDrop()->DragObjects()))
        .Forget();
    m_dropTarget = nullptr;
    m_dragItem = nullptr;
  }
  VornEngine::SceneObject* created = RunDroppedToolCommand(Editor()->DragDrop()->DragObjects());
  if (!created) return;
  CreateDragPlane();
  Vector3 point;
  if (!GetPointOnDragPlane(point)) return;
  SurfacePoint(m_pointer, {}, point);
  RestOnSurface(*Editor(), created, point, CanSelect());
}

void SceneViewModel::RecordUndo() {
  if (Editor() && m_prefabInstance) RecordKeptInstance(*Editor(), m_prefabInstance.Get(), CanSelect());
}

void SceneViewModel::OnExternalObjectLeave() {
  ViewModel::OnExternalObjectLeave();
  // While a template loads the drop stays allowed; a load that ends after this leave makes nothing.
  if (Editor() && !Editor()->IsBusy()) SetCanDropExternalObjects(false);
  NoteDragLeft();
  // The copy is destroyed before its reference is cleared, otherwise it would stay in the scene.
  if (VornEngine::SceneObject* instance = m_prefabInstance.Get()) VornEngine::Object::Destroy(instance);
  ForgetPrefabInstance();
  m_dragItem = nullptr;
  m_dropTarget = nullptr;
}

}  // namespace Arbelt::DaRevadi::ViewModels
